// SPDX-License-Identifier: GPL-3.0-or-later
// Printing report windows to PDF files (no printer needed): the print command, the
// preview, page flow over several pages, page set-up, page ranges and failures.
// The PDF text is read back with pdftotext (poppler-utils).

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>

#include "ReportTestSupport.h"

using namespace provisio;

namespace {

// Prints to strPdf through the main window's shared printer.
void UsePdf(QPrinter& printer, const QString& strPdf)
{
    // PDF output needs no printer device; whatever the print path draws is written to strPdf
    // instead.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPdf);
}

// simplified() trims the ends and turns every run of blanks, tabs and newlines into one space, so
// cells a layout puts far apart compare as single-spaced words.
QString Squeezed(const QString& strText)
{
    return strText.simplified();
}

}  // namespace

TEST_F(ReportWindowTest, PrintingEachReportGivesItsTitledFramedTable)
{
    NewPlan();
    const struct {
        ReportWindowKind kind;
        const char* title;
        const char* footer;  // empty: none
    } cases[] = {
        {ReportWindowKind::Summary, "Summary Report", "Sorted: Aisle, Item"},
        {ReportWindowKind::ShoppingList, "Shopping List", ""},
        {ReportWindowKind::PantryList, "Inventory Report", "Sorted: Aisle, Item"},
        {ReportWindowKind::Rotation, "Rotation Report", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ReportView& view = *OpenReport(c.kind).GetView();
        // The file name is the kind's enum value, so each case writes its own PDF.
        const QString strPdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(static_cast<int>(c.kind)));
        UsePdf(m_main->GetPrinter(), strPdf);
        // m_modalResult is the answer the modal dialogs get; Accepted lets the Print dialog go
        // ahead.
        m_prompts.m_modalResult = QDialog::Accepted;
        // Titles are collected per case, so the check below sees only this trigger's dialogs.
        m_prompts.m_modalTitles.clear();
        // The toolbar's Print button is this same command.
        ASSERT_TRUE(m_main->GetToolBar()->actions().contains(&*Commands().print));
        EXPECT_EQ(Commands().print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        Commands().print->trigger();
        EXPECT_EQ(m_prompts.m_modalTitles, QStringList{QStringLiteral("Print")});
        ASSERT_TRUE(QFile::exists(strPdf));
        EXPECT_TRUE(m_prompts.m_errors.isEmpty());

        const QString strText = PdfText(strPdf);
        ASSERT_FALSE(strText.isNull()) << "pdftotext is missing: install poppler-utils";
        // pdftotext ends each page with a form feed, so a count of one means a one-page printout.
        EXPECT_EQ(strText.count(QLatin1Char('\f')), 1);
        // Line by line, blanks aside (how many the layout mode puts between cells
        // varies; that the cells stand apart is ReportPrintReadBackTest's concern):
        // the title band with the plan's title, the title and the date; the headers
        // as the list shows them (the Rotation's first is "Expiration"); every row
        // in the order shown; the footer text and the page.
        auto Solid = [](QString strLine) { return strLine.remove(QRegularExpression(QStringLiteral("\\s"))); };
        QStringList expected = {
            Solid(QStringLiteral("Provisio1") + QString::fromLatin1(c.title) + QStringLiteral("12/16/2026"))};
        QStringList headers;
        for (int col = 0; col < view.GetList()->model()->columnCount(); ++col)
            headers.append(view.GetList()->model()->headerData(col, Qt::Horizontal).toString());
        // Headers are joined without going through Solid, so this comparison holds only while no
        // header text contains whitespace.
        expected.append(headers.join(QString()));
        for (const QString& strRow : Rows(view))
            expected.append(Solid(QString(strRow).remove(QLatin1Char('|'))));
        // With an empty footer, as for the Shopping List and the Rotation, the last line is just
        // "Page1".
        expected.append(Solid(QString::fromLatin1(c.footer) + QStringLiteral("Page 1")));
        QStringList printed;
        // Lines that Solid leaves empty, such as one holding only the form feed, are skipped.
        for (const QString& strLine : strText.split(QLatin1Char('\n')))
            if (!Solid(strLine).isEmpty())
                printed.append(Solid(strLine));
        EXPECT_EQ(printed, expected) << strText.toStdString();
    }
}

TEST_F(ReportWindowTest, APrintedPageHoldsAsManyRowsAsFitAndTheRestFlowsOn)
{
    // Enough foodstuffs in one aisle for two full pages and one row more.
    PlanDocument& doc = NewPlan();
    ReportView& view = *OpenReport(ReportWindowKind::Summary).GetView();
    // A first print of the five-row plan tells how many rows, r, one page holds under the current
    // layout.
    ASSERT_EQ(view.PrintToPdf(m_dir.filePath(QStringLiteral("probe.pdf"))), 1);
    const int r = view.GetReportPrinter().GetLayout().GetRowsPerPage();
    // With r above 5, nAdded = 2r + 1 - 5 is positive; for r = 40 that is 76 foodstuffs, and 5 +
    // 76 = 81 = 2·40 + 1 rows.
    ASSERT_GT(r, 5);
    Aisle* pAisle = doc.GetMarket().FindAisle(3);
    const int nAdded = 2 * r + 1 - 5;
    for (int i = 0; i < nAdded; ++i) {
        auto pFood = std::make_unique<Foodstuff>(1000 + i);
        // Names are zero-padded to four digits, Food0000 onward, so sorting by item keeps them in
        // the order they were added.
        pFood->m_name = QStringLiteral("Food%1").arg(i, 4, 10, QLatin1Char('0')).toStdString();
        pFood->m_priority = Foodstuff::PRIORITY_SURVIVAL;
        doc.GetMarket().AddFoodstuff(std::move(pFood), pAisle);
        doc.GetPantry().GetOrCreate(1000 + i);
    }
    // One DocumentChanged update makes the view rebuild with all the new foodstuffs at once.
    doc.UpdateAllViews(nullptr, HintType::DocumentChanged);
    ASSERT_EQ(view.GetList()->model()->rowCount(), 2 * r + 1);

    const QString strPdf = m_dir.filePath(QStringLiteral("three.pdf"));
    EXPECT_EQ(view.PrintToPdf(strPdf), 3);
    EXPECT_EQ(view.GetReportPrinter().GetLayout().GetMaxPage(), 3);
    EXPECT_EQ(PdfPageCount(strPdf), 3);
    const QStringList items = Column(view, 1);
    const struct {
        int page;
        int firstRow;
        int rows;
    } pages[] = {{1, 0, r}, {2, r, r}, {3, 2 * r, 1}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        // Reading one page at a time lets each row be checked against the page it should be on.
        const QString strText = PdfText(strPdf, p.page, p.page);
        EXPECT_TRUE(strText.contains(QStringLiteral("Page %1").arg(p.page)));
        for (int row = 0; row < view.GetList()->model()->rowCount(); ++row) {
            const bool bHere = row >= p.firstRow && row < p.firstRow + p.rows;
            // The word-boundary match requires each item on its own page and absent from every
            // other page.
            EXPECT_EQ(strText.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(items[row]))), bHere)
                << items[row].toStdString();
        }
    }

    // A page range prints just those pages.
    QPrinter printer(QPrinter::HighResolution);
    ReportPrinter::SetDefaultMargins(printer);
    UsePdf(printer, m_dir.filePath(QStringLiteral("range.pdf")));
    // The range 2 to 5 runs past the three-page printout, so only pages 2 and 3 come out and Print
    // returns 2.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 5);
    EXPECT_EQ(view.Print(printer), 2);
    const QString strRange = PdfText(printer.outputFileName());
    EXPECT_TRUE(strRange.contains(QStringLiteral("Page 2")));
    EXPECT_TRUE(strRange.contains(QStringLiteral("Page 3")));
    EXPECT_FALSE(strRange.contains(QStringLiteral("Page 1")));
}

TEST_F(ReportWindowTest, AnEmptyReportPrintsOnePageOfHeaders)
{
    PlanDocument& doc = NewPlan();
    // With shown priorities set to 0, the Shopping List ends up with no rows, as asserted below.
    doc.SetShownPriorities(0);
    doc.UpdateAllViews(nullptr, HintType::PrioritiesChanged);
    ReportView& view = *OpenReport(ReportWindowKind::ShoppingList).GetView();
    ASSERT_EQ(view.GetList()->model()->rowCount(), 0);
    const QString strPdf = m_dir.filePath(QStringLiteral("empty.pdf"));
    EXPECT_EQ(view.PrintToPdf(strPdf), 1);
    // The layout counts no pages of rows, yet Print still puts out one page carrying the headers
    // and the footer.
    EXPECT_EQ(view.GetReportPrinter().GetLayout().GetMaxPage(), 0);
    const QString strText = PdfText(strPdf);
    EXPECT_EQ(strText.count(QLatin1Char('\f')), 1);
    // Squeezed turns the header gaps into single spaces, and the page footer is the last text on
    // the page.
    EXPECT_TRUE(Squeezed(strText).contains(QStringLiteral("Aisle Item Qty Unit Lack Cost Vendor Priority")));
    EXPECT_TRUE(Squeezed(strText).endsWith(QStringLiteral("Page 1")));
}

TEST_F(ReportWindowTest, PrintPreviewShowsThePagesOfThePrintout)
{
    NewPlan();
    OpenReport(ReportWindowKind::PantryList);
    m_prompts.m_modalTitles.clear();
    Commands().printPreview->trigger();
    // Print Preview runs as one modal dialog, and m_previewPages holds the page count the preview
    // received.
    EXPECT_EQ(m_prompts.m_modalTitles, QStringList{QStringLiteral("Print Preview")});
    EXPECT_EQ(m_prompts.m_previewPages, 1);
}

TEST_F(ReportWindowTest, PageSetupAppliesToTheNextPrint)
{
    NewPlan();
    ReportView& view = *OpenReport(ReportWindowKind::Summary).GetView();
    QPrinter& printer = m_main->GetPrinter();
    m_prompts.m_modalResult = QDialog::Accepted;

    UsePdf(printer, m_dir.filePath(QStringLiteral("portrait.pdf")));
    printer.setPageOrientation(QPageLayout::Portrait);
    Commands().print->trigger();
    // The layout is copied by value, so it survives the next print, which replaces the printer's
    // layout.
    const PrintLayout portrait = view.GetReportPrinter().GetLayout();

    // What the page set-up dialog changes on the shared printer.
    printer.setPageOrientation(QPageLayout::Landscape);
    UsePdf(printer, m_dir.filePath(QStringLiteral("landscape.pdf")));
    Commands().print->trigger();
    const PrintLayout landscape = view.GetReportPrinter().GetLayout();
    ASSERT_TRUE(QFile::exists(printer.outputFileName()));
    // Landscape pages are shorter and wider, so fewer rows fit per page and the Item column gets
    // more width.
    EXPECT_LT(landscape.GetRowsPerPage(), portrait.GetRowsPerPage());
    EXPECT_GT(landscape.GetColumns().at(1).m_width, portrait.GetColumns().at(1).m_width);
    // The captured widths are those of the list both times.
    const int nItemWidth = view.GetList()->horizontalHeader()->sectionSize(1);
    EXPECT_EQ(landscape.GetCapturedColumns().at(1).m_width, nItemWidth);
    EXPECT_EQ(portrait.GetCapturedColumns().at(1).m_width, nItemWidth);
    // The printer belongs to the main window, so it is put back to portrait rather than left
    // landscape.
    printer.setPageOrientation(QPageLayout::Portrait);
}

TEST_F(ReportWindowTest, APrintThatCannotBeWrittenIsReportedAndACancelledOnePrintsNothing)
{
    NewPlan();
    OpenReport(ReportWindowKind::Rotation);
    // The folder does not exist, so the PDF cannot be written and the one error must name out.pdf.
    const QString strBad = m_dir.filePath(QStringLiteral("no such folder/out.pdf"));
    UsePdf(m_main->GetPrinter(), strBad);
    m_prompts.m_modalResult = QDialog::Accepted;
    Commands().print->trigger();
    ASSERT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_TRUE(m_prompts.m_errors[0].contains(QStringLiteral("out.pdf")));

    m_prompts.m_errors.clear();
    const QString strGood = m_dir.filePath(QStringLiteral("cancelled.pdf"));
    UsePdf(m_main->GetPrinter(), strGood);
    // Rejected answers the Print dialog with Cancel, so neither a file nor an error may result.
    m_prompts.m_modalResult = QDialog::Rejected;
    Commands().print->trigger();
    EXPECT_FALSE(QFile::exists(strGood));
    EXPECT_TRUE(m_prompts.m_errors.isEmpty());
}

TEST_F(ReportWindowTest, TheDirectPrintCommandPrintsWithoutADialog)
{
    NewPlan();
    ReportSubWindow& frame = OpenReport(ReportWindowKind::Summary);
    const QString strPdf = m_dir.filePath(QStringLiteral("direct.pdf"));
    UsePdf(m_main->GetPrinter(), strPdf);
    m_prompts.m_modalTitles.clear();
    // OnFilePrintDirect prints with the shared printer's current settings, so no modal title is
    // recorded.
    frame.OnFilePrintDirect();
    EXPECT_TRUE(m_prompts.m_modalTitles.isEmpty());
    EXPECT_EQ(PdfPageCount(strPdf), 1);
    EXPECT_TRUE(PdfText(strPdf).contains(QStringLiteral("Summary Report")));
}
