// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <cmath>
#include <utility>

#include "desktop/AppTranslations.h"
#include "desktop/LocaleFormat.h"
#include "desktop/RecentFileList.h"
#include "desktop/RecoveryManager.h"
#include "document/DocumentView.h"
#include "document/FileDamage.h"
#include "document/FileSaver.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "document/WindowHooks.h"
#include "ui/AboutDialog.h"
#include "ui/AccessibleFactory.h"
#include "ui/CatalogTree.h"
#include "ui/FileIconEngine.h"
#include "ui/FoodstuffForm.h"
#include "ui/HandbookWindow.h"
#include "ui/PantryWindow.h"
#include "ui/PlanFileFollower.h"
#include "ui/PreferencesDialog.h"
#include "ui/Prompts.h"
#include "ui/Resources.h"
#include "ui/ScreenFit.h"
#include "ui/StartPage.h"
#include "ui/WindowSettings.h"
#include "ui/reports/ReportPrinter.h"

namespace provisio {

namespace {

QString PvoFilter()
{
    return QCoreApplication::translate("provisio::MainWindow", "PVO Files (*.pvo);;All Files (*)");
}

QIcon ToolIcon(const char* pszTheme, const char* pszOwn)
{
    return QIcon::fromTheme(QString::fromLatin1(pszTheme), FileIconEngine::Small(pszOwn));
}

// The keys of one command, "; " between two.
QList<QKeySequence> KeysOf(const char* pszKeys)
{
    return pszKeys ? QKeySequence::listFromString(QString::fromLatin1(pszKeys), QKeySequence::PortableText)
                   : QList<QKeySequence>();
}

QString Escaped(QString strText)
{
    return strText.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "12/16/2026 10:05" (the date in the user's form), as the recovery question names the time a state was kept.
QString WhenText(const Date& dt)
{
    if (!dt.IsValid())
        //: The recovery question when the time a state was kept cannot be read.
        return QCoreApplication::translate("provisio::MainWindow", "an unknown time");
    const double dFraction = dt.Days() - std::floor(dt.Days());
    const int nMinutes = std::min(static_cast<int>(std::lround(dFraction * 24 * 60)), 24 * 60 - 1);
    return QStringLiteral("%1 %2:%3")
        .arg(LocaleFormat::DateText(dt))
        .arg(nMinutes / 60)
        .arg(nMinutes % 60, 2, 10, QLatin1Char('0'));
}

// What looks wrong with a plan's file, as the warnings say it: "ends in the middle
// of a row", "has no pantry section" or both.
QString DamageText(const FileDamage& damage)
{
    //: What looks wrong with a plan's file: "<file> looks damaged: it ends in the middle of a row".
    const QString strCut = QCoreApplication::translate("provisio::MainWindow", "ends in the middle of a row");
    //: What looks wrong with a plan's file: "<file> looks damaged: it has no pantry section".
    const QString strNoPantry = QCoreApplication::translate("provisio::MainWindow", "has no pantry section");
    if (damage.m_endsInsideRow && damage.m_noPantrySection)
        //: Both things that look wrong with a plan's file.
        return QCoreApplication::translate("provisio::MainWindow", "%1 and %2").arg(strCut, strNoPantry);
    return damage.m_endsInsideRow ? strCut : strNoPantry;
}

// Hears every change a plan announces, for the command states.
class PlanWatcher : public DocumentView {
public:
    explicit PlanWatcher(std::function<void()> onChange)
        : m_onChange(std::move(onChange))
    {
    }
    void OnUpdate(DocumentView* /*pSender*/, const UpdateHint* /*pHint*/) override { m_onChange(); }

private:
    std::function<void()> m_onChange;
};

// What the text boxes of every window do with the program's keys. While the menu
// bar has the keyboard, the box it took it from keeps its selection (a box
// deselects whatever it loses the focus to): Edit > Cut, Copy and Paste act on it,
// and the focus comes back to it when the menu closes. And a key that opens a
// report opens it from a box too, where the desktop may give the same key to the
// box (Ctrl+Y is Redo in a box on some desktops).
class TextBoxKeys : public QObject {
public:
    TextBoxKeys(QObject* pParent, std::function<bool(const QKeySequence&)> isReportKey)
        : QObject(pParent)
        , m_isReportKey(std::move(isReportKey))
    {
    }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (!qobject_cast<QLineEdit*>(pWatched))
            return false;
        if (pEvent->type() == QEvent::FocusOut)
            return static_cast<QFocusEvent*>(pEvent)->reason() == Qt::MenuBarFocusReason;
        if (pEvent->type() == QEvent::ShortcutOverride &&
            m_isReportKey(QKeySequence(static_cast<QKeyEvent*>(pEvent)->keyCombination()))) {
            pEvent->ignore();
            return true;
        }
        return false;
    }

private:
    std::function<bool(const QKeySequence&)> m_isReportKey;
};

}  // namespace

MainWindow::MainWindow(Prompts& prompts, RecentFileList& recentFiles, const Market& templateCatalog)
    : m_prompts(prompts)
    , m_recentFiles(recentFiles)
    , m_templateCatalog(templateCatalog)
{
    EnsureProvisioResources();
    InstallAccessibleFactory();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Provisio"));
    // The window shows the application's icon (ProvisioApp::SetUpApplication).
    setAcceptDrops(true);

    m_fileFollower = new PlanFileFollower(*this, m_prompts);
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("windowArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_startPage = new StartPage(this);
    m_centre = new QStackedWidget(this);
    m_centre->addWidget(m_startPage);
    m_centre->addWidget(m_mdi);
    setCentralWidget(m_centre);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainWindow::OnSubWindowActivated);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    // The start page's commands are the menus' own.
    connect(m_startPage, &StartPage::NewPlanRequested, m_commands.newPlan, &QAction::trigger);
    connect(m_startPage, &StartPage::OpenRequested, m_commands.open, &QAction::trigger);
    connect(m_startPage, &StartPage::ExampleRequested, this, [this] { OpenExamplePlan(); });
    connect(m_startPage, &StartPage::RecentRequested, this, [this](const QString& strPath) {
        const QString strCopy = strPath;  // the list, and with it the page's buttons, changes while opening
        OpenDocumentFile(strCopy);
    });
    SetExamplePlanPath(QString());
    RestorePlacement();

    // Each plan's changes (edits, Undo and Redo, the shown priorities) reach the
    // states through a watcher attached to the plan (WatchLast); the rest of what
    // the command states depend on is followed here.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* pNow) {
        FollowFocusedTextBox(pNow);
        UpdateCommandStates();
    });
    qApp->installEventFilter(new TextBoxKeys(this, [this](const QKeySequence& key) {
        const Commands& c = m_commands;
        for (const QAction* pView : {c.viewSummary, c.viewShoppingList, c.viewPantryList, c.viewRotation,
                                     c.viewForecast, c.viewProgress, c.viewShoppingTrip})
            if (pView && pView->isEnabled() && pView->shortcuts().contains(key))
                return true;
        return false;
    }));
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::UpdateCommandStates);
    connect(m_toolBar, &QToolBar::visibilityChanged, this, &MainWindow::UpdateCommandStates);
    UpdateCommandStates();
}

MainWindow::~MainWindow()
{
    // No plan is read again while the windows go.
    delete m_fileFollower;
    m_fileFollower = nullptr;
    // The plans outlive their windows by a moment: they must no longer call back.
    for (auto& pDoc : m_documents)
        pDoc->RemoveView(m_watchers[pDoc.get()].get());
    // Plans still open were not closed by the person: their recovery files stay.
    if (m_recovery)
        for (auto& pDoc : m_documents)
            m_recovery->Release(*pDoc);
    // Windows go before the documents they show.
    for (QMdiSubWindow* pWindow : m_mdi->subWindowList())
        if (auto* pChild = qobject_cast<PantryWindow*>(pWindow))
            pChild->DetachDocument();
    for (auto& pDoc : m_documents)
        for (ReportWindowKind kind : kAllReportWindowKinds)
            if (ReportWindow* pReport = pDoc->GetReportWindow(kind))
                pReport->Close();
    // Focus moves while the windows are destroyed; the command states must not be
    // brought up to date from a window area that is half gone.
    QMdiArea* pMdi = m_mdi;
    m_mdi = nullptr;
    disconnect(qApp, nullptr, this, nullptr);
    delete pMdi;
}

PlanDocument* MainWindow::ActiveDocument() const
{
    DocumentWindow* pFrame = GetActiveFrame();
    return pFrame ? pFrame->GetDocument() : nullptr;
}

// Which keys a command answers to; the menus show the first of them. Portable key
// texts, "; " between two keys.
//   always    the keys the program promises on every desktop, in every window;
//   inPantry  keys of the pantry window's own table, consulted first while one is
//             active: there Ctrl+Insert is New Item rather than Copy;
//   standard  the desktop's own keys for the command, added where no command
//             claims them with a key of its own (the desktop's Redo has Ctrl+Y,
//             which is the Summary's).
struct CommandKeys {
    const char* always = nullptr;
    const char* inPantry = nullptr;
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
};

struct CommandIcon {
    const char* theme = nullptr;
    const char* own = nullptr;
};

struct MainWindow::CommandRow {
    QAction* Commands::*member;
    const char* name;
    // The menu text; the menu adds the first key.
    const char* text;
    CommandKeys keys;
    const char* status;
    // Null: the menu text without its "&" (and without a tool tip of its own).
    const char* toolTip;
    void (*handler)(MainWindow& window, bool bChecked);
    CommandIcon icon = {};
    bool bCheckable = false;
};

const std::vector<MainWindow::CommandRow>& MainWindow::CommandTable()
{
    using C = Commands;
    using W = MainWindow;
    // Texts are marked here and translated when the actions are made.
    static const std::vector<CommandRow> rows = {
        // File.
        //: File menu: a new plan.
        {&C::newPlan,
         "actionNew",
         QT_TR_NOOP("&New"),
         {.standard = QKeySequence::New},
         QT_TR_NOOP("Create a new pantry"),
         QT_TR_NOOP("New"),
         [](W& w, bool) { w.NewDocument(); },
         {"document-new", ":/images/new.png"}},
        {&C::open,
         "actionOpen",
         QT_TR_NOOP("&Open..."),
         {.standard = QKeySequence::Open},
         QT_TR_NOOP("Open an existing pantry"),
         QT_TR_NOOP("Open"),
         [](W& w, bool) { w.OnFileOpen(); },
         {"document-open", ":/images/open.png"}},
        //: File menu: closes the plan with all its windows.
        {&C::close,
         "actionClose",
         QT_TR_NOOP("&Close"),
         {},
         QT_TR_NOOP("Close the active pantry"),
         QT_TR_NOOP("Close"),
         [](W& w, bool) { w.OnFileClose(); }},
        {&C::save,
         "actionSave",
         QT_TR_NOOP("&Save"),
         {.standard = QKeySequence::Save},
         QT_TR_NOOP("Save the active pantry"),
         QT_TR_NOOP("Save"),
         [](W& w, bool) { w.OnFileSave(); },
         {"document-save", ":/images/save.png"}},
        {&C::saveAs,
         "actionSaveAs",
         QT_TR_NOOP("Save &As..."),
         {.always = "Ctrl+Shift+S", .standard = QKeySequence::SaveAs},
         QT_TR_NOOP("Save the active pantry under a new name"),
         QT_TR_NOOP("Save As"),
         [](W& w, bool) { w.OnFileSaveAs(); }},
        //: File menu: writes the active report to a text file.
        {&C::exportReport,
         "actionExport",
         QT_TR_NOOP("&Export"),
         {},
         QT_TR_NOOP("Export the report as a text file"),
         QT_TR_NOOP("Export"),
         [](W& w, bool) { w.OnFileExport(); },
         {"document-export", ":/images/export.png"}},
        {&C::print,
         "actionPrint",
         QT_TR_NOOP("&Print..."),
         {.standard = QKeySequence::Print},
         QT_TR_NOOP("Print the report"),
         QT_TR_NOOP("Print"),
         [](W& w, bool) { w.OnFilePrint(); },
         {"document-print", ":/images/print.png"}},
        {&C::printPreview,
         "actionPrintPreview",
         QT_TR_NOOP("Print Pre&view"),
         {},
         QT_TR_NOOP("Show the pages as they will print"),
         QT_TR_NOOP("Print Preview"),
         [](W& w, bool) { w.OnFilePrintPreview(); }},
        {&C::printSetup,
         "actionPrintSetup",
         QT_TR_NOOP("P&rint Setup..."),
         {},
         QT_TR_NOOP("Choose the printer and its options"),
         QT_TR_NOOP("Print Setup"),
         [](W& w, bool) { w.OnFilePrintSetup(); }},
        {&C::exit,
         "actionExit",
         QT_TR_NOOP("E&xit"),
         {.always = "Ctrl+Q", .standard = QKeySequence::Quit},
         QT_TR_NOOP("Quit the program; asks to save changes"),
         QT_TR_NOOP("Exit"),
         [](W& w, bool) { w.close(); }},
        // Edit.
        {&C::undo,
         "actionUndo",
         QT_TR_NOOP("&Undo"),
         {.always = "Ctrl+Z; Alt+Backspace", .standard = QKeySequence::Undo},
         QT_TR_NOOP("Undo the last change"),
         QT_TR_NOOP("Undo"),
         [](W& w, bool) { w.OnEditUndo(); }},
        {&C::redo,
         "actionRedo",
         QT_TR_NOOP("&Redo"),
         {.always = "Ctrl+Shift+Z", .standard = QKeySequence::Redo},
         QT_TR_NOOP("Redo the last change undone"),
         QT_TR_NOOP("Redo"),
         [](W& w, bool) { w.OnEditRedo(); }},
        {&C::cut,
         "actionCut",
         QT_TR_NOOP("Cu&t"),
         {.always = "Ctrl+X; Shift+Del", .standard = QKeySequence::Cut},
         QT_TR_NOOP("Cut the selection to the clipboard"),
         QT_TR_NOOP("Cut"),
         [](W& w, bool) { w.OnEditCut(); },
         {"edit-cut", ":/images/cut.png"}},
        {&C::copy,
         "actionCopy",
         QT_TR_NOOP("&Copy"),
         {.always = "Ctrl+C; Ctrl+Ins", .standard = QKeySequence::Copy},
         QT_TR_NOOP("Copy the selection to the clipboard"),
         QT_TR_NOOP("Copy"),
         [](W& w, bool) { w.OnEditCopy(); },
         {"edit-copy", ":/images/copy.png"}},
        {&C::paste,
         "actionPaste",
         QT_TR_NOOP("&Paste"),
         {.always = "Ctrl+V; Shift+Ins", .standard = QKeySequence::Paste},
         QT_TR_NOOP("Insert the clipboard's text"),
         QT_TR_NOOP("Paste"),
         [](W& w, bool) { w.OnEditPaste(); },
         {"edit-paste", ":/images/paste.png"}},
        //: Edit menu: the dialog of family, goals and vendors.
        {&C::setup,
         "actionSetup",
         QT_TR_NOOP("&Setup..."),
         {},
         QT_TR_NOOP("Show the Setup dialog"),
         QT_TR_NOOP("Setup Dialog"),
         [](W& w, bool) { w.OnEditSetup(); }},
        //: Edit menu: how amounts of money are shown.
        {&C::preferences,
         "actionPreferences",
         QT_TR_NOOP("Pr&eferences..."),
         {},
         QT_TR_NOOP("Choose how amounts of money are shown"),
         QT_TR_NOOP("Preferences"),
         [](W& w, bool) { w.OnEditPreferences(); }},
        //: Edit menu: narrows the catalog tree to the names containing a text.
        {&C::findFoodstuff,
         "actionFindFoodstuff",
         QT_TR_NOOP("&Find Foodstuff"),
         {.inPantry = "Ctrl+K"},
         QT_TR_NOOP("Show only the aisles and foodstuffs whose names contain a text"),
         nullptr,
         [](W& w, bool) { w.OnCatalogCommand(&PantryWindow::OnFindFoodstuff); }},
        // View.
        {&C::toolbar,
         "actionToolbar",
         QT_TR_NOOP("&Toolbar"),
         {},
         QT_TR_NOOP("Show or hide the toolbar"),
         QT_TR_NOOP("Toggle ToolBar"),
         [](W& w, bool bOn) { w.OnViewToolbar(bOn); },
         {},
         true},
        {&C::statusBar,
         "actionStatusBar",
         QT_TR_NOOP("Status &Bar"),
         {},
         QT_TR_NOOP("Show or hide the status bar"),
         QT_TR_NOOP("Toggle StatusBar"),
         [](W& w, bool bOn) { w.OnViewStatusBar(bOn); },
         {},
         true},
        //: View menu: moves the divider between the catalog and the detail form.
        {&C::split,
         "actionSplit",
         QT_TR_NOOP("Spl&it"),
         {},
         QT_TR_NOOP("Move the divider between the catalog and the detail form"),
         QT_TR_NOOP("Split"),
         [](W& w, bool) { w.OnViewSplit(); }},
        //: View menu: the Summary report window.
        {&C::viewSummary,
         "actionViewSummary",
         QT_TR_NOOP("&Summary"),
         {.always = "Ctrl+Y"},
         QT_TR_NOOP("Show the Summary view."),
         nullptr,
         [](W& w, bool) { w.OnViewReport(ReportWindowKind::Summary); },
         {},
         true},
        {&C::viewShoppingList,
         "actionViewShoppingList",
         QT_TR_NOOP("Shopping &List"),
         {.always = "Ctrl+L"},
         QT_TR_NOOP("Show the shopping list report."),
         nullptr,
         [](W& w, bool) { w.OnViewReport(ReportWindowKind::ShoppingList); },
         {},
         true},
        {&C::viewPantryList,
         "actionViewPantryList",
         QT_TR_NOOP("&Pantry List"),
         {.always = "Ctrl+I"},
         QT_TR_NOOP("Show the Inventory view."),
         nullptr,
         [](W& w, bool) { w.OnViewReport(ReportWindowKind::PantryList); },
         {},
         true},
        //: View menu: the report of what to use first.
        {&C::viewRotation,
         "actionViewRotation",
         QT_TR_NOOP("&Rotation"),
         {.always = "Ctrl+T"},
         QT_TR_NOOP("Show the Rotation view."),
         nullptr,
         [](W& w, bool) { w.OnViewReport(ReportWindowKind::Rotation); },
         {},
         true},
        {&C::viewForecast,
         "actionViewForecast",
         QT_TR_NOOP("Spoilage &Forecast"),
         {.always = "Ctrl+F"},
         QT_TR_NOOP("Show what would spoil before it is eaten."),
         nullptr,
         [](W& w, bool) { w.OnViewReport(ReportWindowKind::Forecast); },
         {},
         true},
        //: View menu: the report of how complete the storage is.
        {&C::viewProgress,
         "actionViewProgress",
         QT_TR_NOOP("Pr&ogress"),
         {.always = "Ctrl+G"},
         QT_TR_NOOP("Show how complete the storage is, aisle by aisle."),
         nullptr,
         [](W& w, bool) { w.OnViewReport(ReportWindowKind::Progress); },
         {},
         true},
        //: View menu: what to buy on this trip within its budget.
        {&C::viewShoppingTrip,
         "actionViewShoppingTrip",
         QT_TR_NOOP("Shoppin&g Trip"),
         {.always = "Ctrl+J"},
         QT_TR_NOOP("Show what to buy on this trip within its budget."),
         nullptr,
         [](W& w, bool) { w.OnViewReport(ReportWindowKind::ShoppingTrip); },
         {},
         true},
        //: View menu: what was bought, eaten and thrown away.
        {&C::viewHistory,
         "actionViewHistory",
         QT_TR_NOOP("&History"),
         {.always = "Ctrl+H"},
         QT_TR_NOOP("Show what was bought, used and thrown away."),
         nullptr,
         [](W& w, bool) { w.OnViewReport(ReportWindowKind::History); },
         {},
         true},
        // Supermarket.
        {&C::showSurvival,
         "actionShowSurvival",
         QT_TR_NOOP("Show &Survival"),
         {},
         QT_TR_NOOP("Includes Survival items in lists and reports."),
         nullptr,
         [](W& w, bool) { w.OnShowPriority(&PlanDocument::OnShowSurvival); },
         {},
         true},
        {&C::showStandard,
         "actionShowStandard",
         QT_TR_NOOP("Show S&tandard"),
         {},
         QT_TR_NOOP("Includes Standard items in lists and reports."),
         nullptr,
         [](W& w, bool) { w.OnShowPriority(&PlanDocument::OnShowStandard); },
         {},
         true},
        {&C::showLuxury,
         "actionShowLuxury",
         QT_TR_NOOP("Show &Luxury"),
         {},
         QT_TR_NOOP("Includes Luxury items in lists and reports."),
         nullptr,
         [](W& w, bool) { w.OnShowPriority(&PlanDocument::OnShowLuxury); },
         {},
         true},
        {&C::newAisle,
         "actionNewAisle",
         QT_TR_NOOP("New &Aisle"),
         {},
         QT_TR_NOOP("Creates a new Aisle in the Supermarket."),
         nullptr,
         [](W& w, bool) { w.OnCatalogCommand(&PantryWindow::OnNewAisle); }},
        {&C::deleteAisle,
         "actionDeleteAisle",
         QT_TR_NOOP("Delete Aisle"),
         {},
         QT_TR_NOOP("Removes the selected Aisle from the Supermarket."),
         nullptr,
         [](W& w, bool) { w.OnCatalogCommand(&PantryWindow::OnDeleteAisle); }},
        {&C::expandAll,
         "actionExpandAll",
         QT_TR_NOOP("&Expand All Aisles"),
         {},
         QT_TR_NOOP("Expands all Aisles in the Supermarket."),
         nullptr,
         [](W& w, bool) { w.OnCatalogCommand(&PantryWindow::OnExpandAll); }},
        {&C::collapseAll,
         "actionCollapseAll",
         QT_TR_NOOP("&Collapse All Aisles"),
         {},
         QT_TR_NOOP("Collapse all Aisles in the Supermarket."),
         nullptr,
         [](W& w, bool) { w.OnCatalogCommand(&PantryWindow::OnCollapseAll); }},
        //: Supermarket menu: a new foodstuff in the catalog.
        {&C::newItem,
         "actionNewItem",
         QT_TR_NOOP("&New Item"),
         {.inPantry = "Ctrl+Ins"},
         QT_TR_NOOP("Creates a new Item in the Supermarket."),
         nullptr,
         [](W& w, bool) { w.OnCatalogCommand(&PantryWindow::OnNewItem); }},
        {&C::deleteItem,
         "actionDeleteItem",
         QT_TR_NOOP("&Delete Item"),
         {.inPantry = "Ctrl+Del"},
         QT_TR_NOOP("Removes the selected Item from the Supermarket."),
         nullptr,
         [](W& w, bool) { w.OnCatalogCommand(&PantryWindow::OnDeleteItem); }},
        // Window.
        //: Window menu: another window on the same plan.
        {&C::newWindow,
         "actionNewWindow",
         QT_TR_NOOP("&New Window"),
         {},
         QT_TR_NOOP("Open another window for the active pantry"),
         QT_TR_NOOP("New Window"),
         [](W& w, bool) { w.OnWindowNew(); }},
        {&C::cascade,
         "actionCascade",
         QT_TR_NOOP("&Cascade"),
         {},
         QT_TR_NOOP("Arrange the windows so they overlap"),
         QT_TR_NOOP("Cascade Windows"),
         [](W& w, bool) { w.m_mdi->cascadeSubWindows(); }},
        //: Window menu: arranges the windows side by side.
        {&C::tile,
         "actionTile",
         QT_TR_NOOP("&Tile"),
         {},
         QT_TR_NOOP("Arrange the windows side by side"),
         QT_TR_NOOP("Tile Windows"),
         [](W& w, bool) { w.m_mdi->tileSubWindows(); }},
        {&C::arrangeIcons,
         "actionArrangeIcons",
         QT_TR_NOOP("&Arrange Icons"),
         {},
         QT_TR_NOOP("Line up the minimized windows along the bottom"),
         QT_TR_NOOP("Arrange Icons"),
         [](W& w, bool) { w.OnArrangeIcons(); }},
        //: Window menu: the keyboard's way between the windows.
        {&C::nextWindow,
         "actionNextWindow",
         QT_TR_NOOP("Ne&xt Window"),
         {.always = "Ctrl+Tab; Ctrl+F6", .standard = QKeySequence::NextChild},
         QT_TR_NOOP("Activate the next window"),
         QT_TR_NOOP("Next Window"),
         [](W& w, bool) { w.m_mdi->activateNextSubWindow(); }},
        {&C::previousWindow,
         "actionPreviousWindow",
         QT_TR_NOOP("Pre&vious Window"),
         {.always = "Ctrl+Shift+Tab; Ctrl+Shift+F6", .standard = QKeySequence::PreviousChild},
         QT_TR_NOOP("Activate the previous window"),
         QT_TR_NOOP("Previous Window"),
         [](W& w, bool) { w.m_mdi->activatePreviousSubWindow(); }},
        //: Window menu: closes the active window as its close box does.
        {&C::closeWindow,
         "actionCloseWindow",
         QT_TR_NOOP("C&lose Window"),
         {.always = "Ctrl+F4; Ctrl+W", .standard = QKeySequence::Close},
         QT_TR_NOOP("Close the active window; a pantry window closes its plan"),
         QT_TR_NOOP("Close Window"),
         [](W& w, bool) { w.OnWindowClose(); }},
        // F6 and Shift+F6 move the focus between the catalog and the detail form.
        {&C::nextPane,
         "actionNextPane",
         QT_TR_NOOP("Next Pane"),
         {.always = "F6; Shift+F6"},
         QT_TR_NOOP("Move to the next pane"),
         QT_TR_NOOP("Next Pane"),
         [](W& w, bool) { w.OnNextPane(); }},
        // Help.
        {&C::about,
         "actionAbout",
         QT_TR_NOOP("&About Provisio"),
         {},
         QT_TR_NOOP("Show the program's version and notices"),
         QT_TR_NOOP("About"),
         [](W& w, bool) { w.OnAppAbout(); }},
        //: Help menu: the program's manual, shown in a window of its own.
        {&C::handbook,
         "actionHandbook",
         QT_TR_NOOP("Provisio &Handbook"),
         {.always = "F1"},
         QT_TR_NOOP("Show the handbook: a tour, the reports, Undo, recovery and the command line"),
         QT_TR_NOOP("Handbook"),
         [](W& w, bool) { w.OnHelpHandbook(); }},
    };
    return rows;
}

void MainWindow::CreateActions()
{
    for (const CommandRow& row : CommandTable()) {
        auto* pAction = new QAction(tr(row.text), this);
        pAction->setObjectName(QString::fromLatin1(row.name));
        pAction->setStatusTip(tr(row.status));
        if (row.toolTip)
            pAction->setToolTip(tr(row.toolTip));
        if (row.icon.own)
            pAction->setIcon(ToolIcon(row.icon.theme, row.icon.own));
        pAction->setCheckable(row.bCheckable);
        const auto handler = row.handler;
        connect(pAction, &QAction::triggered, this, [this, handler](bool bChecked) { handler(*this, bChecked); });
        // Shortcuts work whichever menu bar is up.
        addAction(pAction);
        m_commands.*row.member = pAction;
    }
    ApplyShortcuts(false);
    m_commands.exit->setMenuRole(QAction::QuitRole);
    m_commands.about->setMenuRole(QAction::AboutRole);

    for (int i = 0; i < 4; ++i) {
        auto* pRecent = new QAction(this);
        pRecent->setObjectName(QStringLiteral("actionRecentFile%1").arg(i + 1));
        pRecent->setStatusTip(tr("Open this pantry"));
        connect(pRecent, &QAction::triggered, this, [this, i] {
            if (i < m_recentFiles.Files().size()) {
                const QString strPath = m_recentFiles.Files().at(i);  // the list changes while opening
                OpenDocumentFile(strPath);
            }
        });
        m_recentActions.append(pRecent);
    }
    //: File menu: stands where the recently used plans are listed while there are none.
    m_noRecent = new QAction(tr("Recent File"), this);
    m_noRecent->setEnabled(false);
    //: The Sort menu of a window that has no sort orders.
    m_plainSort = new QAction(tr("&Sort"), this);
    m_plainSort->setObjectName(QStringLiteral("actionPlainSort"));
}

void MainWindow::CreateMenus()
{
    const Commands& c = m_commands;
    auto AddRecent = [this](QMenu* pMenu) {
        pMenu->addAction(m_noRecent);
        pMenu->addActions(m_recentActions);
    };

    m_fileMenu = new QMenu(tr("&File"), this);
    m_fileMenu->setObjectName(QStringLiteral("menuFile"));
    m_fileMenu->addActions({c.newPlan, c.open, c.close, c.save, c.saveAs, c.exportReport});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({c.print, c.printPreview, c.printSetup});
    m_fileMenu->addSeparator();
    AddRecent(m_fileMenu);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(c.exit);

    m_fileMenuNoDoc = new QMenu(tr("&File"), this);
    m_fileMenuNoDoc->setObjectName(QStringLiteral("menuFileNoDocument"));
    m_fileMenuNoDoc->addActions({c.newPlan, c.open});
    m_fileMenuNoDoc->addSeparator();
    m_fileMenuNoDoc->addAction(c.printSetup);
    m_fileMenuNoDoc->addSeparator();
    AddRecent(m_fileMenuNoDoc);
    m_fileMenuNoDoc->addSeparator();
    m_fileMenuNoDoc->addAction(c.exit);

    m_editMenu = new QMenu(tr("&Edit"), this);
    m_editMenu->setObjectName(QStringLiteral("menuEdit"));
    m_editMenu->addActions({c.undo, c.redo});
    m_editMenu->addSeparator();
    m_editMenu->addActions({c.cut, c.copy, c.paste});
    m_editMenu->addSeparator();
    m_editMenu->addAction(c.findFoodstuff);
    m_editMenu->addSeparator();
    m_editMenu->addAction(c.setup);
    m_editMenu->addAction(c.preferences);

    m_viewMenu = new QMenu(tr("&View"), this);
    m_viewMenu->setObjectName(QStringLiteral("menuView"));
    m_viewMenu->addActions({c.toolbar, c.statusBar, c.split});
    m_viewMenu->addSeparator();
    m_viewMenu->addActions(
        {c.viewSummary, c.viewShoppingList, c.viewPantryList, c.viewRotation, c.viewForecast, c.viewProgress});
    m_viewMenu->addAction(c.viewShoppingTrip);
    m_viewMenu->addAction(c.viewHistory);

    m_viewMenuNoDoc = new QMenu(tr("&View"), this);
    m_viewMenuNoDoc->setObjectName(QStringLiteral("menuViewNoDocument"));
    m_viewMenuNoDoc->addActions({c.toolbar, c.statusBar, c.split});

    m_marketMenu = new QMenu(tr("Super&market"), this);
    m_marketMenu->setObjectName(QStringLiteral("menuSupermarket"));
    m_marketMenu->addActions({c.showSurvival, c.showStandard, c.showLuxury});
    m_marketMenu->addSeparator();
    m_marketMenu->addActions({c.newAisle, c.deleteAisle, c.expandAll, c.collapseAll});
    m_marketMenu->addSeparator();
    m_marketMenu->addActions({c.newItem, c.deleteItem});

    m_windowMenu = new QMenu(tr("&Window"), this);
    m_windowMenu->setObjectName(QStringLiteral("menuWindow"));
    m_windowMenu->addActions({c.newWindow, c.cascade, c.tile, c.arrangeIcons});
    m_windowMenu->addSeparator();
    m_windowMenu->addActions({c.nextWindow, c.previousWindow, c.closeWindow});
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::UpdateWindowMenu);

    m_helpMenu = new QMenu(tr("&Help"), this);
    m_helpMenu->setObjectName(QStringLiteral("menuHelp"));
    m_helpMenu->addAction(c.handbook);
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(c.about);

    for (QMenu* pMenu :
         {m_fileMenu, m_fileMenuNoDoc, m_editMenu, m_viewMenu, m_viewMenuNoDoc, m_marketMenu, m_windowMenu, m_helpMenu})
        connect(pMenu, &QMenu::aboutToShow, this, &MainWindow::UpdateCommandStates);

    RebuildMenuBar(MenuBarKind::NoDocument, nullptr);
}

void MainWindow::RebuildMenuBar(MenuBarKind kind, DocumentWindow* pFrame)
{
    QMenu* pSortMenu = pFrame ? pFrame->GetSortMenu() : nullptr;
    if (kind == m_barKind && pFrame == m_barFrame && pSortMenu == m_barSortMenu && !menuBar()->actions().isEmpty())
        return;
    m_barKind = kind;
    m_barFrame = pFrame;
    m_barSortMenu = pSortMenu;
    QMenuBar* pBar = menuBar();
    pBar->clear();
    if (kind == MenuBarKind::NoDocument) {
        pBar->addMenu(m_fileMenuNoDoc);
        pBar->addMenu(m_viewMenuNoDoc);
        pBar->addMenu(m_helpMenu);
    } else {
        pBar->addMenu(m_fileMenu);
        pBar->addMenu(m_editMenu);
        pBar->addMenu(m_viewMenu);
        pBar->addMenu(m_marketMenu);
        if (pSortMenu) {
            pBar->addMenu(pSortMenu);
            connect(pSortMenu, &QMenu::aboutToShow, this, &MainWindow::UpdateCommandStates, Qt::UniqueConnection);
        } else {
            pBar->addAction(m_plainSort);
        }
        pBar->addMenu(m_windowMenu);
        pBar->addMenu(m_helpMenu);
    }
    ApplyShortcuts(kind == MenuBarKind::Pantry);
}

void MainWindow::ApplyShortcuts(bool bPantry)
{
    // A key two enabled commands share would trigger neither: each key goes to one
    // command, the pantry window's own first, then the program's, then the desktop's.
    const std::vector<CommandRow>& table = CommandTable();
    std::vector<QList<QKeySequence>> keys(table.size());
    QSet<QKeySequence> taken;
    const auto Claim = [&taken](QList<QKeySequence>& owned, const QList<QKeySequence>& wanted) {
        for (const QKeySequence& key : wanted)
            if (!taken.contains(key)) {
                taken.insert(key);
                owned.append(key);
            }
    };
    for (std::size_t i = 0; bPantry && i < table.size(); ++i)
        Claim(keys[i], KeysOf(table[i].keys.inPantry));
    for (std::size_t i = 0; i < table.size(); ++i)
        Claim(keys[i], KeysOf(table[i].keys.always));
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].keys.standard != QKeySequence::UnknownKey)
            Claim(keys[i], QKeySequence::keyBindings(table[i].keys.standard));
    for (std::size_t i = 0; i < table.size(); ++i)
        (m_commands.*table[i].member)->setShortcuts(keys[i]);
}

void MainWindow::CreateToolBar()
{
    const Commands& c = m_commands;
    m_toolBar = new QToolBar(tr("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->addActions({c.newPlan, c.open, c.save, c.exportReport});
    m_toolBar->addSeparator();
    m_toolBar->addActions({c.cut, c.copy, c.paste});
    m_toolBar->addSeparator();
    m_toolBar->addAction(c.print);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    setDockOptions(dockOptions() | QMainWindow::AllowNestedDocks);
}

void MainWindow::CreateStatusBar()
{
    QStatusBar* pBar = statusBar();
    pBar->setObjectName(QStringLiteral("statusBar"));
    m_sortPane = new QLabel(QStringLiteral(" "), pBar);
    m_sortPane->setObjectName(QStringLiteral("sortIndicator"));
    m_sortPane->setFixedWidth(300);
    m_sortPane->setFrameShape(QFrame::StyledPanel);
    m_sortPane->setFrameShadow(QFrame::Sunken);
    m_sortPane->setContentsMargins(4, 0, 4, 0);
    pBar->addPermanentWidget(m_sortPane);
}

QPrinter& MainWindow::GetPrinter()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Until the person sets margins in Page Setup.
        ReportPrinter::SetDefaultMargins(*m_printer);
    }
    return *m_printer;
}

void MainWindow::SetReportWindowMaker(ReportWindowMaker maker)
{
    m_reportMaker = std::move(maker);
    UpdateCommandStates();
}

// ---- Active window and command states.

DocumentWindow* MainWindow::GetActiveFrame() const
{
    if (!m_mdi)
        return nullptr;
    auto* pFrame = qobject_cast<DocumentWindow*>(m_mdi->currentSubWindow());
    return pFrame && pFrame->GetDocument() ? pFrame : nullptr;
}

PantryWindow* MainWindow::GetActivePantryFrame() const
{
    return qobject_cast<PantryWindow*>(GetActiveFrame());
}

void MainWindow::UpdateCommandStates()
{
    if (m_inUpdate || !m_mdi)
        return;
    m_inUpdate = true;
    DocumentWindow* pFrame = GetActiveFrame();
    PantryWindow* pChild = qobject_cast<PantryWindow*>(pFrame);
    PlanDocument* pDoc = pFrame ? pFrame->GetDocument() : nullptr;
    RebuildMenuBar(!pFrame ? MenuBarKind::NoDocument : (pChild ? MenuBarKind::Pantry : MenuBarKind::Report), pFrame);

    const Commands& c = m_commands;
    for (QAction* pAction : {c.close, c.save, c.saveAs, c.setup, c.newWindow})
        pAction->setEnabled(pDoc != nullptr);
    c.exportReport->setEnabled(pFrame && pFrame->CanExport());
    c.print->setEnabled(pFrame && pFrame->CanPrint());
    c.printPreview->setEnabled(pFrame && pFrame->CanPrint());
    UpdateUndoRedo(pDoc);
    const QLineEdit* pBox = ActiveTextBox();
    const QMimeData* pClipboard = QGuiApplication::clipboard()->mimeData();
    c.cut->setEnabled(pBox && pBox->hasSelectedText() && !pBox->isReadOnly() && pBox->echoMode() == QLineEdit::Normal);
    c.copy->setEnabled(pBox ? pBox->hasSelectedText() && pBox->echoMode() == QLineEdit::Normal
                            : pFrame && pFrame->CanCopy());
    c.paste->setEnabled(pBox && !pBox->isReadOnly() && pClipboard && pClipboard->hasText());
    c.split->setEnabled(pChild != nullptr && !pChild->IsSplitting());
    c.nextPane->setEnabled(pChild != nullptr);
    c.findFoodstuff->setEnabled(pChild != nullptr);
    c.toolbar->setChecked(!m_toolBar->isHidden());
    c.statusBar->setChecked(!statusBar()->isHidden());

    const std::pair<QAction*, ReportWindowKind> reports[] = {
        {c.viewSummary, ReportWindowKind::Summary},           {c.viewShoppingList, ReportWindowKind::ShoppingList},
        {c.viewPantryList, ReportWindowKind::PantryList},     {c.viewRotation, ReportWindowKind::Rotation},
        {c.viewForecast, ReportWindowKind::Forecast},         {c.viewProgress, ReportWindowKind::Progress},
        {c.viewShoppingTrip, ReportWindowKind::ShoppingTrip}, {c.viewHistory, ReportWindowKind::History},
    };
    for (const auto& [pAction, kind] : reports) {
        const bool bOpen = pDoc && pDoc->GetReportWindow(kind) != nullptr;
        pAction->setEnabled(pDoc && (m_reportMaker || bOpen));
        pAction->setChecked(bOpen);
    }
    const std::int32_t nMask = pDoc ? pDoc->GetShownPriorities() : 0;
    const std::pair<QAction*, std::int32_t> shows[] = {
        {c.showSurvival, Foodstuff::PRIORITY_SURVIVAL},
        {c.showStandard, Foodstuff::PRIORITY_STANDARD},
        {c.showLuxury, Foodstuff::PRIORITY_LUXURY},
    };
    for (const auto& [pAction, nBit] : shows) {
        pAction->setEnabled(pDoc != nullptr);
        pAction->setChecked((nMask & nBit) != 0);
    }
    for (QAction* pAction : {c.newAisle, c.expandAll, c.collapseAll})
        pAction->setEnabled(pChild != nullptr);
    c.deleteAisle->setEnabled(pChild && pChild->CanDeleteAisle());
    c.newItem->setEnabled(pChild && pChild->CanNewItem());
    c.deleteItem->setEnabled(pChild && pChild->CanDeleteItem());

    const bool bAnyWindow = !m_mdi->subWindowList().isEmpty();
    for (QAction* pAction : {c.cascade, c.tile, c.arrangeIcons, c.nextWindow, c.previousWindow, c.closeWindow})
        pAction->setEnabled(bAnyWindow);

    UpdateTitle();
    m_sortPane->setEnabled(pFrame != nullptr);
    m_sortPane->setText(pFrame ? pFrame->GetSortIndicator() : QStringLiteral(" "));

    UpdateRecentFileActions();
    ShowStartPageOrWindows();
    m_inUpdate = false;
}

void MainWindow::WatchLast(PlanDocument& doc)
{
    std::unique_ptr<DocumentView>& pWatcher = m_watchers[&doc];
    if (!pWatcher)
        pWatcher = std::make_unique<PlanWatcher>([this] { UpdateCommandStates(); });
    doc.RemoveView(pWatcher.get());
    doc.AddView(pWatcher.get());
}

void MainWindow::FollowFocusedTextBox(QWidget* pNow)
{
    // The menu bar takes the focus while its menus are worked with the keyboard, and
    // the box that had it is still the one Cut, Copy and Paste are for.
    if (!pNow || qobject_cast<QMenuBar*>(pNow) || qobject_cast<QMenu*>(pNow) ||
        (m_toolBar && m_toolBar->isAncestorOf(pNow)))
        return;
    if (m_followedTextBox)
        disconnect(m_followedTextBox, nullptr, this, nullptr);
    m_followedTextBox = nullptr;
    QLineEdit* pEdit = qobject_cast<QLineEdit*>(pNow);
    if (auto* pChoice = qobject_cast<QComboBox*>(pNow))
        pEdit = pChoice->lineEdit();  // null unless the choice can be typed into
    if (pEdit) {
        m_followedTextBox = pEdit;
        connect(pEdit, &QLineEdit::selectionChanged, this, &MainWindow::UpdateCommandStates);
    }
}

QLineEdit* MainWindow::ActiveTextBox() const
{
    auto* pBox = qobject_cast<QLineEdit*>(m_followedTextBox.data());
    const DocumentWindow* pFrame = GetActiveFrame();
    if (!pBox || !pFrame || !pFrame->isAncestorOf(pBox) || !pBox->isEnabled() || !pBox->isVisible())
        return nullptr;
    return pBox;
}

void MainWindow::UpdateUndoRedo(const PlanDocument* pDoc)
{
    // The texts name the step, and the status bar says what the command will do.
    // The core names steps in English; the person reads the name in their language.
    const std::string strUndo = pDoc ? pDoc->GetEditor().GetUndoName() : std::string();
    const std::string strRedo = pDoc ? pDoc->GetEditor().GetRedoName() : std::string();
    QAction* pUndo = m_commands.undo;
    QAction* pRedo = m_commands.redo;
    pUndo->setEnabled(pDoc && pDoc->GetEditor().CanUndo());
    pRedo->setEnabled(pDoc && pDoc->GetEditor().CanRedo());
    if (strUndo.empty()) {
        pUndo->setText(tr("&Undo"));
        pUndo->setStatusTip(tr("Undo the last change"));
    } else {
        const QString strName = AppTranslations::CoreText(strUndo);
        //: %1 names the change, e.g. "Cost".
        pUndo->setText(tr("&Undo %1").arg(strName));
        pUndo->setStatusTip(tr("Undo the last change: %1").arg(strName));
    }
    if (strRedo.empty()) {
        pRedo->setText(tr("&Redo"));
        pRedo->setStatusTip(tr("Redo the last change undone"));
    } else {
        const QString strName = AppTranslations::CoreText(strRedo);
        //: %1 names the change, e.g. "Cost".
        pRedo->setText(tr("&Redo %1").arg(strName));
        pRedo->setStatusTip(tr("Redo the last change undone: %1").arg(strName));
    }
}

void MainWindow::OnEditUndo()
{
    // A value typed into a box and not yet written is the newest change the person
    // sees: Undo takes it back first, and the plan's own steps after it.
    if (PlanDocument* pDoc = ActiveDocument(); pDoc && !pDoc->RevertPendingEdit())
        pDoc->GetEditor().Undo();
    UpdateCommandStates();
}

void MainWindow::OnEditRedo()
{
    if (PlanDocument* pDoc = ActiveDocument())
        pDoc->GetEditor().Redo();
    UpdateCommandStates();
}

QString MainWindow::WantedTitle() const
{
    const QString strProgram = QStringLiteral("Provisio");
    const DocumentWindow* pFrame = GetActiveFrame();
    if (!pFrame || pFrame->windowTitle().isEmpty())
        return strProgram;
    // The desktop adds the program's name to a title that does not end with it;
    // this one does, so the name appears once.
    return pFrame->windowTitle() + QStringLiteral(" \u2014 ") + strProgram;
}

QString MainWindow::GetShownTitle() const
{
    return windowHandle() ? windowHandle()->title() : WantedTitle();
}

void MainWindow::UpdateTitle()
{
    // The window area writes "Provisio - [name]" into this widget's title while a
    // document window is maximized and takes it back when it is restored; the title
    // the desktop shows is set here instead, the same whatever the window state.
    QWindow* pWindow = windowHandle();
    const QString strTitle = WantedTitle();
    if (pWindow && pWindow->title() != strTitle)
        pWindow->setTitle(strTitle);
}

void MainWindow::OnSubWindowActivated(QMdiSubWindow* pWindow)
{
    // The window area maximizes a window activated while the active one is
    // maximized, but forgets that when the active window closes: the one that takes
    // its place would come up restored at a small size.
    const bool bClosed =
        m_lastActive.isNull() || !m_mdi->subWindowList().contains(m_lastActive.data()) || m_lastActive->isHidden();
    if (pWindow && pWindow != m_lastActive && bClosed && m_lastActiveMaximized && !pWindow->isMaximized())
        pWindow->showMaximized();
    if (pWindow) {
        m_lastActive = pWindow;
        m_lastActiveMaximized = pWindow->isMaximized();
    }
    UpdateCommandStates();
}

void MainWindow::WatchWindowState(QMdiSubWindow* pWindow)
{
    // The window's own menu would claim Ctrl+F4 and Ctrl+W beside Close Window, and
    // a key two commands share triggers neither.
    if (QMenu* pSystemMenu = pWindow->systemMenu())
        for (QAction* pAction : pSystemMenu->actions())
            pAction->setShortcuts({});
    connect(pWindow, &QMdiSubWindow::windowStateChanged, this, [this, pWindow] {
        // Only while it is up and active: a window on its way out keeps what it had.
        if (pWindow == m_lastActive && pWindow->isVisible() && m_mdi && m_mdi->subWindowList().contains(pWindow))
            m_lastActiveMaximized = pWindow->isMaximized();
    });
}

void MainWindow::UpdateRecentFileActions()
{
    const QStringList& files = m_recentFiles.Files();
    m_noRecent->setVisible(files.isEmpty());
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction* pAction = m_recentActions[i];
        const bool bUsed = i < files.size();
        pAction->setVisible(bUsed);
        if (bUsed)
            pAction->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(Escaped(QDir::toNativeSeparators(files[i]))));
    }
    m_startPage->SetRecentFiles(files);
}

void MainWindow::UpdateWindowMenu()
{
    for (QAction* pAction : m_windowListActions)
        m_windowMenu->removeAction(pAction);
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    if (windows.isEmpty())
        return;
    m_windowListActions.append(m_windowMenu->addSeparator());
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* pWindow = windows[i];
        QAction* pAction =
            m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(Escaped(pWindow->windowTitle())));
        pAction->setCheckable(true);
        pAction->setChecked(pWindow == m_mdi->currentSubWindow());
        connect(pAction, &QAction::triggered, this, [this, pWindow = QPointer<QMdiSubWindow>(pWindow)] {
            if (pWindow)
                m_mdi->setActiveSubWindow(pWindow);
        });
        m_windowListActions.append(pAction);
    }
}

// ---- Documents.

void MainWindow::SetRecoveryManager(RecoveryManager* pRecovery)
{
    m_recovery = pRecovery;
    if (!m_recovery)
        return;
    connect(m_recovery, &RecoveryManager::ProtectionLost, this, [this](const QString& strReason) {
        statusBar()->showMessage(tr("Unsaved changes are not being protected: %1").arg(strReason));
    });
    for (auto& pDoc : m_documents)
        m_recovery->Watch(*pDoc);
}

std::unique_ptr<PlanDocument> MainWindow::MakeDocument()
{
    auto pDoc = std::make_unique<PlanDocument>();
    pDoc->SetPantryWindowActivator(this);
    pDoc->SetSetupRunner(this);
    pDoc->SetReportWindowFactory(this);
    return pDoc;
}

void MainWindow::AdoptDocument(std::unique_ptr<PlanDocument> pDoc)
{
    if (m_recovery)
        m_recovery->Watch(*pDoc);
    m_fileFollower->Follow(*pDoc);
    m_documents.push_back(std::move(pDoc));
    ShowStartPageOrWindows();
}

void MainWindow::OfferRecovery()
{
    if (!m_recovery)
        return;
    const QList<RecoveryManager::Orphan> orphans = m_recovery->FindOrphans();
    if (!orphans.isEmpty()) {
        if (m_beforeDocument)
            m_beforeDocument();
        QStringList lines;
        for (const RecoveryManager::Orphan& orphan : orphans) {
            const QString strPlan = orphan.strPlanPath.isEmpty() ? tr("%1 (never saved)").arg(orphan.strTitle)
                                                                 : QDir::toNativeSeparators(orphan.strPlanPath);
            QString strLine = tr("%1, changes of %2").arg(strPlan, WhenText(orphan.dtWritten));
            // Recovering such a plan and saving it would replace what is left of the file.
            if (const FileDamage damage =
                    orphan.strPlanPath.isEmpty() ? FileDamage() : PantryFile::Inspect(orphan.strPlanPath.toStdString());
                damage.IsDamaged())
                strLine += tr(" (the plan's file looks damaged: it %1)").arg(DamageText(damage));
            lines.append(strLine);
        }
        const QList<Prompts::RecoveryAnswer> answers = m_prompts.AskRecovery(this, lines);
        for (int i = 0; i < orphans.size() && i < answers.size(); ++i) {
            const RecoveryManager::Orphan& orphan = orphans[i];
            if (answers[i] == Prompts::RecoveryAnswer::Discard) {
                m_recovery->Discard(orphan);
                continue;
            }
            if (answers[i] != Prompts::RecoveryAnswer::Recover)
                continue;
            auto pDoc = MakeDocument();
            std::string strError;
            if (!pDoc->OnRecoverDocument(orphan.strFile.toStdString(), &strError)) {
                m_prompts.ShowError(this, QString::fromStdString(strError));
                continue;
            }
            if (pDoc->GetPathName().empty())
                pDoc->SetTitle(QStringLiteral("Provisio%1").arg(++m_untitled).toStdString());
            PlanDocument* pResult = pDoc.get();
            AdoptDocument(std::move(pDoc));
            m_recovery->Adopt(orphan, *pResult);
            CreatePantryWindow(*pResult);
        }
    }
    m_recovery->ReleaseOrphans();
    UpdateCommandStates();
}

PlanDocument* MainWindow::NewDocument()
{
    if (m_beforeDocument)
        m_beforeDocument();
    if (!m_templateProblem.isEmpty() &&
        !m_prompts.AskYesNo(this, tr("%1\nStart the new plan with an empty catalog?").arg(m_templateProblem), true))
        return nullptr;
    auto pDoc = MakeDocument();
    if (!pDoc->OnNewDocument(m_templateCatalog))
        return nullptr;
    pDoc->SetTitle(QStringLiteral("Provisio%1").arg(++m_untitled).toStdString());
    PlanDocument* pResult = pDoc.get();
    AdoptDocument(std::move(pDoc));
    CreatePantryWindow(*pResult);
    return pResult;
}

PlanDocument* MainWindow::OpenDocumentFile(const QString& strPath, bool bQuiet)
{
    const QFileInfo info(strPath);
    const QString strFull = info.absoluteFilePath();
    // A plan already open is brought forward rather than opened twice.
    for (const auto& pOpen : m_documents) {
        const QString strOpen = QString::fromStdString(pOpen->GetPathName());
        if (!strOpen.isEmpty() && QFileInfo(strOpen).absoluteFilePath() == strFull) {
            const QList<PantryWindow*> frames = GetPantryFrames(*pOpen);
            if (!frames.isEmpty())
                m_mdi->setActiveSubWindow(frames.first());
            m_recentFiles.Add(strFull);
            UpdateCommandStates();
            return pOpen.get();
        }
    }
    const bool bOpenElsewhere = m_recovery && m_recovery->IsOpenElsewhere(strFull);
    if (bOpenElsewhere && !m_prompts.AskOpenAnyway(this, QDir::toNativeSeparators(strFull)))
        return nullptr;
    if (m_beforeDocument)
        m_beforeDocument();
    auto pDoc = MakeDocument();
    std::string strError;
    if (!pDoc->OnOpenDocument(strFull.toStdString(), &strError)) {
        m_recentFiles.Remove(strPath);
        UpdateCommandStates();
        if (!bQuiet) {
            // The reason names the file.
            m_prompts.ShowError(
                this, strError.empty() ? tr("%1: cannot be opened").arg(strFull) : QString::fromStdString(strError));
        }
        return nullptr;
    }
    // What saves of this plan left when they were killed; a save of another running
    // copy may be under way, so only when none has the plan open.
    if (!bOpenElsewhere)
        FileSaver::RemoveLeftovers(strFull.toStdString());
    PlanDocument* pResult = pDoc.get();
    AdoptDocument(std::move(pDoc));
    m_recentFiles.Add(strFull);
    CreatePantryWindow(*pResult);
    // Said even when reopening quietly at start-up: one Save would make the loss permanent.
    WarnIfDamaged(*pResult);
    return pResult;
}

void MainWindow::WarnIfDamaged(const PlanDocument& doc)
{
    if (const FileDamage& damage = doc.GetFileDamage(); damage.IsDamaged())
        m_prompts.ShowError(
            this, tr("%1 looks damaged: it %2.\nWhat could be read is shown; the rest of the plan may "
                     "be missing. Save will ask before replacing the file.")
                      .arg(QDir::toNativeSeparators(QString::fromStdString(doc.GetPathName())), DamageText(damage)));
}

bool MainWindow::SaveDocument(PlanDocument& doc)
{
    if (!CommitPendingEdits())
        return false;
    if (doc.GetPathName().empty())
        return SaveDocumentAs(doc);
    const QString strPath = QString::fromStdString(doc.GetPathName());
    if (doc.GetFileDamage().IsDamaged()) {
        switch (
            m_prompts.AskReplaceDamagedFile(this, QDir::toNativeSeparators(strPath), DamageText(doc.GetFileDamage()))) {
        case Prompts::ChangedFileAnswer::Overwrite: break;
        case Prompts::ChangedFileAnswer::SaveAs: return SaveDocumentAs(doc);
        case Prompts::ChangedFileAnswer::Cancel: return false;
        }
    }
    if (doc.HasFileChangedOnDisk()) {
        switch (m_prompts.AskOverwriteChangedFile(this, QDir::toNativeSeparators(strPath))) {
        case Prompts::ChangedFileAnswer::Overwrite: break;
        case Prompts::ChangedFileAnswer::SaveAs: return SaveDocumentAs(doc);
        case Prompts::ChangedFileAnswer::Cancel: return false;
        }
    }
    return DoSave(doc, strPath);
}

bool MainWindow::SaveDocumentAs(PlanDocument& doc)
{
    if (!CommitPendingEdits())
        return false;
    QString strProposed = QString::fromStdString(doc.GetPathName());
    if (strProposed.isEmpty())
        strProposed = QString::fromStdString(doc.GetTitle()) + QStringLiteral(".pvo");
    QString strPath = m_prompts.GetSaveFileName(this, strProposed, PvoFilter());
    if (strPath.isEmpty())
        return false;
    if (QFileInfo(strPath).suffix().isEmpty())
        strPath += QStringLiteral(".pvo");
    return DoSave(doc, strPath);
}

bool MainWindow::DoSave(PlanDocument& doc, const QString& strPath)
{
    const QString strFull = QFileInfo(strPath).absoluteFilePath();
    std::string strError;
    if (!doc.OnSaveDocument(strFull.toStdString(), &strError)) {
        m_prompts.ShowError(
            this, strError.empty() ? tr("%1: cannot be written").arg(strFull) : QString::fromStdString(strError));
        UpdateCommandStates();
        return false;
    }
    if (m_recovery)
        m_recovery->OnSaved(doc);
    m_fileFollower->OnSaved(doc);
    m_recentFiles.Add(strFull);
    RetitleWindows(doc);
    UpdateCommandStates();
    return true;
}

bool MainWindow::CommitPendingEdits()
{
    for (const auto& pDoc : m_documents)
        if (!pDoc->CommitPendingEdits())
            return false;
    return true;
}

bool MainWindow::CloseDocument(PlanDocument& doc)
{
    // A value still in a box is a change like any other: it is written before the
    // plan is asked whether it was modified.
    if (!CommitPendingEdits())
        return false;
    if (doc.IsModified()) {
        switch (m_prompts.AskSaveChanges(this, QString::fromStdString(doc.GetTitle()))) {
        case Prompts::SaveAnswer::Save:
            if (!SaveDocument(doc))
                return false;
            break;
        case Prompts::SaveAnswer::Discard: break;
        case Prompts::SaveAnswer::Cancel: return false;
        }
    }
    RememberOpenReports(doc);
    DestroyDocument(doc);
    return true;
}

void MainWindow::DestroyDocument(PlanDocument& doc)
{
    if (auto it = m_watchers.find(&doc); it != m_watchers.end()) {
        doc.RemoveView(it->second.get());
        m_watchers.erase(it);
    }
    for (ReportWindowKind kind : kAllReportWindowKinds)
        if (ReportWindow* pReport = doc.GetReportWindow(kind))
            pReport->Close();
    for (QMdiSubWindow* pWindow : m_mdi->subWindowList()) {
        auto* pFrame = qobject_cast<DocumentWindow*>(pWindow);
        if (!pFrame || pFrame->GetDocument() != &doc)
            continue;
        if (auto* pChild = qobject_cast<PantryWindow*>(pFrame))
            pChild->DetachDocument();
        m_mdi->removeSubWindow(pFrame);
        pFrame->hide();
        pFrame->deleteLater();
    }
    if (m_recovery)
        m_recovery->Forget(doc);
    m_fileFollower->Forget(doc);
    std::erase_if(m_documents, [&doc](const std::unique_ptr<PlanDocument>& p) { return p.get() == &doc; });
    UpdateCommandStates();
}

// ---- Windows.

QList<PantryWindow*> MainWindow::GetPantryFrames(const PlanDocument& doc) const
{
    QList<PantryWindow*> frames;
    for (QMdiSubWindow* pWindow : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (auto* pChild = qobject_cast<PantryWindow*>(pWindow); pChild && pChild->GetDocument() == &doc)
            frames.append(pChild);
    return frames;
}

PantryWindow* MainWindow::CreatePantryWindow(PlanDocument& doc)
{
    auto* pFrame = new PantryWindow(*this, doc, m_prompts);
    m_fileFollower->ConnectBar(*pFrame);
    WatchLast(doc);
    m_mdi->addSubWindow(pFrame);
    WatchWindowState(pFrame);
    RetitleWindows(doc);
    pFrame->show();
    m_mdi->setActiveSubWindow(pFrame);
    UpdateCommandStates();
    return pFrame;
}

void MainWindow::AddDocumentWindow(DocumentWindow* pFrame)
{
    // A report window closed by its close box leaves its View command unchecked.
    connect(pFrame, &QObject::destroyed, this, &MainWindow::UpdateCommandStates);
    m_mdi->addSubWindow(pFrame);
    WatchWindowState(pFrame);
}

void MainWindow::RetitleWindows(const PlanDocument& doc)
{
    const QString strTitle = QString::fromStdString(doc.GetTitle());
    const QList<PantryWindow*> frames = GetPantryFrames(doc);
    for (int i = 0; i < frames.size(); ++i)
        frames[i]->setWindowTitle(frames.size() == 1 ? strTitle : QStringLiteral("%1:%2").arg(strTitle).arg(i + 1));
}

void MainWindow::ActivatePantryWindows(PlanDocument& doc)
{
    for (DocumentView* pView : doc.GetViews()) {
        auto* pForm = dynamic_cast<FoodstuffForm*>(pView);
        if (!pForm)
            continue;
        for (QWidget* p = pForm->parentWidget(); p; p = p->parentWidget()) {
            if (auto* pFrame = qobject_cast<PantryWindow*>(p)) {
                m_mdi->setActiveSubWindow(pFrame);
                break;
            }
        }
    }
}

bool MainWindow::RunSetup(PlanDocument& doc)
{
    if (!m_setupMaker)
        return false;
    std::unique_ptr<QDialog> pDialog(m_setupMaker(doc, this));
    return pDialog && m_prompts.RunModal(*pDialog) == QDialog::Accepted;
}

ReportWindow* MainWindow::OpenReportWindow(PlanDocument& doc, ReportWindowKind kind, const std::string& strTitle)
{
    if (!m_reportMaker)
        return nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReportWindow* pWindow = m_reportMaker(*this, doc, kind, strTitle);
    QApplication::restoreOverrideCursor();
    return pWindow;
}

// ---- Commands.

void MainWindow::OnFileOpen()
{
    const QString strPath = m_prompts.GetOpenFileName(this, PvoFilter());
    if (!strPath.isEmpty())
        OpenDocumentFile(strPath);
}

void MainWindow::OnFileClose()
{
    if (PlanDocument* pDoc = ActiveDocument())
        CloseDocument(*pDoc);
}

void MainWindow::OnFileSave()
{
    if (PlanDocument* pDoc = ActiveDocument())
        SaveDocument(*pDoc);
}

void MainWindow::OnFileSaveAs()
{
    if (PlanDocument* pDoc = ActiveDocument())
        SaveDocumentAs(*pDoc);
}

void MainWindow::OnFileExport()
{
    if (DocumentWindow* pFrame = GetActiveFrame(); pFrame && CommitPendingEdits())
        pFrame->OnFileExport();
}

void MainWindow::OnFilePrint()
{
    if (DocumentWindow* pFrame = GetActiveFrame(); pFrame && CommitPendingEdits())
        pFrame->OnFilePrint();
}

void MainWindow::OnFilePrintPreview()
{
    if (DocumentWindow* pFrame = GetActiveFrame(); pFrame && CommitPendingEdits())
        pFrame->OnFilePrintPreview();
}

void MainWindow::OnEditCut()
{
    if (QLineEdit* pBox = ActiveTextBox())
        pBox->cut();
    UpdateCommandStates();
}

void MainWindow::OnEditCopy()
{
    if (QLineEdit* pBox = ActiveTextBox())
        pBox->copy();
    else if (DocumentWindow* pFrame = GetActiveFrame())
        pFrame->OnEditCopy();
}

void MainWindow::OnEditPaste()
{
    if (QLineEdit* pBox = ActiveTextBox())
        pBox->paste();
    UpdateCommandStates();
}

void MainWindow::OnEditSetup()
{
    if (PlanDocument* pDoc = ActiveDocument(); pDoc && CommitPendingEdits())
        pDoc->OnSetup();
    UpdateCommandStates();
}

void MainWindow::OnEditPreferences()
{
    PreferencesDialog dlg(this);
    if (m_prompts.RunModal(dlg) != QDialog::Accepted)
        return;
    // What the windows show already is shown again with the new currency.
    for (FoodstuffForm* pForm : findChildren<FoodstuffForm*>())
        pForm->Refresh();
    for (QWidget* pWidget : findChildren<QWidget*>())
        pWidget->update();
}

void MainWindow::OnViewToolbar(bool bOn)
{
    m_toolBar->setVisible(bOn);
}

void MainWindow::OnViewStatusBar(bool bOn)
{
    statusBar()->setVisible(bOn);
    UpdateCommandStates();
}

void MainWindow::OnViewSplit()
{
    if (PantryWindow* pFrame = GetActivePantryFrame())
        pFrame->OnSplit();
}

void MainWindow::OnViewReport(ReportWindowKind kind)
{
    if (PlanDocument* pDoc = ActiveDocument(); pDoc && CommitPendingEdits())
        pDoc->ToggleReportWindow(kind);
    UpdateCommandStates();
}

void MainWindow::OnShowPriority(void (PlanDocument::*pfnToggle)())
{
    if (PlanDocument* pDoc = ActiveDocument())
        (pDoc->*pfnToggle)();
    UpdateCommandStates();
}

void MainWindow::OnCatalogCommand(void (PantryWindow::*pfnCommand)())
{
    if (PantryWindow* pFrame = GetActivePantryFrame())
        (pFrame->*pfnCommand)();
    UpdateCommandStates();
}

void MainWindow::OnNextPane()
{
    if (PantryWindow* pFrame = GetActivePantryFrame())
        pFrame->OnNextPane();
}

void MainWindow::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&GetPrinter(), this);
    m_prompts.RunModal(dialog);
}

void MainWindow::OnWindowNew()
{
    if (PlanDocument* pDoc = ActiveDocument(); pDoc && CommitPendingEdits())
        CreatePantryWindow(*pDoc);
}

void MainWindow::OnWindowClose()
{
    // As the window's close box: a report window goes alone, a pantry window takes
    // its plan along after the usual question.
    if (QMdiSubWindow* pWindow = m_mdi->currentSubWindow())
        pWindow->close();
    UpdateCommandStates();
}

void MainWindow::OnArrangeIcons()
{
    // Minimized windows line up along the bottom edge, left to right.
    int x = 0;
    for (QMdiSubWindow* pWindow : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!pWindow->isMinimized())
            continue;
        const QSize size = pWindow->size();
        pWindow->move(x, m_mdi->viewport()->height() - size.height());
        x += size.width();
    }
}

void MainWindow::OnAppAbout()
{
    AboutDialog dialog(this);
    m_prompts.RunModal(dialog);
}

void MainWindow::OnHelpHandbook()
{
    // One window, kept beside the plan while the person reads and works.
    if (!m_handbook)
        m_handbook = new HandbookWindow(this);
    m_handbook->show();
    m_handbook->raise();
    m_handbook->activateWindow();
}

// ---- The start page and the window's place.

void MainWindow::SetExamplePlanPath(const QString& strPath)
{
    m_examplePath = strPath;
    m_startPage->SetExampleAvailable(!strPath.isEmpty());
}

PlanDocument* MainWindow::OpenExamplePlan()
{
    if (m_examplePath.isEmpty())
        return nullptr;
    if (m_beforeDocument)
        m_beforeDocument();
    auto pDoc = MakeDocument();
    std::string strError;
    if (!pDoc->OnOpenDocument(m_examplePath.toStdString(), &strError)) {
        m_prompts.ShowError(
            this, strError.empty() ? tr("%1: cannot be opened").arg(m_examplePath) : QString::fromStdString(strError));
        return nullptr;
    }
    // No file behind it: Save asks where to put the copy, and nothing follows the
    // installed file for outside changes.
    pDoc->SetPathName(std::string());
    pDoc->SetFileStamp(FileStamp());
    pDoc->SetTitle(QFileInfo(m_examplePath).completeBaseName().toStdString());
    PlanDocument* pResult = pDoc.get();
    AdoptDocument(std::move(pDoc));
    CreatePantryWindow(*pResult);
    return pResult;
}

bool MainWindow::IsStartPageShown() const
{
    return m_centre->currentWidget() == m_startPage;
}

void MainWindow::ShowStartPageOrWindows()
{
    const bool bStart = m_documents.empty();
    if (bStart == IsStartPageShown())
        return;
    const bool bHadFocus = m_centre->isAncestorOf(QApplication::focusWidget());
    m_centre->setCurrentWidget(bStart ? static_cast<QWidget*>(m_startPage) : m_mdi);
    // Closing the last plan leaves the keyboard on the page's first command.
    if (bStart && (bHadFocus || !QApplication::focusWidget()) && isActiveWindow())
        m_startPage->setFocus(Qt::OtherFocusReason);
}

void MainWindow::RestorePlacement()
{
    const WindowSettings::MainWindowPlacement placement = WindowSettings::GetMainWindowPlacement();
    QList<QRect> screens;
    for (const QScreen* pScreen : QGuiApplication::screens())
        screens.append(pScreen->availableGeometry());
    if (placement.normalGeometry.isNull()) {
        // Maximized at the first show; should the desktop not maximize it, or the
        // person restore it, it still has most of the screen.
        const QScreen* pScreen = QGuiApplication::primaryScreen();
        if (pScreen)
            setGeometry(FirstStartGeometry(pScreen->availableGeometry()));
        else
            resize(900, 640);
        m_showMaximizedFirst = true;
        return;
    }
    setGeometry(FitToScreens(placement.normalGeometry, screens));
    m_showMaximizedFirst = placement.maximized;
    if (!placement.barState.isEmpty())
        restoreState(placement.barState);
    statusBar()->setVisible(placement.statusBarShown);
}

void MainWindow::SavePlacement() const
{
    WindowSettings::MainWindowPlacement placement;
    placement.normalGeometry = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    placement.maximized = isMaximized();
    placement.statusBarShown = !statusBar()->isHidden();
    placement.barState = saveState();
    WindowSettings::SetMainWindowPlacement(placement);
}

void MainWindow::RememberOpenReports(const PlanDocument& doc) const
{
    if (doc.GetPathName().empty())
        return;
    // Front to back as the window area stacks them, so the front one opens last.
    std::vector<ReportWindowKind> reports;
    for (QMdiSubWindow* pWindow : m_mdi->subWindowList(QMdiArea::StackingOrder))
        for (ReportWindowKind kind : kAllReportWindowKinds)
            if (auto* pReport = dynamic_cast<QMdiSubWindow*>(doc.GetReportWindow(kind)); pReport == pWindow)
                reports.push_back(kind);
    WindowSettings::SetOpenReports(QFileInfo(QString::fromStdString(doc.GetPathName())).absoluteFilePath(), reports);
}

void MainWindow::ReopenReportWindows(PlanDocument& doc)
{
    if (doc.GetPathName().empty() || !m_reportMaker)
        return;
    const QString strPath = QFileInfo(QString::fromStdString(doc.GetPathName())).absoluteFilePath();
    for (ReportWindowKind kind : WindowSettings::OpenReports(strPath))
        if (!doc.GetReportWindow(kind))
            doc.ToggleReportWindow(kind);
    UpdateCommandStates();
}

// ---- Window events.

void MainWindow::showEvent(QShowEvent* pEvent)
{
    QMainWindow::showEvent(pEvent);
    UpdateTitle();
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (m_showMaximizedFirst)
            showMaximized();
    }
}

void MainWindow::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    // Every change of the widget's title reaches the desktop's title first.
    if (pEvent->type() == QEvent::WindowTitleChange && m_mdi) {
        UpdateTitle();
        // A window being restored is not yet active again when the title changes.
        QTimer::singleShot(0, this, &MainWindow::UpdateTitle);
    }
    // Coming back to the program is when a change made elsewhere matters, and the
    // one moment it is noticed even where no watcher could see it.
    if (pEvent->type() == QEvent::ActivationChange && isActiveWindow() && m_fileFollower)
        m_fileFollower->CheckAll();
}

void MainWindow::closeEvent(QCloseEvent* pEvent)
{
    while (!m_documents.empty()) {
        if (!CloseDocument(*m_documents.front())) {
            pEvent->ignore();
            return;
        }
    }
    SavePlacement();
    pEvent->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* pEvent)
{
    const QMimeData* pData = pEvent->mimeData();
    if (pData && pData->hasUrls())
        for (const QUrl& url : pData->urls())
            if (url.isLocalFile()) {
                pEvent->acceptProposedAction();
                return;
            }
}

void MainWindow::dropEvent(QDropEvent* pEvent)
{
    const QMimeData* pData = pEvent->mimeData();
    if (!pData)
        return;
    pEvent->acceptProposedAction();
    activateWindow();
    for (const QUrl& url : pData->urls())
        if (url.isLocalFile())
            OpenDocumentFile(url.toLocalFile());
}

}  // namespace provisio
