// SPDX-License-Identifier: GPL-3.0-or-later
// The page layout of printed reports: column scaling and the room made for the
// columns' texts, rows per page, page flow and the geometry of one page.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "reports/PrintLayout.h"

using namespace provisio;

namespace {

std::vector<PrintColumn> Columns(const std::vector<int>& widths)
{
    std::vector<PrintColumn> columns;
    for (std::size_t i = 0; i < widths.size(); ++i)
        columns.push_back({widths[i], "Column " + std::to_string(i), static_cast<int>(i), ReportAlign::Left});
    return columns;
}

std::vector<int> Widths(const std::vector<PrintColumn>& columns)
{
    std::vector<int> widths;
    for (const PrintColumn& c : columns)
        widths.push_back(c.m_width);
    return widths;
}

}  // namespace

TEST(PrintLayoutTest, ColumnWidthsAreScaledToThePageWidthOncePerJob)
{
    const struct {
        std::vector<int> captured;
        PrintRect page;
        std::vector<int> scaled;
    } cases[] = {
        // w x 530 / 266, truncated.
        {{65, 150, 50}, {0, 0, 530, 800}, {129, 298, 99}},
        // Only the width of the drawing rectangle counts, not where it starts.
        {{65, 150, 50}, {120, 40, 650, 900}, {129, 298, 99}},
        // The Summary's twelve columns on a 1200 dpi letter page (9600 units).
        {{65, 150, 50, 36, 36, 36, 36, 60, 50, 45, 100, 60},
         {0, 0, 9600, 12000},
         {860, 1986, 662, 476, 476, 476, 476, 794, 662, 595, 1324, 794}},
        // A single column of width 0 stays 0; no columns at all are no trouble.
        {{0}, {0, 0, 500, 500}, {0}},
        {{}, {0, 0, 500, 500}, {}},
    };
    for (const auto& c : cases) {
        PrintLayout layout;
        layout.Prepare(Columns(c.captured));
        layout.BeginJob(c.page, 30, 20, 5);
        EXPECT_EQ(Widths(layout.GetColumns()), c.scaled);
        // A second job (a preview drawn again) starts from the captured widths.
        layout.BeginJob(c.page, 30, 20, 5);
        EXPECT_EQ(Widths(layout.GetColumns()), c.scaled);
        EXPECT_EQ(Widths(layout.GetCapturedColumns()), c.captured);
    }
}

TEST(PrintLayoutTest, ColumnsMakeRoomForTheirWidestTextsWhileThePageHoldsThem)
{
    // Captured 65, 150, 50 on a page 530 wide share it as 129, 298, 99. A column
    // needs its text and its insets (4 + 2 at 96 dpi, 50 + 25 at 1200).
    const struct {
        const char* what;
        int width;
        int dpi;
        std::vector<int> texts;
        std::vector<int> widths;
        bool fit;
    } cases[] = {
        {"every text fits its share", 530, 96, {100, 200, 80}, {129, 298, 99}, true},
        {"no text widths: the shares alone", 530, 96, {}, {129, 298, 99}, true},
        // Column 2 takes 126; 404 left in proportion: 65 x 404 / 216, 150 x 404 / 216.
        {"one column short", 530, 96, {100, 200, 120}, {121, 280, 126}, true},
        // Column 2 takes 126; then column 0's new share (121) is short too and takes
        // 126; column 1 has the 278 left: 150 x 278 / 151.
        {"taking room makes another short", 530, 96, {120, 60, 120}, {126, 276, 126}, true},
        {"every column at its need", 530, 96, {200, 280, 32}, {206, 286, 38}, true},
        // The needs (306, 256, 36) exceed 530: the narrow one whole, the others share
        // the rest equally (494 / 2) and are cut.
        {"the page too narrow", 530, 96, {300, 250, 30}, {247, 247, 36}, false},
        {"a column without text needs nothing", 530, 96, {0, 500, 80}, {0, 444, 86}, false},
        // 1200 dpi: 9600 shared as 2345, 5413, 1804; column 0 needs 3075, the rest
        // (6525) in proportion: 150 x 6525 / 201, 50 x 6525 / 201.
        {"at a printer's resolution", 9600, 1200, {3000, 4000, 1000}, {3075, 4869, 1623}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PrintLayout layout;
        layout.Prepare(Columns({65, 150, 50}));
        layout.BeginJob({0, 0, c.width, 800}, 30, 20, 5, c.dpi, c.texts);
        EXPECT_EQ(Widths(layout.GetColumns()), c.widths);
        EXPECT_EQ(layout.TextsFit(), c.fit);
        int nTotal = 0;
        for (int w : Widths(layout.GetColumns()))
            nTotal += w;
        EXPECT_LE(nTotal, c.width);
        // The cells of a column that fits hold its text between the insets.
        const PrintPageLayout page = layout.LayoutPage(1);
        for (std::size_t i = 0; c.fit && i < c.texts.size(); ++i)
            EXPECT_GE(page.CellRect(0, i).Width(), c.texts[i]) << i;
        // The captured widths stay for the next job.
        EXPECT_EQ(Widths(layout.GetCapturedColumns()), (std::vector<int>{65, 150, 50}));
    }
}

TEST(PrintLayoutTest, RowsAreSpreadOverPagesWithoutGapsOrRepeats)
{
    // Drawing rectangle 1000 high, title 30, body 20: header top 33, body bottom
    // 977, (977 - 33) / 21 - 1 = 43 rows per page.
    const PrintRect page{0, 0, 1000, 1000};
    const int r = 43;
    const struct {
        std::size_t rows;
        int maxPage;
        int pages;
        std::size_t lastPageRows;
    } cases[] = {
        {0, 0, 1, 0},  // an empty report still prints one page of headers
        {1, 1, 1, 1},
        {static_cast<std::size_t>(r), 1, 1, static_cast<std::size_t>(r)},
        {static_cast<std::size_t>(r + 1), 2, 2, 1},
        {static_cast<std::size_t>(2 * r + 1), 3, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        PrintLayout layout;
        layout.Prepare(Columns({65, 150, 50}));
        layout.BeginJob(page, 30, 20, c.rows);
        EXPECT_EQ(layout.GetRowsPerPage(), r);
        EXPECT_EQ(layout.GetMaxPage(), c.maxPage);
        EXPECT_EQ(layout.GetPageCount(), c.pages);
        EXPECT_FALSE(layout.HasPage(0));
        EXPECT_TRUE(layout.HasPage(c.pages));
        EXPECT_FALSE(layout.HasPage(c.pages + 1));

        std::multiset<std::size_t> printed;
        for (int p = 1; layout.HasPage(p); ++p) {
            const PrintPageLayout pageLayout = layout.LayoutPage(p);
            for (std::size_t k = 0; k < pageLayout.m_rowCount; ++k)
                printed.insert(pageLayout.m_firstRow + k);
            if (p == c.pages) {
                EXPECT_EQ(pageLayout.m_rowCount, c.lastPageRows);
            }
        }
        ASSERT_EQ(printed.size(), c.rows);
        std::size_t expected = 0;
        for (std::size_t row : printed)
            EXPECT_EQ(row, expected++);
    }
}

TEST(PrintLayoutTest, RowsPerPageIsAtLeastOneOnAPageTooSmall)
{
    const struct {
        PrintRect page;
        int rowsPerPage;
    } cases[] = {
        {{0, 0, 500, 80}, 1},  // (57 - 33) / 21 - 1 = 0, taken as 1
        {{0, 0, 500, 40}, 1},  // body bottom above header top: negative, taken as 1
        {{0, 0, 500, 0}, 1},
        {{0, 0, 500, 122}, 2},  // (99 - 33) / 21 - 1 = 2
    };
    for (const auto& c : cases) {
        PrintLayout layout;
        layout.Prepare(Columns({10, 10}));
        layout.BeginJob(c.page, 30, 20, 7);
        EXPECT_EQ(layout.GetRowsPerPage(), c.rowsPerPage) << c.page.m_bottom;
        EXPECT_EQ(layout.GetMaxPage(), (7 + c.rowsPerPage - 1) / c.rowsPerPage);
    }
}

TEST(PrintLayoutTest, PageGeometry)
{
    PrintLayout layout;
    layout.Prepare(Columns({65, 150, 50}));
    // Drawing rectangle (10, 20) - (540, 820): 530 wide; title 30 high, body 20.
    layout.BeginJob({10, 20, 540, 820}, 30, 20, 100);
    ASSERT_EQ(layout.GetRowsPerPage(), 34);  // (797 - 53) / 21 - 1
    ASSERT_EQ(layout.GetMaxPage(), 3);

    const PrintPageLayout p = layout.LayoutPage(2);
    EXPECT_EQ(p.m_titleBand, (PrintRect{10, 20, 540, 50}));
    EXPECT_EQ(p.m_headerTop, 53);
    EXPECT_EQ(p.m_footerBand, (PrintRect{10, 800, 540, 820}));
    EXPECT_EQ(p.m_bodyBottom, 797);
    EXPECT_EQ(p.m_frame, (PrintRect{10, 52, 540, 797}));
    EXPECT_EQ(p.m_columnLines, (std::vector<PrintLine>{{10, 52, 10, 797}, {139, 52, 139, 797}, {437, 52, 437, 797}}));
    EXPECT_EQ(p.m_headerRects, (std::vector<PrintRect>{{10, 53, 139, 73}, {139, 53, 437, 73}, {437, 53, 536, 73}}));
    EXPECT_EQ(p.m_headerRule, (PrintLine{10, 73, 540, 73}));
    EXPECT_EQ(p.m_firstRow, 34u);
    EXPECT_EQ(p.m_rowCount, 34u);
    // Row k starts at header top + H + 1 + k (H + 1); cells are inset 4 and 2.
    EXPECT_EQ(p.CellRect(0, 1), (PrintRect{143, 74, 435, 94}));
    EXPECT_EQ(p.CellRect(2, 0), (PrintRect{14, 116, 137, 136}));
    // The last row of a full page ends inside the frame.
    EXPECT_LT(p.CellRect(p.m_rowCount - 1, 2).m_bottom, p.m_bodyBottom);

    const PrintPageLayout last = layout.LayoutPage(3);
    EXPECT_EQ(last.m_firstRow, 68u);
    EXPECT_EQ(last.m_rowCount, 32u);
}

TEST(PrintLayoutTest, PrepareKeepsTheColumnsAndCutsLongHeaders)
{
    PrintLayout layout;
    const std::string strLong(60, 'x');
    // 48 ASCII bytes and a two-byte character: the cut may not split it.
    const std::string strAccent = std::string(48, 'y') + "\xC3\xA9" + "z";
    layout.Prepare({{65, strLong, 2, ReportAlign::Right},
                    {150, strAccent, 0, ReportAlign::Center},
                    {50, "Qty", 1, ReportAlign::Left}});
    const auto& columns = layout.GetCapturedColumns();
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].m_header, std::string(49, 'x'));
    EXPECT_EQ(columns[1].m_header, std::string(48, 'y'));
    EXPECT_EQ(columns[2].m_header, "Qty");
    EXPECT_EQ(columns[0].m_source, 2);
    EXPECT_EQ(columns[1].m_align, ReportAlign::Center);
    EXPECT_EQ(layout.GetTotalWidth(), 265);
    // No job yet: nothing is printed until one begins.
    EXPECT_FALSE(layout.HasPage(1));
    EXPECT_EQ(PrintLayout::PageText(12), "Page 12");
}

TEST(PrintLayoutTest, GapsAreNinetySixthsOfAnInchAtThePrintersResolution)
{
    const struct {
        int dpi;
        int rowGap;
        int bandGap;
        int insetLeft;
        int insetRight;
    } cases[] = {
        {96, 1, 3, 4, 2},        // the screen's pixels: the layout as drawn on screen
        {300, 3, 9, 13, 6},      // 3.125, 9.375, 12.5 (rounded up), 6.25
        {600, 6, 19, 25, 13},    // 6.25, 18.75, 25, 12.5
        {1200, 13, 38, 50, 25},  // 12.5, 37.5, 50, 25
        {72, 1, 2, 3, 2},        // 0.75, 2.25, 3, 1.5
        {0, 1, 3, 4, 2},         // no resolution known: taken as the screen's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        PrintLayout layout;
        layout.Prepare(Columns({65, 150, 50}));
        // A letter page less 12.7 mm margins at this resolution; title and body
        // lines of 0.2 and 0.16 inch.
        const int nDpi = c.dpi > 0 ? c.dpi : 96;
        const int nWidth = nDpi * 15 / 2;
        const int nHeight = nDpi * 10;
        const int nTitle = nDpi / 5;
        const int nBody = nDpi * 4 / 25;
        layout.BeginJob({0, 0, nWidth, nHeight}, nTitle, nBody, 200, c.dpi);
        EXPECT_EQ(layout.GetRowGap(), c.rowGap);
        EXPECT_EQ(layout.GetBandGap(), c.bandGap);
        EXPECT_EQ(layout.GetInsetLeft(), c.insetLeft);
        EXPECT_EQ(layout.GetInsetRight(), c.insetRight);

        const int nHeaderTop = nTitle + c.bandGap;
        const int nBodyBottom = nHeight - nBody - c.bandGap;
        EXPECT_EQ(layout.GetRowsPerPage(), (nBodyBottom - nHeaderTop) / (nBody + c.rowGap) - 1);
        const PrintPageLayout p = layout.LayoutPage(1);
        EXPECT_EQ(p.m_headerTop, nHeaderTop);
        EXPECT_EQ(p.m_bodyBottom, nBodyBottom);
        EXPECT_EQ(p.m_frame, (PrintRect{0, nHeaderTop - 1, nWidth, nBodyBottom}));
        // Row k: header top + H + gap + k (H + gap); the text stands clear of both
        // column lines.
        const PrintRect cell = p.CellRect(2, 1);
        EXPECT_EQ(cell.m_top, nHeaderTop + nBody + c.rowGap + 2 * (nBody + c.rowGap));
        EXPECT_EQ(cell.Height(), nBody);
        EXPECT_EQ(cell.m_left, p.m_columnLefts[1] + c.insetLeft);
        EXPECT_EQ(cell.m_right, p.m_columnLefts[1] + p.m_columnWidths[1] - c.insetRight);
        EXPECT_LE(p.CellRect(static_cast<std::size_t>(layout.GetRowsPerPage()) - 1, 0).m_bottom, nBodyBottom);
    }
}
