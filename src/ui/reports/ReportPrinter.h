// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prints one report view's list as a framed table under a title band, with a page
// footer: the report's title centred at the top, the plan's title at the left and
// today's date at the right under it, the columns as the list shows them scaled to
// the page width (each at least as wide as its widest text, the body font made
// smaller where the page needs it), "Page n" and the footer text at the bottom. Where things go is
// PrintLayout's arithmetic; this class only draws, in the printer's device units.
//
//     ReportPrinter printer;
//     printer.Prepare(list header, rows, title, subtitle, footer);
//     printer.Print(qprinter);           // the whole job; or, page by page:
//     BeginPrinting(painter); PrintPage(painter, n) for every page; EndPrinting();

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "reports/PrintLayout.h"

class QHeaderView;
class QPainter;
class QPrinter;

namespace provisio {

class ReportRows;

class ReportPrinter {
public:
    ReportPrinter() = default;
    virtual ~ReportPrinter();
    ReportPrinter(const ReportPrinter&) = delete;
    ReportPrinter& operator=(const ReportPrinter&) = delete;

    // Captures the list's columns as shown (left to right, their widths in pixels)
    // and the texts of the printout. rows must outlive the job.
    // strHeading, when there is one, is a line centred under the title.
    void Prepare(const QHeaderView& header, const ReportRows& rows, const QString& strTitle, const QString& strSubtitle,
                 const QString& strFooter, const QString& strHeading = QString());

    // Creates the fonts for the painter's device and lays the job out on pages whose
    // drawing rectangle is drawRect, with a body font small enough (down to
    // kSmallestBodyPoints) for every column to hold its widest text.
    void BeginPrinting(QPainter& painter, const QRect& drawRect);
    // Draws page nPage (from 1) of the job.
    void PrintPage(QPainter& painter, int nPage);
    void EndPrinting();

    // Prints the prepared report on printer, within the page range the printer has
    // been given (all pages when none). Returns the number of pages printed, or -1
    // when the printer cannot be started (an output file that cannot be written).
    int Print(QPrinter& printer);

    const PrintLayout& GetLayout() const { return m_layout; }

    // "Arial" 10 points and "Arial Black" 12 points, or the closest installed families
    // (Liberation Sans is drawn to Arial's measures; DejaVu Sans when even that is
    // missing).
    static QFont BodyFont();
    static QFont TitleFont();

    // The margins of a page the person has set none for: half an inch all round.
    static constexpr double kDefaultMarginMm = 12.7;
    static void SetDefaultMargins(QPrinter& printer);

    // How far the body font may shrink for the columns' texts, and in what steps.
    static constexpr double kSmallestBodyPoints = 7.0;
    static constexpr double kBodyFontStep = 0.5;
    // A printed column is not widened beyond this many average characters.
    static constexpr int kMaxPrintedChars = 40;

    // The point size the body of the last job was printed in.
    double GetBodyPoints() const { return m_bodyPoints; }

private:
    // For every captured column, its header and its widest cells in the body font.
    std::vector<QStringList> WidestTexts() const;

    PrintLayout m_layout;
    const ReportRows* m_rows = nullptr;
    QString m_title;
    QString m_subtitle;
    QString m_footer;
    QString m_heading;
    std::unique_ptr<QFont> m_bodyFont;
    std::unique_ptr<QFont> m_titleFont;
    double m_bodyPoints = 0;
};

}  // namespace provisio
