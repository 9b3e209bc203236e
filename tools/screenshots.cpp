// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures the real windows for the user guide: it opens a plan in the program's
// own main window off-screen, works it as a person would (mouse clicks, typed
// text) and saves what the windows show as PNG files. scripts/screenshots builds
// and runs it; the clock is pinned to the day the example plan was made, so the
// pictures come out the same every time. Its pictures are named tour-*.png; the
// tests write pictures of their own plans beside them under other names.
//
//   QT_QPA_PLATFORM=offscreen provisio_screenshots PLAN.pvo CATALOG.pvm OUTDIR

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "desktop/AppTranslations.h"
#include "desktop/RecentFileList.h"
#include "document/CatalogFile.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/Date.h"
#include "model/Market.h"
#include "model/Random.h"
#include "ui/CatalogFilterBox.h"
#include "ui/CatalogTree.h"
#include "ui/DialogPrompts.h"
#include "ui/MainWindow.h"
#include "ui/PantryWindow.h"
#include "ui/SetupDialog.h"
#include "ui/StartPage.h"
#include "ui/reports/ReportSubWindow.h"
#include "ui/reports/ReportView.h"

using namespace provisio;

namespace {

// The day examples/family-of-four.pvo was made (tools/make_example.cpp).
const Date kAsOf = Date::FromYmd(2026, 12, 15, 10, 0, 0);
// The foodstuff the pantry window shows (White Rice): bought every ten weeks, some
// of it eaten, not yet enough for the year.
constexpr std::int32_t kShownFoodstuff = 103;

int g_nFailures = 0;

void Fail(const QString& strWhat)
{
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(strWhat));
    ++g_nFailures;
}

// Lets layouts, timers and repaints settle before a picture is taken.
void Settle(int nMilliseconds = 150)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < nMilliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
    }
}

void Save(QWidget& widget, const QDir& out, const char* pszName)
{
    Settle();
    const QImage image = widget.grab().toImage();
    const QString strPath = out.filePath(QString::fromLatin1(pszName));
    if (image.isNull() || !image.save(strPath))
        Fail(QStringLiteral("cannot write %1").arg(strPath));
    else
        std::printf("%s\n", qPrintable(strPath));
}

void ClickListEntry(QListWidget& list, int nRow)
{
    QListWidgetItem* pItem = list.item(nRow);
    if (pItem == nullptr) {
        Fail(QStringLiteral("the Setup dialog has no entry %1").arg(nRow));
        return;
    }
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(pItem).center());
}

ReportSubWindow* OpenReport(MainWindow& main, PlanDocument& doc, ReportWindowKind kind)
{
    doc.ToggleReportWindow(kind);
    auto* pFrame = dynamic_cast<ReportSubWindow*>(doc.GetReportWindow(kind));
    if (pFrame == nullptr) {
        Fail(QStringLiteral("a report window did not open"));
        return nullptr;
    }
    // One report at a time fills the main window, as a person would look at it.
    for (QMdiSubWindow* pSub : main.GetMdiArea()->subWindowList())
        if (pSub->widget() == pFrame || pSub == static_cast<QWidget*>(pFrame))
            pSub->showMaximized();
    Settle();
    return pFrame;
}

// Types text into a report's field, presses Return (which is how the field takes it)
// and moves on to the list.
void TypeIntoField(ReportSubWindow& frame, const char* pszField, const QString& strText)
{
    auto* pField = frame.findChild<QLineEdit*>(QString::fromLatin1(pszField));
    if (pField == nullptr) {
        Fail(QStringLiteral("no field %1").arg(QString::fromLatin1(pszField)));
        return;
    }
    pField->setFocus();
    pField->selectAll();
    QTest::keyClicks(pField, strText);
    QTest::keyClick(pField, Qt::Key_Return);
    // Leaving the field shows the value as the report keeps it ("$140.00").
    frame.GetView()->GetList()->setFocus();
}

// Shows the main window at a fixed size, opens the plan and chooses the shown
// foodstuff in the pantry window's catalog tree, as a person would with the mouse.
PlanDocument* OpenInPantryWindow(MainWindow& main, DialogPrompts& prompts, const QString& strPlan)
{
    main.SetReportWindowMaker(ReportSubWindow::Maker(prompts));
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        Fail(QStringLiteral("the main window did not show"));
    // The off-screen "screen" is small, so the pictures use a fixed size of a
    // typical desktop window instead of the window's own first size.
    main.showNormal();
    main.resize(1180, 760);

    PlanDocument* pDoc = main.OpenDocumentFile(strPlan);
    if (pDoc == nullptr) {
        Fail(QStringLiteral("%1 did not open").arg(strPlan));
        return nullptr;
    }
    PantryWindow* pChild = main.GetActivePantryFrame();
    if (pChild == nullptr) {
        Fail(QStringLiteral("no pantry window"));
        return nullptr;
    }
    CatalogTree* pTree = pChild->GetCatalogTree();
    if (const QModelIndex node = pTree->FindNode(kShownFoodstuff); node.isValid()) {
        pTree->scrollTo(node, QAbstractItemView::PositionAtCenter);
        QTest::mouseClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier, pTree->visualRect(node).center());
        if (pTree->GetSelectedId() != kShownFoodstuff)
            Fail(QStringLiteral("clicking the foodstuff did not select it"));
    } else {
        Fail(QStringLiteral("the catalog tree has no foodstuff %1").arg(kShownFoodstuff));
    }
    return pDoc;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: provisio_screenshots PLAN.pvo CATALOG.pvm OUTDIR\n");
        return 2;
    }
    const QString strPlan = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString strCatalog = QString::fromLocal8Bit(argv[2]);
    QDir out(QString::fromLocal8Bit(argv[3]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", argv[3]);
        return 1;
    }

    Clock::Pin(kAsOf);
    Random::Reset();
    QApplication::setApplicationDisplayName(QStringLiteral("Provisio"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/provisio-256.png")));

    // Settings of a throw-away user, so the person's own recent files stay as they are.
    QTemporaryDir scratch;
    QSettings settings(scratch.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    RecentFileList recent(settings);
    DialogPrompts prompts;
    Market catalog;
    if (!CatalogFile::Load(catalog, strCatalog.toStdString()))
        Fail(QStringLiteral("%1 cannot be read").arg(strCatalog));

    // The start page of a household that has used Provisio before (the recent
    // plans are named for the picture; the page does not look at the files).
    {
        RecentFileList shown(settings);
        shown.Add(QStringLiteral("/home/pat/Documents/Pantry 2026.pvo"));
        shown.Add(QStringLiteral("/home/pat/Documents/Storage for the cabin.pvo"));
        MainWindow start(prompts, shown, catalog);
        start.SetExamplePlanPath(strPlan);
        start.show();
        if (!QTest::qWaitForWindowExposed(&start))
            Fail(QStringLiteral("the main window did not show"));
        start.showNormal();
        start.resize(1180, 760);
        start.GetStartPage()->setFocus();
        Save(start, out, "tour-start-page.png");
        settings.remove(QStringLiteral("Recent File List"));
        recent.Load();
    }

    MainWindow main(prompts, recent, catalog);
    PlanDocument* pDoc = OpenInPantryWindow(main, prompts, strPlan);
    if (pDoc == nullptr)
        return 1;
    Save(main, out, "tour-pantry-window.png");

    // Finding a foodstuff: the filter box above the tree, typed into.
    if (PantryWindow* pChild = main.GetActivePantryFrame()) {
        CatalogFilterBox* pFilter = pChild->GetCatalogFilter();
        pFilter->Activate();
        QTest::keyClicks(pFilter, QStringLiteral("rice"));
        Save(main, out, "tour-find-foodstuff.png");
        QTest::keyClick(pFilter, Qt::Key_Escape);
        CatalogTree* pTree = pChild->GetCatalogTree();
        pTree->setCurrentIndex(pTree->FindNode(kShownFoodstuff));
        if (pTree->GetSelectedId() != kShownFoodstuff)
            Fail(QStringLiteral("the foodstuff was not selected again after the filter"));
    }

    // The Setup dialog, one picture per page, each chosen with the mouse.
    {
        SetupDialog setup(*pDoc, &main, &prompts);
        setup.show();
        if (!QTest::qWaitForWindowExposed(&setup))
            Fail(QStringLiteral("the Setup dialog did not show"));
        const struct {
            int nEntry;
            const char* pszFile;
        } pages[] = {
            {SetupDialog::ENTRY_FAMILY, "tour-setup-family.png"},
            {SetupDialog::ENTRY_GOAL, "tour-setup-goal.png"},
            {SetupDialog::ENTRY_VENDORS, "tour-setup-vendors.png"},
        };
        for (const auto& page : pages) {
            ClickListEntry(*setup.GetPageList(), page.nEntry);
            Save(setup, out, page.pszFile);
        }
        setup.reject();
    }

    // The reports, each as it opens from the View menu.
    if (OpenReport(main, *pDoc, ReportWindowKind::Summary))
        Save(main, out, "tour-summary.png");
    if (ReportSubWindow* pShopping = OpenReport(main, *pDoc, ReportWindowKind::ShoppingList)) {
        // What this week's budget buys.
        if (auto* pAll = pShopping->findChild<QCheckBox*>(QStringLiteral("showAllBox")))
            QTest::mouseClick(pAll, Qt::LeftButton, Qt::NoModifier, QPoint(8, pAll->height() / 2));
        else
            Fail(QStringLiteral("the Shopping List has no Show Everything Lacking box"));
        TypeIntoField(*pShopping, "amountField", QStringLiteral("140"));
        Save(main, out, "tour-shopping-list.png");
    }
    if (OpenReport(main, *pDoc, ReportWindowKind::PantryList))
        Save(main, out, "tour-pantry-list.png");
    ReportSubWindow* pRotation = OpenReport(main, *pDoc, ReportWindowKind::Rotation);
    if (pRotation) {
        TypeIntoField(*pRotation, "monthsField", QStringLiteral("3"));
        Save(main, out, "tour-rotation.png");
    }

    // The two pictures of where the storage stands: what would spoil, and how
    // complete each aisle is.
    if (OpenReport(main, *pDoc, ReportWindowKind::Forecast))
        Save(main, out, "tour-forecast.png");
    if (OpenReport(main, *pDoc, ReportWindowKind::Progress))
        Save(main, out, "tour-progress.png");

    // This week's shopping trip with two rows ticked off.
    if (ReportSubWindow* pTrip = OpenReport(main, *pDoc, ReportWindowKind::ShoppingTrip)) {
        QAbstractItemModel* pModel = pTrip->GetView()->GetList()->model();
        for (int row = 0; row < std::min(2, pModel->rowCount()); ++row)
            pModel->setData(pModel->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        Save(main, out, "tour-shopping-trip.png");
    }

    // A year of the household's history: purchases at their prices, what was eaten
    // and what was thrown away, recorded as the detail form records them; Undo
    // takes it all back before the next pictures.
    {
        PlanEditor& editor = pDoc->GetEditor();
        std::size_t nSteps = 0;
        const Date today = kAsOf.DatePart();
        for (int month = 11; month >= 0; --month) {
            const Date day = today.AddDays(-30 * month - 3);
            nSteps += editor.RecordPurchase(nullptr, kShownFoodstuff, day, 4 + month % 3, day.AddDays(400),
                                            250 + 5 * (month % 4))
                          ? 1
                          : 0;
            Clock::Pin(day.AddDays(12));
            nSteps += editor.RecordUsage(nullptr, kShownFoodstuff, 3) == 0 ? 1 : 0;
            if (month % 4 == 1)
                nSteps += editor.RecordSpoiled(nullptr, kShownFoodstuff, 1) == 0 ? 1 : 0;
            Clock::Pin(kAsOf);
        }
        if (OpenReport(main, *pDoc, ReportWindowKind::History)) {
            Save(main, out, "tour-history.png");
            pDoc->ToggleReportWindow(ReportWindowKind::History);
        }
        for (; nSteps > 0; --nSteps)
            editor.Undo();
    }

    // The print preview of the Rotation report, on Letter paper.
    if (pRotation) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        QPrintPreviewDialog preview(&printer, &main);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, pRotation->GetView(),
                         [pRotation](QPrinter* p) { pRotation->GetView()->Print(*p); });
        preview.resize(900, 760);
        preview.show();
        if (!QTest::qWaitForWindowExposed(&preview))
            Fail(QStringLiteral("the print preview did not show"));
        if (auto* pWidget = preview.findChild<QPrintPreviewWidget*>()) {
            pWidget->fitToWidth();
            if (pWidget->pageCount() < 1)
                Fail(QStringLiteral("the print preview shows no page"));
        } else {
            Fail(QStringLiteral("the print preview has no page view"));
        }
        Save(preview, out, "tour-print-preview.png");
        preview.close();
    }

    // The pantry window again under a dark desktop palette, as a dark theme gives it.
    {
        const QColor window(0x35, 0x35, 0x35);
        const QColor text(0xee, 0xee, 0xee);
        QPalette dark(text, window, window.lighter(130), window.darker(130), window.darker(110), text, Qt::white,
                      QColor(0x2a, 0x2a, 0x2a), window);
        dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        dark.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
        QApplication::setPalette(dark);
        main.ActivatePantryWindows(*pDoc);
        Settle();
        Save(main, out, "accessibility-dark.png");
        if (auto* pProgress = dynamic_cast<QMdiSubWindow*>(pDoc->GetReportWindow(ReportWindowKind::Progress))) {
            main.GetMdiArea()->setActiveSubWindow(pProgress);
            Settle();
            Save(main, out, "accessibility-dark-progress.png");
        }
    }

    for (const auto& pOpen : main.GetDocuments())
        pOpen->SetModifiedFlag(false);

    // One picture in Spanish: a second main window made after the language and
    // locale changed, on a copy of the plan (the first window still has it open).
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    if (!AppTranslations::Install(QLocale()))
        Fail(QStringLiteral("no Spanish translation beside the program"));
    const QString strSpanishPlan = scratch.filePath(QStringLiteral("familia.pvo"));
    if (!QFile::copy(strPlan, strSpanishPlan))
        Fail(QStringLiteral("cannot copy %1").arg(strPlan));
    {
        MainWindow spanish(prompts, recent, catalog);
        if (PlanDocument* pSpanishDoc = OpenInPantryWindow(spanish, prompts, strSpanishPlan)) {
            Save(spanish, out, "tour-pantry-window-es.png");
            pSpanishDoc->SetModifiedFlag(false);
        }
    }
    return g_nFailures == 0 ? 0 : 1;
}
