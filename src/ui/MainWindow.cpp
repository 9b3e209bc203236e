// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <cmath>
#include <utility>

#include "app/AboutDialog.h"
#include "app/RecentFileList.h"
#include "app/RecoveryManager.h"
#include "document/DocumentView.h"
#include "document/PlanDocument.h"
#include "document/WindowHooks.h"
#include "ui/CatalogTree.h"
#include "ui/FileIconEngine.h"
#include "ui/FoodstuffForm.h"
#include "ui/PantryWindow.h"
#include "ui/Prompts.h"
#include "ui/Resources.h"
#include "ui/reports/ReportPrinter.h"

namespace provisio {

namespace {

const QString kPvoFilter = QStringLiteral("PVO Files (*.pvo);;All Files (*)");

// A prompt "status text\ntool tip" gives the status bar the first part and the
// tool tip the second.
void SetPrompt(QAction* pAction, const QString& strPrompt)
{
    const qsizetype nBreak = strPrompt.indexOf(QLatin1Char('\n'));
    pAction->setStatusTip(nBreak < 0 ? strPrompt : strPrompt.left(nBreak));
    if (nBreak >= 0)
        pAction->setToolTip(strPrompt.mid(nBreak + 1));
}

QIcon ToolIcon(const char* pszTheme, const char* pszOwn)
{
    return QIcon::fromTheme(QString::fromLatin1(pszTheme), FileIconEngine::Small(pszOwn));
}

QString Escaped(QString strText)
{
    return strText.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "12/16/2026 10:05", as the recovery question names the time a state was kept.
QString WhenText(const Date& dt)
{
    if (!dt.IsValid())
        return QStringLiteral("an unknown time");
    const double dFraction = dt.Days() - std::floor(dt.Days());
    const int nMinutes = std::min(static_cast<int>(std::lround(dFraction * 24 * 60)), 24 * 60 - 1);
    return QStringLiteral("%1 %2:%3")
        .arg(QString::fromStdString(dt.Format()))
        .arg(nMinutes / 60)
        .arg(nMinutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

MainWindow::MainWindow(Prompts& prompts, RecentFileList& recentFiles, const Market& templateCatalog)
    : m_prompts(prompts)
    , m_recentFiles(recentFiles)
    , m_templateCatalog(templateCatalog)
{
    EnsureProvisioResources();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Provisio"));
    // The window shows the application's icon (ProvisioApp::SetUpApplication).
    setAcceptDrops(true);

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("windowArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainWindow::OnSubWindowActivated);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    resize(900, 640);

    connect(qApp, &QApplication::focusChanged, this, &MainWindow::UpdateCommandStates);
    // Command states also follow changes no signal reports (a selection inside a
    // text box, the clipboard): refreshed while the program is idle.
    auto* pIdle = new QTimer(this);
    pIdle->setInterval(300);
    connect(pIdle, &QTimer::timeout, this, &MainWindow::UpdateCommandStates);
    pIdle->start();
    UpdateCommandStates();
}

MainWindow::~MainWindow()
{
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

QAction* MainWindow::MakeAction(const char* pszName, const QString& strText, const QString& strPrompt)
{
    auto* pAction = new QAction(strText, this);
    pAction->setObjectName(QString::fromLatin1(pszName));
    SetPrompt(pAction, strPrompt);
    // Shortcuts work whichever menu bar is up.
    addAction(pAction);
    m_actions.insert(pAction->objectName(), pAction);
    return pAction;
}

QAction* MainWindow::GetAction(const QString& strName) const
{
    return m_actions.value(strName, nullptr);
}

PlanDocument* MainWindow::ActiveDocument() const
{
    DocumentWindow* pFrame = GetActiveFrame();
    return pFrame ? pFrame->GetDocument() : nullptr;
}

void MainWindow::CreateActions()
{
    // File.
    QAction* p = MakeAction("actionNew", QStringLiteral("&New\tCtrl+N"), QStringLiteral("Create a new pantry\nNew"));
    p->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    p->setIcon(ToolIcon("document-new", ":/images/new.png"));
    connect(p, &QAction::triggered, this, [this] { NewDocument(); });
    p = MakeAction("actionOpen", QStringLiteral("&Open...\tCtrl+O"), QStringLiteral("Open an existing pantry\nOpen"));
    p->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    p->setIcon(ToolIcon("document-open", ":/images/open.png"));
    connect(p, &QAction::triggered, this, &MainWindow::OnFileOpen);
    p = MakeAction("actionClose", QStringLiteral("&Close"), QStringLiteral("Close the active pantry\nClose"));
    connect(p, &QAction::triggered, this, &MainWindow::OnFileClose);
    p = MakeAction("actionSave", QStringLiteral("&Save\tCtrl+S"), QStringLiteral("Save the active pantry\nSave"));
    p->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    p->setIcon(ToolIcon("document-save", ":/images/save.png"));
    connect(p, &QAction::triggered, this, &MainWindow::OnFileSave);
    p = MakeAction("actionSaveAs", QStringLiteral("Save &As..."),
                   QStringLiteral("Save the active pantry under a new name\nSave As"));
    connect(p, &QAction::triggered, this, &MainWindow::OnFileSaveAs);
    p = MakeAction("actionExport", QStringLiteral("&Export"),
                   QStringLiteral("Export the report as a text file\nExport"));
    p->setIcon(ToolIcon("document-export", ":/images/export.png"));
    connect(p, &QAction::triggered, this, [this] {
        if (DocumentWindow* f = GetActiveFrame(); f && CommitPendingEdits())
            f->OnFileExport();
    });
    p = MakeAction("actionPrint", QStringLiteral("&Print...\tCtrl+P"), QStringLiteral("Print the report\nPrint"));
    p->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    p->setIcon(ToolIcon("document-print", ":/images/print.png"));
    connect(p, &QAction::triggered, this, [this] {
        if (DocumentWindow* f = GetActiveFrame(); f && CommitPendingEdits())
            f->OnFilePrint();
    });
    p = MakeAction("actionPrintPreview", QStringLiteral("Print Pre&view"),
                   QStringLiteral("Show the pages as they will print\nPrint Preview"));
    connect(p, &QAction::triggered, this, [this] {
        if (DocumentWindow* f = GetActiveFrame(); f && CommitPendingEdits())
            f->OnFilePrintPreview();
    });
    p = MakeAction("actionPrintSetup", QStringLiteral("P&rint Setup..."),
                   QStringLiteral("Choose the printer and its options\nPrint Setup"));
    connect(p, &QAction::triggered, this, &MainWindow::OnFilePrintSetup);
    p = MakeAction("actionExit", QStringLiteral("E&xit"),
                   QStringLiteral("Quit the program; asks to save changes\nExit"));
    p->setMenuRole(QAction::QuitRole);
    connect(p, &QAction::triggered, this, &QWidget::close);

    for (int i = 0; i < 4; ++i) {
        auto* pRecent = new QAction(this);
        pRecent->setObjectName(QStringLiteral("actionRecentFile%1").arg(i + 1));
        pRecent->setStatusTip(QStringLiteral("Open this pantry"));
        connect(pRecent, &QAction::triggered, this, [this, i] {
            if (i < m_recentFiles.Files().size()) {
                const QString strPath = m_recentFiles.Files().at(i);  // the list changes while opening
                OpenDocumentFile(strPath);
            }
        });
        m_recentActions.append(pRecent);
    }
    m_noRecent = new QAction(QStringLiteral("Recent File"), this);
    m_noRecent->setEnabled(false);

    // Edit.
    p = MakeAction("actionUndo", QStringLiteral("&Undo\tCtrl+Z"), QStringLiteral("Undo the last change\nUndo"));
    p->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    connect(p, &QAction::triggered, this, &MainWindow::OnEditUndo);
    p = MakeAction("actionRedo", QStringLiteral("&Redo\tCtrl+Shift+Z"),
                   QStringLiteral("Redo the last change undone\nRedo"));
    p->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    connect(p, &QAction::triggered, this, &MainWindow::OnEditRedo);
    p = MakeAction("actionCut", QStringLiteral("Cu&t\tCtrl+X"),
                   QStringLiteral("Cut the selection to the clipboard\nCut"));
    p->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    p->setIcon(ToolIcon("edit-cut", ":/images/cut.png"));
    connect(p, &QAction::triggered, this, [this] {
        if (PantryWindow* f = GetActivePantryFrame())
            f->GetFoodstuffForm()->OnEditCut();
    });
    p = MakeAction("actionCopy", QStringLiteral("&Copy\tCtrl+C"),
                   QStringLiteral("Copy the selection to the clipboard\nCopy"));
    p->setIcon(ToolIcon("edit-copy", ":/images/copy.png"));
    connect(p, &QAction::triggered, this, [this] {
        if (PantryWindow* f = GetActivePantryFrame())
            f->GetFoodstuffForm()->OnEditCopy();
    });
    p = MakeAction("actionPaste", QStringLiteral("&Paste\tCtrl+V"),
                   QStringLiteral("Insert the clipboard's text\nPaste"));
    p->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    p->setIcon(ToolIcon("edit-paste", ":/images/paste.png"));
    connect(p, &QAction::triggered, this, [this] {
        if (PantryWindow* f = GetActivePantryFrame())
            f->GetFoodstuffForm()->OnEditPaste();
    });
    p = MakeAction("actionSetup", QStringLiteral("&Setup..."), QStringLiteral("Show the Setup dialog\nSetup Dialog"));
    connect(p, &QAction::triggered, this, [this] {
        if (PlanDocument* d = ActiveDocument(); d && CommitPendingEdits())
            d->OnSetup();
        UpdateCommandStates();
    });

    // View.
    p = MakeAction("actionToolbar", QStringLiteral("&Toolbar"),
                   QStringLiteral("Show or hide the toolbar\nToggle ToolBar"));
    p->setCheckable(true);
    connect(p, &QAction::triggered, this, [this](bool bOn) { m_toolBar->setVisible(bOn); });
    p = MakeAction("actionStatusBar", QStringLiteral("Status &Bar"),
                   QStringLiteral("Show or hide the status bar\nToggle StatusBar"));
    p->setCheckable(true);
    connect(p, &QAction::triggered, this, [this](bool bOn) { statusBar()->setVisible(bOn); });
    p = MakeAction("actionSplit", QStringLiteral("S&plit"),
                   QStringLiteral("Move the divider between the catalog and the detail form\nSplit"));
    connect(p, &QAction::triggered, this, [this] {
        if (PantryWindow* f = GetActivePantryFrame())
            f->OnSplit();
    });
    // A command that acts on the active pantry (when there is one), after which the
    // checks and enabled states are brought up to date.
    auto MakeCommand = [this](const char* pszName, const char* pszText, const char* pszPrompt, auto run) {
        QAction* pAction = MakeAction(pszName, QString::fromLatin1(pszText), QString::fromLatin1(pszPrompt));
        connect(pAction, &QAction::triggered, this, [this, run] {
            run();
            UpdateCommandStates();
        });
        return pAction;
    };
    struct Report {
        const char* pszName;
        const char* pszText;
        const char* pszPrompt;
        Qt::Key key;
        ReportWindowKind kind;
    };
    const Report reports[] = {
        {"actionViewSummary", "&Summary", "Show the Summary view.", Qt::Key_Y, ReportWindowKind::Summary},
        {"actionViewShoppingList", "Shopping &List", "Show the shopping list report.", Qt::Key_L,
         ReportWindowKind::ShoppingList},
        {"actionViewPantryList", "&Pantry List", "Show the Inventory view.", Qt::Key_I, ReportWindowKind::PantryList},
        {"actionViewRotation", "&Rotation", "Show the Rotation view.", Qt::Key_T, ReportWindowKind::Rotation},
        {"actionViewForecast", "Spoilage &Forecast", "Show what would spoil before it is eaten.", Qt::Key_F,
         ReportWindowKind::Forecast},
        {"actionViewProgress", "&Progress", "Show how complete the storage is, aisle by aisle.", Qt::Key_G,
         ReportWindowKind::Progress},
    };
    for (const Report& r : reports) {
        const ReportWindowKind kind = r.kind;
        p = MakeCommand(r.pszName, r.pszText, r.pszPrompt, [this, kind] {
            if (PlanDocument* d = ActiveDocument(); d && CommitPendingEdits())
                d->ToggleReportWindow(kind);
        });
        p->setCheckable(true);
        p->setData(static_cast<int>(r.key));
    }

    // Supermarket.
    struct Show {
        const char* pszName;
        const char* pszText;
        const char* pszPrompt;
        void (PlanDocument::*pfn)();
    };
    const Show shows[] = {
        {"actionShowSurvival", "Show &Survival", "Includes Survival items in lists and reports.",
         &PlanDocument::OnShowSurvival},
        {"actionShowStandard", "Show S&tandard", "Includes Standard items in lists and reports.",
         &PlanDocument::OnShowStandard},
        {"actionShowLuxury", "Show &Luxury", "Includes Luxury items in lists and reports.",
         &PlanDocument::OnShowLuxury},
    };
    for (const Show& s : shows) {
        auto pfn = s.pfn;
        p = MakeCommand(s.pszName, s.pszText, s.pszPrompt, [this, pfn] {
            if (PlanDocument* d = ActiveDocument())
                (d->*pfn)();
        });
        p->setCheckable(true);
    }
    struct Catalog {
        const char* pszName;
        const char* pszText;
        const char* pszPrompt;
        void (PantryWindow::*pfn)();
    };
    const Catalog catalog[] = {
        {"actionNewAisle", "New &Aisle", "Creates a new Aisle in the Supermarket.", &PantryWindow::OnNewAisle},
        {"actionDeleteAisle", "Delete Aisle", "Removes the selected Aisle from the Supermarket.",
         &PantryWindow::OnDeleteAisle},
        {"actionExpandAll", "&Expand All Aisles", "Expands all Aisles in the Supermarket.", &PantryWindow::OnExpandAll},
        {"actionCollapseAll", "&Collapse All Aisles", "Collapse all Aisles in the Supermarket.",
         &PantryWindow::OnCollapseAll},
        {"actionNewItem", "&New Item\tCtrl+Ins", "Creates a new Item in the Supermarket.", &PantryWindow::OnNewItem},
        {"actionDeleteItem", "&Delete Item\tCtrl+Del", "Removes the selected Item from the Supermarket.",
         &PantryWindow::OnDeleteItem},
    };
    for (const Catalog& c : catalog) {
        auto pfn = c.pfn;
        MakeCommand(c.pszName, c.pszText, c.pszPrompt, [this, pfn] {
            if (PantryWindow* f = GetActivePantryFrame())
                (f->*pfn)();
        });
    }
    m_plainSort = new QAction(QStringLiteral("&Sort"), this);
    m_plainSort->setObjectName(QStringLiteral("actionPlainSort"));

    // Window.
    p = MakeAction("actionNewWindow", QStringLiteral("&New Window"),
                   QStringLiteral("Open another window for the active pantry\nNew Window"));
    connect(p, &QAction::triggered, this, &MainWindow::OnWindowNew);
    p = MakeAction("actionCascade", QStringLiteral("&Cascade"),
                   QStringLiteral("Arrange the windows so they overlap\nCascade Windows"));
    connect(p, &QAction::triggered, m_mdi, &QMdiArea::cascadeSubWindows);
    p = MakeAction("actionTile", QStringLiteral("&Tile"),
                   QStringLiteral("Arrange the windows side by side\nTile Windows"));
    connect(p, &QAction::triggered, m_mdi, &QMdiArea::tileSubWindows);
    p = MakeAction("actionArrangeIcons", QStringLiteral("&Arrange Icons"),
                   QStringLiteral("Line up the minimized windows along the bottom\nArrange Icons"));
    connect(p, &QAction::triggered, this, &MainWindow::OnArrangeIcons);
    // F6 and Shift+F6 move the focus between the catalog and the detail form.
    p = MakeAction("actionNextPane", QStringLiteral("Next Pane"), QStringLiteral("Move to the next pane\nNext Pane"));
    p->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    connect(p, &QAction::triggered, this, [this] {
        if (PantryWindow* f = GetActivePantryFrame())
            f->OnNextPane();
    });

    // Help.
    p = MakeAction("actionAbout", QStringLiteral("&About Provisio"),
                   QStringLiteral("Show the program's version and notices\nAbout"));
    p->setMenuRole(QAction::AboutRole);
    connect(p, &QAction::triggered, this, &MainWindow::OnAppAbout);
}

void MainWindow::CreateMenus()
{
    auto Act = [this](const char* pszName) { return m_actions.value(QString::fromLatin1(pszName)); };
    auto AddRecent = [this](QMenu* pMenu) {
        pMenu->addAction(m_noRecent);
        pMenu->addActions(m_recentActions);
    };

    m_fileMenu = new QMenu(QStringLiteral("&File"), this);
    m_fileMenu->setObjectName(QStringLiteral("menuFile"));
    m_fileMenu->addActions({Act("actionNew"), Act("actionOpen"), Act("actionClose"), Act("actionSave"),
                            Act("actionSaveAs"), Act("actionExport")});
    m_fileMenu->addSeparator();
    m_fileMenu->addActions({Act("actionPrint"), Act("actionPrintPreview"), Act("actionPrintSetup")});
    m_fileMenu->addSeparator();
    AddRecent(m_fileMenu);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Act("actionExit"));

    m_fileMenuNoDoc = new QMenu(QStringLiteral("&File"), this);
    m_fileMenuNoDoc->setObjectName(QStringLiteral("menuFileNoDocument"));
    m_fileMenuNoDoc->addActions({Act("actionNew"), Act("actionOpen")});
    m_fileMenuNoDoc->addSeparator();
    m_fileMenuNoDoc->addAction(Act("actionPrintSetup"));
    m_fileMenuNoDoc->addSeparator();
    AddRecent(m_fileMenuNoDoc);
    m_fileMenuNoDoc->addSeparator();
    m_fileMenuNoDoc->addAction(Act("actionExit"));

    m_editMenu = new QMenu(QStringLiteral("&Edit"), this);
    m_editMenu->setObjectName(QStringLiteral("menuEdit"));
    m_editMenu->addActions({Act("actionUndo"), Act("actionRedo")});
    m_editMenu->addSeparator();
    m_editMenu->addActions({Act("actionCut"), Act("actionCopy"), Act("actionPaste")});
    m_editMenu->addSeparator();
    m_editMenu->addAction(Act("actionSetup"));

    m_viewMenu = new QMenu(QStringLiteral("&View"), this);
    m_viewMenu->setObjectName(QStringLiteral("menuView"));
    m_viewMenu->addActions({Act("actionToolbar"), Act("actionStatusBar"), Act("actionSplit")});
    m_viewMenu->addSeparator();
    m_viewMenu->addActions({Act("actionViewSummary"), Act("actionViewShoppingList"), Act("actionViewPantryList"),
                            Act("actionViewRotation"), Act("actionViewForecast"), Act("actionViewProgress")});

    m_viewMenuNoDoc = new QMenu(QStringLiteral("&View"), this);
    m_viewMenuNoDoc->setObjectName(QStringLiteral("menuViewNoDocument"));
    m_viewMenuNoDoc->addActions({Act("actionToolbar"), Act("actionStatusBar"), Act("actionSplit")});

    m_marketMenu = new QMenu(QStringLiteral("Super&market"), this);
    m_marketMenu->setObjectName(QStringLiteral("menuSupermarket"));
    m_marketMenu->addActions({Act("actionShowSurvival"), Act("actionShowStandard"), Act("actionShowLuxury")});
    m_marketMenu->addSeparator();
    m_marketMenu->addActions(
        {Act("actionNewAisle"), Act("actionDeleteAisle"), Act("actionExpandAll"), Act("actionCollapseAll")});
    m_marketMenu->addSeparator();
    m_marketMenu->addActions({Act("actionNewItem"), Act("actionDeleteItem")});

    m_windowMenu = new QMenu(QStringLiteral("&Window"), this);
    m_windowMenu->setObjectName(QStringLiteral("menuWindow"));
    m_windowMenu->addActions(
        {Act("actionNewWindow"), Act("actionCascade"), Act("actionTile"), Act("actionArrangeIcons")});
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::UpdateWindowMenu);

    m_helpMenu = new QMenu(QStringLiteral("&Help"), this);
    m_helpMenu->setObjectName(QStringLiteral("menuHelp"));
    m_helpMenu->addAction(Act("actionAbout"));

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
    // The pantry window's own shortcuts are consulted first: there Ctrl+Insert is
    // New Item; elsewhere it is Copy, and the report keys do nothing.
    const bool bPantry = kind == MenuBarKind::Pantry;
    QList<QKeySequence> copyKeys = {QKeySequence(Qt::CTRL | Qt::Key_C)};
    if (!bPantry)
        copyKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    GetAction(QStringLiteral("actionCopy"))->setShortcuts(copyKeys);
    GetAction(QStringLiteral("actionNewItem"))
        ->setShortcut(bPantry ? QKeySequence(Qt::CTRL | Qt::Key_Insert) : QKeySequence());
    GetAction(QStringLiteral("actionDeleteItem"))
        ->setShortcut(bPantry ? QKeySequence(Qt::CTRL | Qt::Key_Delete) : QKeySequence());
    for (const char* pszName : {"actionViewSummary", "actionViewShoppingList", "actionViewPantryList",
                                "actionViewRotation", "actionViewForecast", "actionViewProgress"}) {
        QAction* pAction = GetAction(QString::fromLatin1(pszName));
        pAction->setShortcut(bPantry ? QKeySequence(Qt::CTRL | static_cast<Qt::Key>(pAction->data().toInt()))
                                     : QKeySequence());
    }
}

void MainWindow::CreateToolBar()
{
    m_toolBar = new QToolBar(QStringLiteral("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->addActions(
        {GetAction("actionNew"), GetAction("actionOpen"), GetAction("actionSave"), GetAction("actionExport")});
    m_toolBar->addSeparator();
    m_toolBar->addActions({GetAction("actionCut"), GetAction("actionCopy"), GetAction("actionPaste")});
    m_toolBar->addSeparator();
    m_toolBar->addAction(GetAction("actionPrint"));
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

    auto Set = [this](const char* pszName, bool bEnabled) {
        GetAction(QString::fromLatin1(pszName))->setEnabled(bEnabled);
    };
    auto Check = [this](const char* pszName, bool bChecked) {
        GetAction(QString::fromLatin1(pszName))->setChecked(bChecked);
    };

    for (const char* pszName : {"actionClose", "actionSave", "actionSaveAs", "actionSetup", "actionNewWindow"})
        Set(pszName, pDoc != nullptr);
    Set("actionExport", pFrame && pFrame->CanExport());
    Set("actionPrint", pFrame && pFrame->CanPrint());
    Set("actionPrintPreview", pFrame && pFrame->CanPrint());
    UpdateUndoRedo(pDoc);
    Set("actionCut", pChild && pChild->GetFoodstuffForm()->CanCut());
    Set("actionCopy", pChild && pChild->GetFoodstuffForm()->CanCopy());
    Set("actionPaste", pChild && pChild->GetFoodstuffForm()->CanPaste());
    Set("actionSplit", pChild != nullptr && !pChild->IsSplitting());
    Set("actionNextPane", pChild != nullptr);
    Check("actionToolbar", !m_toolBar->isHidden());
    Check("actionStatusBar", !statusBar()->isHidden());

    const struct {
        const char* pszName;
        ReportWindowKind kind;
    } reports[] = {
        {"actionViewSummary", ReportWindowKind::Summary},
        {"actionViewShoppingList", ReportWindowKind::ShoppingList},
        {"actionViewPantryList", ReportWindowKind::PantryList},
        {"actionViewRotation", ReportWindowKind::Rotation},
        {"actionViewForecast", ReportWindowKind::Forecast},
        {"actionViewProgress", ReportWindowKind::Progress},
    };
    for (const auto& r : reports) {
        const bool bOpen = pDoc && pDoc->GetReportWindow(r.kind) != nullptr;
        Set(r.pszName, pDoc && (m_reportMaker || bOpen));
        Check(r.pszName, bOpen);
    }
    const std::int32_t nMask = pDoc ? pDoc->GetShownPriorities() : 0;
    const struct {
        const char* pszName;
        std::int32_t nBit;
    } shows[] = {
        {"actionShowSurvival", Foodstuff::PRIORITY_SURVIVAL},
        {"actionShowStandard", Foodstuff::PRIORITY_STANDARD},
        {"actionShowLuxury", Foodstuff::PRIORITY_LUXURY},
    };
    for (const auto& s : shows) {
        Set(s.pszName, pDoc != nullptr);
        Check(s.pszName, (nMask & s.nBit) != 0);
    }
    Set("actionNewAisle", pChild != nullptr);
    Set("actionExpandAll", pChild != nullptr);
    Set("actionCollapseAll", pChild != nullptr);
    Set("actionDeleteAisle", pChild && pChild->CanDeleteAisle());
    Set("actionNewItem", pChild && pChild->CanNewItem());
    Set("actionDeleteItem", pChild && pChild->CanDeleteItem());

    const bool bAnyWindow = !m_mdi->subWindowList().isEmpty();
    Set("actionCascade", bAnyWindow);
    Set("actionTile", bAnyWindow);
    Set("actionArrangeIcons", bAnyWindow);

    UpdateTitle();
    m_sortPane->setEnabled(pFrame != nullptr);
    m_sortPane->setText(pFrame ? pFrame->GetSortIndicator() : QStringLiteral(" "));

    UpdateRecentFileActions();
    m_inUpdate = false;
}

void MainWindow::UpdateUndoRedo(const PlanDocument* pDoc)
{
    // The texts name the step, and the status bar says what the command will do.
    const std::string strUndo = pDoc ? pDoc->GetEditor().GetUndoName() : std::string();
    const std::string strRedo = pDoc ? pDoc->GetEditor().GetRedoName() : std::string();
    QAction* pUndo = GetAction(QStringLiteral("actionUndo"));
    QAction* pRedo = GetAction(QStringLiteral("actionRedo"));
    pUndo->setEnabled(pDoc && pDoc->GetEditor().CanUndo());
    pRedo->setEnabled(pDoc && pDoc->GetEditor().CanRedo());
    if (strUndo.empty()) {
        pUndo->setText(QStringLiteral("&Undo\tCtrl+Z"));
        pUndo->setStatusTip(QStringLiteral("Undo the last change"));
    } else {
        const QString strName = QString::fromStdString(strUndo);
        pUndo->setText(QStringLiteral("&Undo %1\tCtrl+Z").arg(strName));
        pUndo->setStatusTip(QStringLiteral("Undo the last change: %1").arg(strName));
    }
    if (strRedo.empty()) {
        pRedo->setText(QStringLiteral("&Redo\tCtrl+Shift+Z"));
        pRedo->setStatusTip(QStringLiteral("Redo the last change undone"));
    } else {
        const QString strName = QString::fromStdString(strRedo);
        pRedo->setText(QStringLiteral("&Redo %1\tCtrl+Shift+Z").arg(strName));
        pRedo->setStatusTip(QStringLiteral("Redo the last change undone: %1").arg(strName));
    }
}

void MainWindow::OnEditUndo()
{
    if (PlanDocument* pDoc = ActiveDocument())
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
        statusBar()->showMessage(QStringLiteral("Unsaved changes are not being protected: %1").arg(strReason));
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
    m_documents.push_back(std::move(pDoc));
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
            const QString strPlan = orphan.strPlanPath.isEmpty()
                                        ? QStringLiteral("%1 (never saved)").arg(orphan.strTitle)
                                        : QDir::toNativeSeparators(orphan.strPlanPath);
            lines.append(QStringLiteral("%1, changes of %2").arg(strPlan, WhenText(orphan.dtWritten)));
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
    if (m_recovery && m_recovery->IsOpenElsewhere(strFull) &&
        !m_prompts.AskOpenAnyway(this, QDir::toNativeSeparators(strFull)))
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
            m_prompts.ShowError(this, strError.empty() ? QStringLiteral("%1: cannot be opened").arg(strFull)
                                                       : QString::fromStdString(strError));
        }
        return nullptr;
    }
    PlanDocument* pResult = pDoc.get();
    AdoptDocument(std::move(pDoc));
    m_recentFiles.Add(strFull);
    CreatePantryWindow(*pResult);
    return pResult;
}

bool MainWindow::SaveDocument(PlanDocument& doc)
{
    if (!CommitPendingEdits())
        return false;
    if (doc.GetPathName().empty())
        return SaveDocumentAs(doc);
    const QString strPath = QString::fromStdString(doc.GetPathName());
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
    QString strPath = m_prompts.GetSaveFileName(this, strProposed, kPvoFilter);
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
        m_prompts.ShowError(this, strError.empty() ? QStringLiteral("%1: cannot be written").arg(strFull)
                                                   : QString::fromStdString(strError));
        UpdateCommandStates();
        return false;
    }
    if (m_recovery)
        m_recovery->OnSaved(doc);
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
    DestroyDocument(doc);
    return true;
}

void MainWindow::DestroyDocument(PlanDocument& doc)
{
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
    const QString strPath = m_prompts.GetOpenFileName(this, kPvoFilter);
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

// ---- Window events.

void MainWindow::showEvent(QShowEvent* pEvent)
{
    QMainWindow::showEvent(pEvent);
    UpdateTitle();
    if (!m_shownOnce) {
        m_shownOnce = true;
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
}

void MainWindow::closeEvent(QCloseEvent* pEvent)
{
    while (!m_documents.empty()) {
        if (!CloseDocument(*m_documents.front())) {
            pEvent->ignore();
            return;
        }
    }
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
