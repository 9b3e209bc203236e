// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: menu bar, toolbar, status bar and the area holding the document
// windows. It keeps the open documents, runs the File and Window commands, routes
// every other command to the active window or its document, and implements what
// the documents ask of windows (bring the pantry windows forward, run Setup, open
// report windows).

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/ReportWindowKind.h"
#include "document/WindowHooks.h"

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QStackedWidget;
class QToolBar;

namespace provisio {

class Aisle;
class PantryWindow;
class DocumentWindow;
class Foodstuff;
class Market;
class Prompts;
class PlanDocument;
class PlanFileFollower;
class RecentFileList;
class RecoveryManager;
class DocumentView;
class ReportWindow;
class StartPage;

class MainWindow : public QMainWindow, public PantryWindowActivator, public SetupRunner, public ReportWindowFactory {
    Q_OBJECT
public:
    // The commands of the menus and the toolbar, made once from one table and kept
    // for the life of the window.
    struct Commands {
        QAction* newPlan = nullptr;
        QAction* open = nullptr;
        QAction* close = nullptr;
        QAction* save = nullptr;
        QAction* saveAs = nullptr;
        QAction* exportReport = nullptr;
        QAction* print = nullptr;
        QAction* printPreview = nullptr;
        QAction* printSetup = nullptr;
        QAction* exit = nullptr;
        QAction* undo = nullptr;
        QAction* redo = nullptr;
        QAction* cut = nullptr;
        QAction* copy = nullptr;
        QAction* paste = nullptr;
        QAction* setup = nullptr;
        QAction* preferences = nullptr;
        QAction* findFoodstuff = nullptr;
        QAction* toolbar = nullptr;
        QAction* statusBar = nullptr;
        QAction* split = nullptr;
        QAction* viewSummary = nullptr;
        QAction* viewShoppingList = nullptr;
        QAction* viewPantryList = nullptr;
        QAction* viewRotation = nullptr;
        QAction* viewForecast = nullptr;
        QAction* viewProgress = nullptr;
        QAction* viewShoppingTrip = nullptr;
        QAction* viewHistory = nullptr;
        QAction* showSurvival = nullptr;
        QAction* showStandard = nullptr;
        QAction* showLuxury = nullptr;
        QAction* newAisle = nullptr;
        QAction* deleteAisle = nullptr;
        QAction* expandAll = nullptr;
        QAction* collapseAll = nullptr;
        QAction* newItem = nullptr;
        QAction* deleteItem = nullptr;
        QAction* newWindow = nullptr;
        QAction* cascade = nullptr;
        QAction* tile = nullptr;
        QAction* arrangeIcons = nullptr;
        QAction* nextWindow = nullptr;
        QAction* previousWindow = nullptr;
        QAction* closeWindow = nullptr;
        QAction* nextPane = nullptr;
        QAction* about = nullptr;
        QAction* handbook = nullptr;
    };

    // Which menu bar is up: no document window, a pantry window or a report window.
    enum class MenuBarKind { NoDocument, Pantry, Report };

    using SetupDialogMaker = std::function<QDialog*(PlanDocument&, QWidget*)>;
    using ReportWindowMaker =
        std::function<ReportWindow*(MainWindow&, PlanDocument&, ReportWindowKind, const std::string&)>;

    // templateCatalog is what File > New copies; it must outlive the window.
    MainWindow(Prompts& prompts, RecentFileList& recentFiles, const Market& templateCatalog);
    ~MainWindow() override;

    // ---- Pieces that arrive from elsewhere.
    // Called before a plan is created or opened (the start-up picture goes away).
    void SetBeforeDocumentHook(std::function<void()> hook) { m_beforeDocument = std::move(hook); }
    // Makes the Setup dialog of a plan; without it Setup does nothing.
    void SetSetupDialogMaker(SetupDialogMaker maker) { m_setupMaker = std::move(maker); }
    // Makes report windows; without it the View report commands are unavailable.
    void SetReportWindowMaker(ReportWindowMaker maker);
    // Keeps recovery files of the plans with unsaved changes and knows which plans
    // other running copies have open; without it neither happens. It must outlive
    // the window.
    void SetRecoveryManager(RecoveryManager* pRecovery);
    // Why the template catalog is empty (it was not found or could not be read, and
    // where it was looked for); empty when it was read. File > New asks before it
    // makes a plan with an empty catalog.
    void SetTemplateCatalogProblem(const QString& strProblem) { m_templateProblem = strProblem; }
    // The example plan the start page offers; empty when none was found.
    void SetExamplePlanPath(const QString& strPath);

    // ---- Documents.
    const std::vector<std::unique_ptr<PlanDocument>>& GetDocuments() const { return m_documents; }
    // File > New: a new plan (Setup runs before its window appears). Null on failure.
    PlanDocument* NewDocument();
    // Opens a plan, or brings its window forward when it is open already. A failure
    // drops the file from the recent list and, unless bQuiet, tells the person why.
    PlanDocument* OpenDocumentFile(const QString& strPath, bool bQuiet = false);
    // Opens the example plan as an untitled copy: saving it asks for a new name, so
    // the installed example is never overwritten. Null on failure (said why).
    PlanDocument* OpenExamplePlan();
    // Opens again the report windows that were open on doc's file when it was last
    // closed, the one that was in front last.
    void ReopenReportWindows(PlanDocument& doc);
    // At start-up: offers the unsaved work that programs which ended left behind,
    // and opens what the person chose to recover.
    void OfferRecovery();
    // Save, or Save As for a plan that has no file yet; false when not saved. A file
    // that another program changed since is not overwritten without asking.
    bool SaveDocument(PlanDocument& doc);
    bool SaveDocumentAs(PlanDocument& doc);
    // Asks to save a modified plan, then closes it with all its windows; false when
    // the person cancelled (or the save failed) and everything stays open.
    bool CloseDocument(PlanDocument& doc);
    // Writes the value still being typed into a box of any plan, before a command
    // that saves, closes, prints, exports or reads the whole plan. False when the
    // value is refused: the command stops and the box keeps the focus.
    bool CommitPendingEdits();
    // Tells that the plan's file looked damaged when it was read, if it did.
    void WarnIfDamaged(const PlanDocument& doc);
    // Follows the files of the open plans for changes other programs make.
    PlanFileFollower& GetFileFollower() const { return *m_fileFollower; }

    // ---- Windows.
    QMdiArea* GetMdiArea() const { return m_mdi; }
    // What the window shows while no plan is open.
    StartPage* GetStartPage() const { return m_startPage; }
    bool IsStartPageShown() const;
    // The active document window (also while a dialog has the focus), or null.
    DocumentWindow* GetActiveFrame() const;
    PantryWindow* GetActivePantryFrame() const;
    QList<PantryWindow*> GetPantryFrames(const PlanDocument& doc) const;
    // Another pantry window on doc (Window > New Window).
    PantryWindow* CreatePantryWindow(PlanDocument& doc);
    // Puts a report window into the window area (for the report window maker).
    void AddDocumentWindow(DocumentWindow* pFrame);
    MenuBarKind GetMenuBarKind() const { return m_barKind; }
    QLabel* GetSortIndicator() const { return m_sortPane; }
    QToolBar* GetToolBar() const { return m_toolBar; }
    // The printer the print commands and Print Setup share.
    QPrinter& GetPrinter();

    // The title the desktop shows: the active document window's and the program's
    // name ("f4.pvo: Summary — Provisio"), or "Provisio" alone.
    QString GetShownTitle() const;

    const Commands& GetCommands() const { return m_commands; }
    // The File menu's entries for the recently used plans, most recent first.
    const QList<QAction*>& GetRecentFileActions() const { return m_recentActions; }

    // PantryWindowActivator, SetupRunner, ReportWindowFactory.
    void ActivatePantryWindows(PlanDocument& doc) override;
    bool RunSetup(PlanDocument& doc) override;
    ReportWindow* OpenReportWindow(PlanDocument& doc, ReportWindowKind kind, const std::string& strTitle) override;

public slots:
    // Enables, checks and relabels every command for the active window, the
    // selection and the focus; switches the menu bar when the kind of window changed.
    // Runs on every change that can alter a state: the active window, the focus, a
    // text box's selection, the clipboard, the catalog's selection and the plan.
    void UpdateCommandStates();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    struct CommandRow;
    // Every command of the menus: member, name, text, shortcuts, status text, handler.
    static const std::vector<CommandRow>& CommandTable();
    void CreateActions();
    // Gives every command its keys for the window that is active (see CommandKeys).
    void ApplyShortcuts(bool bPantry);
    // Follows the selection of the text box that has the focus (Cut and Copy).
    void FollowFocusedTextBox(QWidget* pNow);
    // The text box of the active window that Cut, Copy and Paste act on: the one
    // that had the focus last, also while the menu bar has it; null when none.
    QLineEdit* ActiveTextBox() const;
    // Puts doc's watcher after the views of doc's windows, so that it hears every
    // change after them.
    void WatchLast(PlanDocument& doc);
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    // The place, bars and state the window was left in last time, fitted to the
    // screens present; most of the screen on a first start.
    void RestorePlacement();
    void SavePlacement() const;
    // The start page while no plan is open, the window area otherwise.
    void ShowStartPageOrWindows();
    // Keeps which report windows are open on doc, for its next reopening at start-up.
    void RememberOpenReports(const PlanDocument& doc) const;
    void RebuildMenuBar(MenuBarKind kind, DocumentWindow* pFrame);
    void UpdateRecentFileActions();
    // Edit > Undo and Redo: enabled states, texts naming the step, status texts.
    void UpdateUndoRedo(const PlanDocument* pDoc);
    void RetitleWindows(const PlanDocument& doc);
    void UpdateWindowMenu();
    // "<active window> — Provisio", or "Provisio" with no document window.
    QString WantedTitle() const;
    void UpdateTitle();
    void OnSubWindowActivated(QMdiSubWindow* pWindow);
    // Follows the maximized state of a window put into the window area.
    void WatchWindowState(QMdiSubWindow* pWindow);
    void AdoptDocument(std::unique_ptr<PlanDocument> pDoc);
    std::unique_ptr<PlanDocument> MakeDocument();
    void DestroyDocument(PlanDocument& doc);
    bool DoSave(PlanDocument& doc, const QString& strPath);
    PlanDocument* ActiveDocument() const;

    // Commands.
    void OnFileExport();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditSetup();
    void OnEditPreferences();
    void OnViewToolbar(bool bOn);
    void OnViewStatusBar(bool bOn);
    void OnViewSplit();
    void OnViewReport(ReportWindowKind kind);
    // Supermarket > Show Survival / Standard / Luxury on the active plan.
    void OnShowPriority(void (PlanDocument::*pfnToggle)());
    // A catalog command of the Supermarket menu on the active pantry window.
    void OnCatalogCommand(void (PantryWindow::*pfnCommand)());
    void OnNextPane();
    void OnEditUndo();
    void OnEditRedo();
    void OnFileOpen();
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrintSetup();
    void OnWindowNew();
    void OnWindowClose();
    void OnArrangeIcons();
    void OnAppAbout();
    void OnHelpHandbook();

    Prompts& m_prompts;
    RecentFileList& m_recentFiles;
    RecoveryManager* m_recovery = nullptr;
    const Market& m_templateCatalog;
    QString m_templateProblem;
    PlanFileFollower* m_fileFollower = nullptr;
    std::vector<std::unique_ptr<PlanDocument>> m_documents;
    std::map<const PlanDocument*, std::unique_ptr<DocumentView>> m_watchers;
    int m_untitled = 0;
    bool m_shownOnce = false;
    // Whether the first show maximizes the window (it was left maximized, or this is
    // the first start).
    bool m_showMaximizedFirst = true;
    QString m_examplePath;

    std::function<void()> m_beforeDocument;
    SetupDialogMaker m_setupMaker;
    ReportWindowMaker m_reportMaker;

    QStackedWidget* m_centre = nullptr;
    StartPage* m_startPage = nullptr;
    QMdiArea* m_mdi = nullptr;
    QPointer<QWidget> m_handbook;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_sortPane = nullptr;
    std::unique_ptr<QPrinter> m_printer;

    Commands m_commands;
    QList<QAction*> m_recentActions;
    QAction* m_noRecent = nullptr;
    QAction* m_plainSort = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_fileMenuNoDoc = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_viewMenuNoDoc = nullptr;
    QMenu* m_marketMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QList<QAction*> m_windowListActions;
    MenuBarKind m_barKind = MenuBarKind::NoDocument;
    QPointer<DocumentWindow> m_barFrame;
    QPointer<QMenu> m_barSortMenu;
    bool m_inUpdate = false;
    // The text box whose selection Cut and Copy follow.
    QPointer<QWidget> m_followedTextBox;
    // The window that was active, and whether it was maximized when it last was.
    QPointer<QMdiSubWindow> m_lastActive;
    bool m_lastActiveMaximized = false;
};

}  // namespace provisio
