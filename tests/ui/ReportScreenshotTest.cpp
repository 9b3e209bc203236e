// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the report windows, of a print preview and of the first printed page
// of a three-page Summary, for the documentation. Runs only when
// PROVISIO_SCREENSHOT_DIR names the folder to write them to (docs/screenshots);
// it checks the printout it pictures on the way.

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "../support/TestPaths.h"
#include "ReportTestSupport.h"
#include "document/CatalogFile.h"
#include "model/Family.h"

using namespace provisio;

namespace {

// A household of four planning a year of storage from the starter catalog, with
// some of it bought over the past two years.
void FillHousehold(PlanDocument& doc)
{
    // Four members with birth dates, so the plan's required amounts come from the figures of a
    // real household rather than a single person.
    Family& family = doc.GetFamily();
    family.AddMember(std::make_unique<FamilyMember>("Anna", FamilyMember::kFemale, Date::FromYmd(1984, 3, 12)));
    family.AddMember(std::make_unique<FamilyMember>("Erik", FamilyMember::kMale, Date::FromYmd(1981, 9, 2)));
    family.AddMember(std::make_unique<FamilyMember>("Lena", FamilyMember::kFemale, Date::FromYmd(2013, 6, 20)));
    family.AddMember(std::make_unique<FamilyMember>("Nils", FamilyMember::kMale, Date::FromYmd(2020, 1, 8)));
    // The goal fields are set directly on the goal, with no hint sent; the test sends its own
    // update once the plan is filled and saved.
    doc.GetGoal().m_weeks = 52;
    doc.GetGoal().m_interval = 2;
    doc.GetGoal().SetHaveBy(Date::FromYmd(2027, 12, 16));

    // Every foodstuff of every aisle is counted in n, even the ones skipped below, so the skip and
    // the figures depend on catalog order alone.
    const Date today = Clock::Now();
    int n = 0;
    for (std::int32_t a = 0; a < doc.GetMarket().GetAisleCount(); ++a) {
        const Aisle* pAisle = doc.GetMarket().GetAisleAt(a);
        for (std::int32_t f = 0; f < pAisle->GetFoodstuffCount(); ++f) {
            const Foodstuff* pFood = pAisle->GetFoodstuffAt(f);
            ++n;
            // Every third foodstuff counted (n = 3, 6, 9, …) gets no purchase, so the lists show
            // both stocked and missing goods.
            if (n % 3 == 0)
                continue;
            // Bought is 1 to 5 fifths of the required amount, and at least 1: with required 10, n
            // = 2 gives 10 * 3 / 5 = 6 and n = 4 gives 10; a required 0 still buys 1.
            const std::uint32_t required = doc.GetRequired(pFood->m_id);
            const std::uint32_t bought =
                std::max<std::uint32_t>(1, required * static_cast<std::uint32_t>(n % 5 + 1) / 5);
            // The minus binds before %, so the offset is zero or negative and falls within the
            // past 699 days: n = 20 gives -740 % 700 = -40, forty days ago.
            const Date purchased = today.AddDays(-(n * 37) % 700);
            // Shelf life is in months taken as 30 days, shortened by 0, 15, 30 or 45 days by n; a
            // shelf life of 0 leaves a default-constructed Date.
            const Date expires =
                pFood->m_shelfLife > 0 ? purchased.AddDays(pFood->m_shelfLife * 30 - (n % 4) * 15) : Date();
            doc.GetPantry().AddPurchase(pFood->m_id, purchased, bought, expires);
        }
    }
}

// A failed ASSERT here returns only from this helper; the test goes on to its next picture.
void Save(const QImage& image, const QString& strPath)
{
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(strPath)) << strPath.toStdString();
}

}  // namespace

TEST_F(ReportWindowTest, Screenshots)
{
    // The folder comes from the environment so ordinary runs write nothing.
    const QString strOut = qEnvironmentVariable("PROVISIO_SCREENSHOT_DIR");
    if (strOut.isEmpty())
        GTEST_SKIP() << "set PROVISIO_SCREENSHOT_DIR to write the report pictures";
    // The starter catalog goes into the template before NewDocument, since the new plan is made
    // from the template.
    ASSERT_TRUE(CatalogFile::Load(m_template, std::string(TestPaths::Resources()) + "/supermarket.pvm"));
    PlanDocument* pDoc = m_main->NewDocument();
    ASSERT_NE(pDoc, nullptr);
    FillHousehold(*pDoc);
    // Saving under this name gives the report windows "Hansen family.pvo" in their titles in the
    // pictures.
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("Hansen family.pvo"));
    ASSERT_TRUE(m_main->SaveDocumentAs(*pDoc));
    // The window pictures show Survival and Standard only; the update makes open views follow, and
    // the cleared flag keeps the plan from counting as changed.
    pDoc->SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL | Foodstuff::PRIORITY_STANDARD);
    pDoc->UpdateAllViews(nullptr, HintType::PrioritiesChanged);
    pDoc->SetModifiedFlag(false);

    // A fixed size keeps the pictures the same from run to run.
    m_main->showNormal();
    m_main->resize(1180, 720);
    const struct {
        ReportWindowKind kind;
        const char* file;
    } windows[] = {
        {ReportWindowKind::Summary, "report-summary.png"},
        {ReportWindowKind::ShoppingList, "report-shopping-list.png"},
        {ReportWindowKind::PantryList, "report-pantry-list.png"},
        {ReportWindowKind::Rotation, "report-rotation.png"},
    };
    for (const auto& w : windows) {
        ReportSubWindow& frame = OpenReport(w.kind);
        if (w.kind == ReportWindowKind::Rotation) {
            EnterRotationMonths(frame, QStringLiteral("6"));
        }
        // Row 3 is selected so the Summary picture shows a selection.
        if (w.kind == ReportWindowKind::Summary)
            frame.GetView()->GetList()->selectRow(3);
        // The short wait lets pending layout and paint events run before the grab.
        QTest::qWait(50);
        Save(m_main->grab().toImage(), strOut + QLatin1Char('/') + QString::fromLatin1(w.file));
    }

    // The Summary with every priority shown fills three pages.
    pDoc->SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL | Foodstuff::PRIORITY_STANDARD | Foodstuff::PRIORITY_LUXURY);
    // The Summary opened in the loop above is still open; the hint rebuilds it with Luxury rows
    // added.
    pDoc->UpdateAllViews(nullptr, HintType::PrioritiesChanged);
    auto* pSummary = dynamic_cast<ReportSubWindow*>(pDoc->GetReportWindow(ReportWindowKind::Summary));
    ASSERT_NE(pSummary, nullptr);
    ReportView& summary = *pSummary->GetView();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString strPdf = m_dir.filePath(QStringLiteral("summary.pdf"));
    printer.setOutputFileName(strPdf);
    // Print returns its page count; on a mismatch the message gives the row count and the rows a
    // page holds, from which the count follows.
    ASSERT_EQ(summary.Print(printer), 3) << summary.GetList()->model()->rowCount() << " rows, "
                                         << summary.GetReportPrinter().GetLayout().GetRowsPerPage() << " a page";
    // PdfPageCount gives -1 when pdftotext is missing, so this check then fails instead of passing
    // unnoticed.
    EXPECT_EQ(PdfPageCount(strPdf), 3);

    const QString strPpm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    ASSERT_FALSE(strPpm.isEmpty()) << "pdftoppm is missing: install poppler-utils";
    const QString strPage = m_dir.filePath(QStringLiteral("page"));
    // pdftoppm renders page 1 alone at 90 dpi; -singlefile drops the page number from the output
    // name, so the picture is page.png.
    ASSERT_EQ(QProcess::execute(strPpm, {QStringLiteral("-r"), QStringLiteral("90"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), strPdf, strPage}),
              0);
    Save(QImage(strPage + QStringLiteral(".png")), strOut + QStringLiteral("/report-summary-print.png"));

    // The print preview of the Pantry List.
    auto* pPantry = dynamic_cast<ReportSubWindow*>(pDoc->GetReportWindow(ReportWindowKind::PantryList));
    ASSERT_NE(pPantry, nullptr);
    QPrinter previewPrinter(QPrinter::HighResolution);
    previewPrinter.setPageSize(QPageSize(QPageSize::Letter));
    QPrintPreviewDialog preview(&previewPrinter, m_main.get());
    // The view is the context object, so the connection ends if the Pantry List view is destroyed
    // while the dialog is open.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, pPantry->GetView(),
                     [pPantry](QPrinter* p) { pPantry->GetView()->Print(*p); });
    preview.resize(900, 760);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    auto* pWidget = preview.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pWidget, nullptr);
    // fitToWidth and the wait let the preview lay out its pages before the page count is read and
    // the dialog grabbed.
    pWidget->fitToWidth();
    QTest::qWait(100);
    // The preview's pages must match the page count the Pantry List's print layout reports.
    EXPECT_EQ(pWidget->pageCount(), pPantry->GetView()->GetReportPrinter().GetLayout().GetPageCount());
    Save(preview.grab().toImage(), strOut + QStringLiteral("/report-print-preview.png"));
    preview.close();
}
