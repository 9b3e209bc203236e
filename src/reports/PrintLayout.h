// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where everything of a printed report goes on the page: the title band, the footer
// band, the frame around the table, the column lines and headers, and which rows go
// on which page. Pure arithmetic in the printer's device units (y grows downward);
// the desktop layer draws what it says.
//
// One print job:
//     PrintLayout layout;
//     layout.Prepare(columns captured from the list, left to right, in screen pixels);
//     layout.BeginJob(drawing rectangle, title font height, body font height, row count,
//                     the printer's dots per inch, the width each column's text needs);
//     if (!layout.TextsFit()) try again with a smaller body font;
//     for (int page = 1; layout.HasPage(page); ++page) {
//         PrintPageLayout p = layout.LayoutPage(page);
//         draw p's bands, frame, lines, headers and the cells of rows
//         p.m_firstRow .. p.m_firstRow + p.m_rowCount - 1 in p.CellRect(k, c)
//     }
// The column widths are scaled to the page and the rows per page computed once per
// job, from the captured widths; a job run again (a preview re-rendered after a page
// change) starts from the captured widths, never from already scaled ones.
//
// Given the width of each column's widest text, a column never gets less than that
// text and its insets while the page can hold them all: the columns that would be
// too narrow take what they need, and the rest of the page is shared among the
// others in proportion to their captured widths. When even the texts alone are wider
// than the page, every column gets its need up to one common width and the wider
// texts are cut (TextsFit() is false: a smaller font may still make them fit).
//
// The gaps of the layout (the cell insets of 4 and 2, the row gap of 1, the gap of 3
// under the title band and over the footer) are screen pixels of a 96 dpi display;
// a job takes each as that many 96ths of an inch at the printer's resolution, so
// that text keeps clear of the rules on paper. At 96 dpi they are the pixels.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/ReportColumn.h"

namespace provisio {

// A rectangle of device units; right and bottom are exclusive.
struct PrintRect {
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    int Width() const { return m_right - m_left; }
    int Height() const { return m_bottom - m_top; }
    bool operator==(const PrintRect&) const = default;
};

// A straight line from (x1, y1) to (x2, y2).
struct PrintLine {
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    bool operator==(const PrintLine&) const = default;
};

// One column of the printed table, in the order the list shows its columns.
struct PrintColumn {
    int m_width = 0;       // screen pixels when captured, device units once scaled
    std::string m_header;  // at most kMaxHeaderLength bytes
    int m_source = 0;      // the report column whose cells it prints
    ReportAlign m_align = ReportAlign::Left;
};

// Everything drawn on one page.
struct PrintPageLayout {
    int m_page = 0;          // from 1
    PrintRect m_titleBand;   // title centred; subtitle left and date right, both at the bottom
    PrintRect m_footerBand;  // footer text left, "Page n" right
    PrintRect m_frame;       // the one-unit frame around the table
    int m_headerTop = 0;
    int m_bodyBottom = 0;
    int m_bodyHeight = 0;                  // the body font's character height
    int m_rowGap = 1;                      // between one row and the next
    int m_insetLeft = 4;                   // a cell's text from its column's left line
    int m_insetRight = 2;                  // and from its right line
    std::vector<PrintLine> m_columnLines;  // one at the left edge of every column
    std::vector<PrintRect> m_headerRects;  // one per column, header text centred
    PrintLine m_headerRule;                // the line under the headers
    std::size_t m_firstRow = 0;            // the first report row on this page
    std::size_t m_rowCount = 0;            // how many rows this page holds
    std::vector<int> m_columnLefts;        // x of every column's left edge
    std::vector<int> m_columnWidths;       // every column's width

    // The rectangle the cell of the k-th row on this page in the c-th printed column
    // is drawn in: inset on the left and on the right, one line high.
    PrintRect CellRect(std::size_t k, std::size_t c) const;
};

class PrintLayout {
public:
    // Headers longer than this are cut (at a character boundary).
    static constexpr std::size_t kMaxHeaderLength = 49;
    // The resolution the layout's gaps were measured at.
    static constexpr int kScreenDpi = 96;

    // Takes the list's columns as shown (left to right) with their widths in screen
    // pixels. Any job in progress is forgotten.
    void Prepare(std::vector<PrintColumn> columns);

    // Starts a job on pages whose drawing rectangle is drawRect, with fonts whose
    // character heights are nTitleHeight and nBodyHeight, for nRows report rows, on
    // a device of nDotsPerInch: scales the widths (w x page width / (total width +
    // 1), truncated), the gaps to the resolution, and computes the rows per page (at
    // least 1) and the maximum page. textWidths, when given, holds for every column
    // the device width of its widest text (header or cell), insets excluded; the
    // widths then make room for those texts as described above.
    void BeginJob(const PrintRect& drawRect, int nTitleHeight, int nBodyHeight, std::size_t nRows,
                  int nDotsPerInch = kScreenDpi, const std::vector<int>& textWidths = {});

    // Whether every column of the job begun last holds its widest text between its
    // insets (always true for a job begun without text widths).
    bool TextsFit() const { return m_textsFit; }

    // Whether the job prints page nPage: page 1 always (an empty report still prints
    // its frame and headers), later pages up to the maximum page.
    bool HasPage(int nPage) const;
    // The number of pages the job prints: the maximum page, at least 1.
    int GetPageCount() const;
    // The number of pages the rows fill; 0 for an empty report.
    int GetMaxPage() const { return m_maxPage; }
    int GetRowsPerPage() const { return m_rowsPerPage; }
    bool IsJobStarted() const { return m_jobStarted; }

    // The columns as captured, and as scaled for the job in progress.
    const std::vector<PrintColumn>& GetCapturedColumns() const { return m_captured; }
    const std::vector<PrintColumn>& GetColumns() const { return m_columns; }
    // The sum of the captured widths (screen pixels).
    int GetTotalWidth() const { return m_totalWidth; }

    // The geometry of page nPage (from 1) of the job begun last.
    PrintPageLayout LayoutPage(int nPage) const;

    // n 96ths of an inch in the units of a device of nDotsPerInch, rounded; a gap
    // never vanishes (at least 1).
    static int ScaledGap(int n, int nDotsPerInch);

    // The gaps of the job begun last, in device units.
    int GetRowGap() const { return m_rowGap; }
    int GetBandGap() const { return m_bandGap; }
    int GetInsetLeft() const { return m_insetLeft; }
    int GetInsetRight() const { return m_insetRight; }

    // "Page 3".
    static std::string PageText(int nPage);

private:
    std::vector<PrintColumn> m_captured;
    std::vector<PrintColumn> m_columns;
    int m_totalWidth = 0;
    bool m_jobStarted = false;
    PrintRect m_drawRect;
    int m_titleHeight = 0;
    int m_bodyHeight = 0;
    std::size_t m_rows = 0;
    int m_rowsPerPage = 0;
    int m_maxPage = 0;
    int m_rowGap = 1;
    int m_bandGap = 3;
    int m_insetLeft = 4;
    int m_insetRight = 2;
    bool m_textsFit = true;
};

}  // namespace provisio
