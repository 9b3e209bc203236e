// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window: the bars of the example plan and their labels, following a
// change, a click selecting an aisle, printing to PDF, and the PNG, SVG and text
// exports.

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QScrollArea>

#include "../support/TestPaths.h"
#include "ReportTestSupport.h"
#include "reports/ProgressBar.h"
#include "reports/ProgressRows.h"
#include "ui/reports/ProgressChart.h"
#include "ui/reports/ProgressView.h"

using namespace provisio;

namespace {

// Walks chart.GetBars() in drawing order and converts each std::string label to a QString, so that
// a whole chart can be checked against kExampleLabels with a single list comparison. Any extra,
// missing or misplaced bar makes that comparison fail.
QStringList BarLabels(const ProgressChart& chart)
{
    QStringList labels;
    for (const ProgressBar& bar : chart.GetBars())
        labels.append(QString::fromStdString(bar.GetLabel()));
    return labels;
}

// The example plan on 12/16/2026: "Infant Needs" counts nothing (nobody is under
// one) and has no bar.
const QStringList kExampleLabels = {
    "Whole plan  18 %  $6883.59 lacking",
    "Canned Fruit  4 %  $480.50 lacking",
    "Canned Meat and Fish  12 %  $889.90 lacking",
    "Canned Vegetables  22 %  $497.20 lacking",
    "Dairy and Eggs  81 %  $340.00 lacking",
    "Fats and Oils  35 %  $256.00 lacking",
    "Flours, Mixes and Pasta  24 %  $450.69 lacking",
    "Grains and Cereals  14 %  $752.45 lacking",
    "Hygiene and First Aid  0 %  $1118.00 lacking",
    "Kitchen and Equipment  0 %  $588.00 lacking",
    "Legumes  20 %  $382.00 lacking",
    "Salt, Leavening and Spices  8 %  $131.25 lacking",
    "Soups and Ready Meals  29 %  $589.50 lacking",
    "Sugars and Sweeteners  10 %  $210.10 lacking",
    "Water and Drinks  70 %  $198.00 lacking",
};

// Builds on ReportWindowTest, whose m_main, m_dir, m_recorder and m_prompts the tests use. Every
// test here calls OpenExample before OpenProgress, so the report window always has the example
// plan to show.
class ProgressWindowTest : public ReportWindowTest {
protected:
    // Copies the example plan into the scratch folder so the test never touches the shipped file.
    // It grants the owner read and write so the copy can be saved, then attaches m_recorder as a
    // view so that each UpdateAllViews hint the plan sends is logged in m_recorder.m_entries.
    PlanDocument& OpenExample()
    {
        const QString strCopy = m_dir.filePath(QStringLiteral("family-of-four.pvo"));
        // The examples folder is found two levels above the test data folder. A failed copy is
        // only an EXPECT, so the open on the next lines still runs.
        EXPECT_TRUE(QFile::copy(
            QString::fromUtf8(TestPaths::Data()) + QStringLiteral("/../../examples/family-of-four.pvo"), strCopy));
        QFile::setPermissions(strCopy, QFile::ReadOwner | QFile::WriteOwner);
        PlanDocument* pDoc = m_main->OpenDocumentFile(strCopy);
        EXPECT_NE(pDoc, nullptr);
        // From here on, clicks and edits can be checked by the hint type and ID they record.
        pDoc->AddView(&m_recorder);
        return *pDoc;
    }
    ProgressView& OpenProgress()
    {
        // qobject_cast gives null when the report's view is not a ProgressView, which the EXPECT
        // then reports.
        auto* pView = qobject_cast<ProgressView*>(OpenReport(ReportWindowKind::Progress).GetView());
        EXPECT_NE(pView, nullptr);
        return *pView;
    }
};

}  // namespace

TEST_F(ProgressWindowTest, DrawsABarPerAisleOfTheExamplePlan)
{
    OpenExample();
    QMenu* pView = m_main->findChild<QMenu*>(QStringLiteral("menuView"));
    ASSERT_NE(pView, nullptr);
    // viewProgress is dereferenced and its address taken to get the raw QAction pointer that
    // QMenu::actions() holds.
    EXPECT_TRUE(pView->actions().contains(&*Commands().viewProgress));
    EXPECT_EQ(Commands().viewProgress->text(), QStringLiteral("Pr&ogress"));
    ProgressView& view = OpenProgress();
    EXPECT_EQ(view.window()->findChild<ReportSubWindow*>()->windowTitle(),
              QStringLiteral("family-of-four.pvo: Progress"));
    EXPECT_TRUE(Commands().viewProgress->isChecked());
    // The Progress window offers only the "(plain)" sort, and that item is the checked one.
    EXPECT_EQ(CheckedSortItems(), QStringList{QStringLiteral("(plain)")});
    ProgressChart& chart = *view.GetChart();
    EXPECT_EQ(BarLabels(chart), kExampleLabels);
    // The view owns both a list and the chart; with the example plan only the chart is shown.
    EXPECT_FALSE(view.GetList()->isVisible());
    EXPECT_TRUE(chart.isVisible());

    // Bars stack top down, each as long as its percent of the widest.
    const QRect whole = chart.BarRect(0);
    const QRect dairy = chart.BarRect(4);
    EXPECT_GT(dairy.top(), whole.bottom());
    EXPECT_EQ(dairy.width(), whole.width());

    // Look at it: the Dairy bar is mostly yellow, the Hygiene bar all grey.
    const QImage picture = chart.grab().toImage();
    picture.save(m_dir.filePath(QStringLiteral("progress.png")));
    const int y = dairy.center().y();
    // Dairy is 81 %, so a point 70 % of the way along lies inside the yellow fill and a point at
    // 90 % lies in the grey rest. Hygiene is 0 %, so even 3 pixels in is grey.
    EXPECT_EQ(picture.pixelColor(dairy.left() + dairy.width() * 70 / 100, y), QColor(240, 240, 100));
    EXPECT_EQ(picture.pixelColor(dairy.left() + dairy.width() * 90 / 100, y), QColor(150, 150, 150));
    const QRect hygiene = chart.BarRect(8);
    EXPECT_EQ(picture.pixelColor(hygiene.left() + 3, hygiene.center().y()), QColor(150, 150, 150));
}

TEST_F(ProgressWindowTest, FollowsAChangeAndSelectsTheClickedAisle)
{
    PlanDocument& doc = OpenExample();
    // The pantry window is captured before the Progress window opens, so the click later can be
    // shown to bring it back to the front.
    PantryWindow* pPantry = m_main->GetActivePantryFrame();
    ASSERT_NE(pPantry, nullptr);
    ProgressView& view = OpenProgress();
    ProgressChart& chart = *view.GetChart();
    // Showing only Luxury leaves fewer aisles.
    doc.OnShowSurvival();
    doc.OnShowStandard();
    doc.OnShowLuxury();
    // The chart follows the priority change on its own, with no explicit refresh, since the labels
    // differ right after the calls.
    EXPECT_NE(BarLabels(chart), kExampleLabels);
    EXPECT_EQ(BarLabels(chart).size(), static_cast<qsizetype>(chart.GetBars().size()));
    // The row model and the chart have the same count, so the list and the bars come from the same
    // rows.
    EXPECT_EQ(view.GetProgressRows().GetRowCount(), chart.GetBars().size());
    // Setting the priorities sends no hint by itself here, so PrioritiesChanged is sent by hand.
    // The value 3 brings back the labels of the opened example.
    doc.SetShownPriorities(3);
    doc.UpdateAllViews(nullptr, HintType::PrioritiesChanged);
    ASSERT_EQ(BarLabels(chart), kExampleLabels);

    // A click on the Legumes bar (aisle 3) selects that aisle in the pantry window.
    doc.SetModifiedFlag(false);
    m_recorder.m_entries.clear();
    // Bar index 10 is Legumes in kExampleLabels, while the Select hint carries the aisle ID 3: the
    // bar index and the aisle ID are different numbers.
    const QRect legumes = chart.BarRect(10);
    auto* pScroll = view.findChild<QScrollArea*>();
    ASSERT_NE(pScroll, nullptr);
    // The bar may lie below the visible part of the scroll area, so it is scrolled into view
    // before the click. The click point is in chart coordinates.
    pScroll->ensureVisible(legumes.center().x(), legumes.center().y());
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, legumes.center());
    ASSERT_FALSE(m_recorder.m_entries.empty());
    EXPECT_EQ(m_recorder.m_entries.back().nType, HintType::Select);
    EXPECT_EQ(m_recorder.m_entries.back().nID, 3);
    EXPECT_EQ(m_main->GetMdiArea()->activeSubWindow(), pPantry);
    ASSERT_TRUE(pPantry->GetCatalogTree()->currentIndex().isValid());
    EXPECT_EQ(pPantry->GetCatalogTree()->currentIndex().data().toString(), QStringLiteral("Legumes"));
    EXPECT_FALSE(doc.IsModified());

    // The whole plan's bar, and the space between bars, select nothing.
    m_recorder.m_entries.clear();
    // The view's parent widget is its MDI subwindow, which is made active again after the click
    // moved the focus to the pantry window.
    m_main->GetMdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view.parentWidget()));
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, chart.BarRect(0).center());
    // Two pixels below the bottom of bar 1 is the gap between bars 1 and 2.
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier,
                      QPoint(chart.BarRect(1).center().x(), chart.BarRect(1).bottom() + 2));
    EXPECT_TRUE(m_recorder.m_entries.empty());
}

TEST_F(ProgressWindowTest, PrintsTheChartOnPagesTitledProgressReport)
{
    OpenExample();
    ProgressView& view = OpenProgress();
    const QString strPdf = m_dir.filePath(QStringLiteral("progress.pdf"));
    // PrintToPdf returns the number of pages it printed.
    const int nPages = view.PrintToPdf(strPdf);
    EXPECT_GE(nPages, 1);
    const QString strText = PdfText(strPdf);
    ASSERT_FALSE(strText.isNull()) << "pdftotext is missing: install poppler-utils";
    // pdftotext ends every page with a form feed, so the form feed count must equal the page
    // count.
    EXPECT_EQ(strText.count(QLatin1Char('\f')), nPages);
    EXPECT_EQ(strText.count(QStringLiteral("Progress Report")), nPages);
    EXPECT_TRUE(strText.contains(QStringLiteral("family-of-four.pvo")));
    EXPECT_TRUE(strText.contains(QStringLiteral("12/16/2026")));
    // The labels hold double spaces that the PDF text may lay out differently, so both sides are
    // collapsed with simplified() before comparing.
    for (const QString& strLabel : kExampleLabels)
        EXPECT_TRUE(strText.simplified().contains(strLabel.simplified())) << strLabel.toStdString();

    // A page of little height takes fewer bars on each of more pages.
    QPrinter small(QPrinter::HighResolution);
    small.setOutputFormat(QPrinter::PdfFormat);
    small.setOutputFileName(m_dir.filePath(QStringLiteral("small.pdf")));
    small.setPageSize(QPageSize(QSizeF(100, 80), QPageSize::Millimeter));
    const int nSmallPages = view.Print(small);
    EXPECT_GT(nSmallPages, nPages);
    const QString strSmall = PdfText(m_dir.filePath(QStringLiteral("small.pdf")));
    EXPECT_EQ(strSmall.count(QStringLiteral("Progress Report")), nSmallPages);
    EXPECT_TRUE(strSmall.contains(QStringLiteral("Page %1").arg(nSmallPages)));
    // The last label still appears, so bars that do not fit move to later pages rather than being
    // dropped.
    EXPECT_TRUE(strSmall.simplified().contains(kExampleLabels.last().simplified()));
}

TEST_F(ProgressWindowTest, ExportsPngSvgAndText)
{
    OpenExample();
    OpenProgress();
    const QString strPng = m_dir.filePath(QStringLiteral("Progress.png"));
    // m_saveName answers the save dialog, and m_proposed records the name the export offered: the
    // report's name with .png.
    m_prompts.m_saveName = strPng;
    Commands().exportReport->trigger();
    EXPECT_EQ(m_prompts.m_proposed, QStringList{QStringLiteral("Progress.png")});
    EXPECT_TRUE(m_prompts.m_errors.isEmpty()) << m_prompts.m_errors.join(QLatin1Char('\n')).toStdString();
    QImage png;
    ASSERT_TRUE(png.load(strPng));
    EXPECT_EQ(png.width(), ProgressChart::kPictureWidth);
    // The example has 15 bars, so by this bound the picture must be taller than 20 pixels per bar.
    EXPECT_GT(png.height(), 15 * 20);
    // The yellow of the whole plan's 18 % near its start, grey past it.
    bool bYellow = false;
    bool bGrey = false;
    // Scanning the top 60 rows, rather than testing one point, keeps the check from depending on
    // the exact top of the whole-plan bar.
    for (int y = 0; y < 60; ++y) {
        bYellow = bYellow || png.pixelColor(40, y) == QColor(240, 240, 100);
        bGrey = bGrey || png.pixelColor(600, y) == QColor(150, 150, 150);
    }
    EXPECT_TRUE(bYellow);
    EXPECT_TRUE(bGrey);

    // A name typed without an extension is a PNG picture.
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("chart"));
    Commands().exportReport->trigger();
    EXPECT_TRUE(QImage(m_dir.filePath(QStringLiteral("chart.png"))).width() == ProgressChart::kPictureWidth);

    // The upper-case .SVG still selects SVG output, so the extension is compared without regard to
    // case.
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("Progress.SVG"));
    Commands().exportReport->trigger();
    const QByteArray svg = ReadFile(m_prompts.m_saveName);
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    // The full label or the aisle name alone is accepted, since the SVG text may be split into
    // separate pieces.
    EXPECT_TRUE(svg.contains("Grains and Cereals  14 %  $752.45 lacking") || svg.contains("Grains and Cereals"))
        << svg.left(400).toStdString();
    // #f0f064 is the same yellow as QColor(240, 240, 100) in the picture checks.
    EXPECT_TRUE(svg.contains("#f0f064")) << "the pie's yellow";

    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("Progress.txt"));
    Commands().exportReport->trigger();
    const QByteArray text = ReadFile(m_prompts.m_saveName);
    // The text export is a title, a date, a tab-separated header, then one row per bar, each line
    // ending in CRLF. The whole plan row reads 118 counted, 18 %.
    EXPECT_TRUE(
        text.startsWith("Progress\r\n12/16/2026\r\nAisle\tCounted\t%\tLacking\r\n"
                        "Whole plan\t118\t18\t$6883.59\r\nCanned Fruit\t7\t4\t$480.50\r\n"))
        << text.toStdString();
    // The 3 heading lines plus the 15 bar rows each end in CRLF.
    EXPECT_EQ(text.count("\r\n"), 3 + 15);

    // A file that cannot be written is reported.
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("no folder/Progress.png"));
    Commands().exportReport->trigger();
    ASSERT_EQ(m_prompts.m_errors.size(), 1);
    EXPECT_TRUE(m_prompts.m_errors.front().contains(QStringLiteral("Progress.png")));
}
