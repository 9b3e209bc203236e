// SPDX-License-Identifier: GPL-3.0-or-later
// Printed reports read back from PDF: on the example plan, with its long aisle,
// foodstuff and vendor names, every printed cell is whole and stands apart from its
// neighbours, on a portrait page and on a landscape one.
//
// The PDF text is read with `pdftotext -raw`, which gives the text in the order it
// was drawn (here row by row, cell by cell) and puts a blank between two pieces of
// text only where there is a gap of about a fifth of a letter or more. Its
// reading-order modes (plain and -layout) are no use for this: they join two
// one-letter words whatever the gap ("2 Y" reads "2Y").

#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>

#include "../support/TestPaths.h"
#include "ReportTestSupport.h"

using namespace provisio;

namespace {

// The lines of a PDF as drawn, or an empty list without pdftotext.
QStringList RawLines(const QString& strPdf)
{
    const QString strTool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (strTool.isEmpty())
        return {};
    QProcess process;
    process.start(strTool, {QStringLiteral("-raw"), strPdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    QStringList lines;
    for (const QString& strLine : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!strLine.trimmed().isEmpty())
            lines.append(strLine.trimmed());
    return lines;
}

// Every row of the list as it should read on paper: its non-empty cells in the
// order of the printed columns, one blank apart.
QStringList PrintedRows(const ReportView& view)
{
    const QAbstractItemModel& model = *view.GetList()->model();
    const std::vector<PrintColumn>& columns = view.GetReportPrinter().GetLayout().GetColumns();
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (const PrintColumn& column : columns) {
            const QString strCell = model.index(r, column.m_source).data().toString();
            if (!strCell.isEmpty())
                cells.append(strCell);
        }
        rows.append(cells.join(QLatin1Char(' ')));
    }
    return rows;
}

}  // namespace

TEST_F(ReportWindowTest, EveryPrintedReportOnTheExamplePlanHasItsCellsWholeAndApart)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is missing: install poppler-utils";
    const QString strPlan = m_dir.filePath(QStringLiteral("family-of-four.pvo"));
    ASSERT_TRUE(QFile::copy(
        QString::fromUtf8(TestPaths::Resources()) + QStringLiteral("/../examples/family-of-four.pvo"), strPlan));
    PlanDocument* pDoc = m_main->OpenDocumentFile(strPlan);
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetShownPriorities(7);
    pDoc->UpdateAllViews(nullptr, HintType::PrioritiesChanged);
    pDoc->SetModifiedFlag(false);

    const ReportWindowKind kinds[] = {ReportWindowKind::Summary, ReportWindowKind::ShoppingList,
                                      ReportWindowKind::PantryList, ReportWindowKind::Rotation,
                                      ReportWindowKind::Forecast};
    const QPageLayout::Orientation orientations[] = {QPageLayout::Portrait, QPageLayout::Landscape};
    for (ReportWindowKind kind : kinds) {
        ReportSubWindow& frame = OpenReport(kind);
        SCOPED_TRACE(frame.windowTitle().toStdString());
        if (kind == ReportWindowKind::Rotation) {
            // Two years ahead: most of the plan's dated purchases.
            EnterRotationMonths(frame, QStringLiteral("24"));
        }
        ReportView& view = *frame.GetView();
        ASSERT_GT(view.GetList()->model()->rowCount(), 10);
        for (QPageLayout::Orientation orientation : orientations) {
            SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
            QPrinter printer(QPrinter::HighResolution);
            ReportPrinter::SetDefaultMargins(printer);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(orientation);
            printer.setOutputFormat(QPrinter::PdfFormat);
            const QString strPdf = m_dir.filePath(QStringLiteral("read-back.pdf"));
            printer.setOutputFileName(strPdf);
            const int nPages = view.Print(printer);
            ASSERT_GE(nPages, 1);
            const ReportPrinter& printed = view.GetReportPrinter();
            EXPECT_TRUE(printed.GetLayout().TextsFit());
            EXPECT_GE(printed.GetBodyPoints(), ReportPrinter::kSmallestBodyPoints);

            const QStringList lines = RawLines(strPdf);
            ASSERT_FALSE(lines.isEmpty());
            // Nothing elided, and every row whole, in order, its cells one blank apart.
            EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QChar(0x2026))) << lines.join('\n').toStdString();
            qsizetype nAt = 0;
            for (const QString& strRow : PrintedRows(view)) {
                const qsizetype nFound = lines.indexOf(strRow, nAt);
                EXPECT_GE(nFound, 0) << "not read back as a line: " << strRow.toStdString() << "\n"
                                     << lines.join('\n').toStdString();
                if (nFound < 0)
                    break;
                nAt = nFound + 1;
            }
        }
    }
}

TEST_F(ReportWindowTest, ANameTooLongForAnyPageIsCutOnPaperAndTheRestReadsWhole)
{
    PlanDocument& doc = NewPlan();
    const QString strLong = QStringLiteral(
        "Peaches in light syrup, halves, the large family-size can that the whole street shares each summer "
        "when the orchard at the end of the lane gives more fruit than anyone can eat");
    doc.GetMarket().FindFoodstuff(301)->SetName(strLong.toStdString());
    doc.UpdateAllViews(nullptr, HintType::NameChanged, 301);
    ReportView& view = *OpenReport(ReportWindowKind::Summary).GetView();
    const QString strPdf = m_dir.filePath(QStringLiteral("long.pdf"));
    ASSERT_EQ(view.PrintToPdf(strPdf), 1);

    // The page shrinks its font for no more than about forty characters of one
    // name (the whole name would not fit even at the smallest size): the name is
    // cut with an ellipsis, and the rest of its row and every other row read whole.
    EXPECT_GT(view.GetReportPrinter().GetBodyPoints(), ReportPrinter::kSmallestBodyPoints);
    EXPECT_TRUE(view.GetReportPrinter().GetLayout().TextsFit());
    const QStringList lines = RawLines(strPdf);
    const QStringList rows = PrintedRows(view);
    const qsizetype nRow = Column(view, 1).indexOf(strLong);
    ASSERT_GE(nRow, 0);
    QString strExpected = QRegularExpression::escape(rows[nRow]);
    strExpected.replace(QRegularExpression::escape(strLong),
                        QStringLiteral("Peaches in light syrup, [^\\x{2026}]{10,40}\\x{2026}"));
    const QRegularExpression expected(QLatin1Char('^') + strExpected + QLatin1Char('$'));
    ASSERT_TRUE(expected.isValid()) << expected.errorString().toStdString();
    EXPECT_EQ(lines.filter(expected).size(), 1) << lines.join('\n').toStdString();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r != nRow) {
            EXPECT_TRUE(lines.contains(rows[r])) << rows[r].toStdString();
        }
    }
}
