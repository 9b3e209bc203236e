# The explicit tables of the rename: every old name with its new one.

# Classes (whole identifiers). A class named in MFC style that is missing here
# stops the script.
CLASSES = {
    # Windows and widgets, named for what they show.
    'CPvoView': 'FoodstuffForm',
    'CLeftView': 'CatalogTree',
    'CChildFrame': 'PantryWindow',
    'CMainFrame': 'MainWindow',
    'CDocFrame': 'DocumentWindow',
    'ReportFrame': 'ReportSubWindow',
    'ReportPantryView': 'SummaryView',
    'ReportInventory': 'PantryListView',
    'ReportShopping': 'ShoppingListView',
    'ReportRotation': 'RotationView',
    'ReportForecast': 'ForecastView',
    'ReportProgress': 'ProgressView',
    'CPvoApp': 'ProvisioApp',
    'CSplashWnd': 'SplashScreen',
    'CAboutDlg': 'AboutDialog',
    'CPurchaseDetailDlg': 'PurchaseDetailDialog',
    'CRecordUsageDlg': 'RecordUsageDialog',
    'CRecoveryDlg': 'RecoveryDialog',
    'CSetupDlg': 'SetupDialog',
    # The rows behind each report window, named like the windows.
    'ReportSummaryRows': 'SummaryRows',
    'ReportInventoryRows': 'PantryListRows',
    'ReportShoppingRows': 'ShoppingListRows',
    'ReportRotationRows': 'RotationRows',
    'ReportForecastRows': 'ForecastRows',
    'ReportProgressRows': 'ProgressRows',
    # Their tests (suites and files) follow them.
    'ReportSummaryTest': 'SummaryRowsTest',
    'ReportSummaryMenuTest': 'SummaryRowsMenuTest',
    'ReportInventoryTest': 'PantryListRowsTest',
    'ReportInventoryMenuTest': 'PantryListRowsMenuTest',
    'ReportShoppingTest': 'ShoppingListRowsTest',
    'ReportShoppingBudgetTest': 'ShoppingListRowsBudgetTest',
    'ReportRotationTest': 'RotationRowsTest',
    'ReportRotationMonthsTest': 'RotationRowsMonthsTest',
    'ReportForecastTest': 'ForecastRowsTest',
    'ReportProgressTest': 'ProgressRowsTest',
    # The document and its interfaces.
    'CPvoDoc': 'PlanDocument',
    'IPvoView': 'DocumentView',
    'CPvoHint': 'UpdateHint',
    'IPantryWindowActivator': 'PantryWindowActivator',
    'IReportWindow': 'ReportWindow',
    'IReportWindowFactory': 'ReportWindowFactory',
    'ISetupRunner': 'SetupRunner',
    'IReportRowEdits': 'ReportRowEdits',
    # Everything else drops the C.
    'CAisle': 'Aisle',
    'CAisleFigures': 'AisleFigures',
    'CAislePresenceChange': 'AislePresenceChange',
    'CCalendar': 'Calendar',
    'CCatalogFile': 'CatalogFile',
    'CCatalogNode': 'CatalogNode',
    'CCellEndFinder': 'CellEndFinder',
    'CDate': 'Date',
    'CDelimitedTable': 'DelimitedTable',
    'CDialogPrompts': 'DialogPrompts',
    'CDropDownChoice': 'DropDownChoice',
    'CEditHistory': 'EditHistory',
    'CEditStep': 'EditStep',
    'CFamily': 'Family',
    'CFamilyMember': 'FamilyMember',
    'CFamilyPage': 'FamilyPage',
    'CFigureLabel': 'FigureLabel',
    'CFileLock': 'FileLock',
    'CFileSaver': 'FileSaver',
    'CFileStamp': 'FileStamp',
    'CFoodstuff': 'Foodstuff',
    'CFoodstuffFieldsChange': 'FoodstuffFieldsChange',
    'CFoodstuffFigures': 'FoodstuffFigures',
    'CFoodstuffPresenceChange': 'FoodstuffPresenceChange',
    'CGoal': 'Goal',
    'CGoalsDatePage': 'GoalsDatePage',
    'CGoalsPage': 'GoalsPage',
    'CGroup': 'Group',
    'CLabelDelegate': 'LabelDelegate',
    'CMarket': 'Market',
    'CMoney': 'Money',
    'CMoveChange': 'MoveChange',
    'CPageList': 'PageList',
    'CPlanChange': 'PlanChange',
    'CPantry': 'Pantry',
    'CPantryFile': 'PantryFile',
    'CPantryItem': 'PantryItem',
    'CPiePercent': 'PiePercent',
    'CPlanEditor': 'PlanEditor',
    'CPrompts': 'Prompts',
    'CPurchase': 'Purchase',
    'CPurchasesChange': 'PurchasesChange',
    'CRecentFileList': 'RecentFileList',
    'CRecoveryFile': 'RecoveryFile',
    'CRecoveryManager': 'RecoveryManager',
    'CRecoveryWatcher': 'RecoveryWatcher',
    'CRecoveryWriter': 'RecoveryWriter',
    'CRenameChange': 'RenameChange',
    'CSetupChange': 'SetupChange',
    'CSetupEdit': 'SetupEdit',
    'CSetupSnapshot': 'SetupSnapshot',
    'CVendorsPage': 'VendorsPage',
    # Test, benchmark and fuzzing helpers.
    'CAnsweringPrompts': 'AnsweringPrompts',
    'CBenchPrompts': 'BenchPrompts',
    'CFakePrompts': 'FakePrompts',
    'CFuzzInput': 'FuzzInput',
    'CGate': 'Gate',
    'CMainFrameFixture': 'MainWindowFixture',
    'COpenReport': 'OpenReport',
    'CPendingEditTest': 'PendingEditTest',
    'CPieDrawing': 'PieDrawing',
    'CProgressWindowTest': 'ProgressWindowTest',
    'CPurchaseDialogsTest': 'PurchaseDialogsTest',
    'CQuitAfterFirstPaint': 'QuitAfterFirstPaint',
    'CRecordingView': 'RecordingView',
    'CRecoveryFrameTest': 'RecoveryWindowTest',
    'CRecoveryStartTest': 'RecoveryStartTest',
    'CRecoveryWriterTest': 'RecoveryWriterTest',
    'CRefusingView': 'RefusingView',
    'CReplayedList': 'ReplayedList',
    'CReportPrompts': 'ReportPrompts',
    'CReportWindowTest': 'ReportWindowTest',
    'CScope': 'Scope',
    'CSession': 'Session',
    'CSetupHintRecorder': 'SetupHintRecorder',
    'CSetupPrompts': 'SetupPrompts',
    'CSetupTest': 'SetupTest',
    'CSpanishWindowsTest': 'SpanishWindowsTest',
    'CStartupTest': 'StartupTest',
    'CUnwritableRecoveryTest': 'UnwritableRecoveryTest',
}

# Words inside longer identifiers (CamelCase parts: GetPvoView, CPvoViewTest,
# m_pMainFrame) and file names. Applied only where CLASSES has no whole entry.
COMPONENTS = {
    'CPvoView': 'FoodstuffForm', 'PvoView': 'FoodstuffForm',
    'CPvoDoc': 'PlanDocument', 'PvoDoc': 'PlanDocument',
    'CPvoHint': 'UpdateHint', 'PvoHint': 'UpdateHint',
    'CPvoApp': 'ProvisioApp', 'PvoApp': 'ProvisioApp',
    'CMainFrame': 'MainWindow', 'MainFrame': 'MainWindow', 'mainFrame': 'mainWindow',
    'CChildFrame': 'PantryWindow', 'ChildFrame': 'PantryWindow', 'childFrame': 'pantryWindow',
    'CLeftView': 'CatalogTree', 'LeftView': 'CatalogTree', 'leftView': 'catalogTree',
    'CDocFrame': 'DocumentWindow', 'DocFrame': 'DocumentWindow',
    'CSplashWnd': 'SplashScreen', 'SplashWnd': 'SplashScreen',
    'AboutDlg': 'AboutDialog', 'PurchaseDetailDlg': 'PurchaseDetailDialog',
    'RecordUsageDlg': 'RecordUsageDialog', 'RecoveryDlg': 'RecoveryDialog',
    'SetupDlg': 'SetupDialog', 'Dlg': 'Dialog',
    'ReportPantryView': 'SummaryView',
    'ReportInventory': 'PantryListView',
    'ReportShopping': 'ShoppingListView',
    'ReportRotation': 'RotationView',
    'ReportForecast': 'ForecastView',
    'ReportProgress': 'ProgressView',
    'ReportFrame': 'ReportSubWindow',
}

# Names that would meet a renamed class, renamed in code only (in comments the
# same word is usually the English word).
CODE_ONLY = {
    # ReportView's accessor; a function may not share the class's name.
    'Prompts': 'GetPrompts',
}

# Names renamed in one file only (by its old path), in code and comments.
PER_FILE = {
    'src/ui/GoalsPage.cpp': {'Money': 'DollarText'},
    'src/ui/PvoView.cpp': {'Money': 'DollarText'},
    'src/ui/reports/ReportRotation.h': {'RotationRows': 'EditableRotationRows'},
    'src/ui/reports/ReportRotation.cpp': {'RotationRows': 'EditableRotationRows'},
    'tests/ui/RecoveryTest.cpp': {'RecoveryFile': 'RecoveryFilePath'},
    'tests/ui/UiTestSupport.h': {'Prompts': 'PromptsType'},
    'bench/ui_bench.cpp': {'Session': 'SessionNamed'},
    # Inside these classes the column key Aisle (an enumerator) hides the class
    # Aisle, so the class is named from outside.
    'src/reports/ReportSummaryRows.h': {'CAisle': '::Aisle'},
    'src/reports/ReportSummaryRows.cpp': {'CAisle': '::Aisle'},
    'src/reports/ReportInventoryRows.h': {'CAisle': '::Aisle'},
    'src/reports/ReportInventoryRows.cpp': {'CAisle': '::Aisle'},
    'src/reports/ReportShoppingRows.h': {'CAisle': '::Aisle'},
    'src/reports/ReportShoppingRows.cpp': {'CAisle': '::Aisle'},
}

# Files whose new name does not follow from the words above.
FILE_PATHS = {
    'src/document/PvoView.h': 'src/document/DocumentView.h',
    'src/ui/reports/ReportFrame.h': 'src/ui/reports/ReportSubWindow.h',
    'src/ui/reports/ReportFrame.cpp': 'src/ui/reports/ReportSubWindow.cpp',
    'src/reports/ReportSummaryRows.h': 'src/reports/SummaryRows.h',
    'src/reports/ReportSummaryRows.cpp': 'src/reports/SummaryRows.cpp',
    'src/reports/ReportInventoryRows.h': 'src/reports/PantryListRows.h',
    'src/reports/ReportInventoryRows.cpp': 'src/reports/PantryListRows.cpp',
    'src/reports/ReportShoppingRows.h': 'src/reports/ShoppingListRows.h',
    'src/reports/ReportShoppingRows.cpp': 'src/reports/ShoppingListRows.cpp',
    'src/reports/ReportRotationRows.h': 'src/reports/RotationRows.h',
    'src/reports/ReportRotationRows.cpp': 'src/reports/RotationRows.cpp',
    'src/reports/ReportForecastRows.h': 'src/reports/ForecastRows.h',
    'src/reports/ReportForecastRows.cpp': 'src/reports/ForecastRows.cpp',
    'src/reports/ReportProgressRows.h': 'src/reports/ProgressRows.h',
    'src/reports/ReportProgressRows.cpp': 'src/reports/ProgressRows.cpp',
}

# String literals that hold a class name, with what they become.
STRING_LITERALS = {
    # A style sheet's type selector names the class with its namespace.
    '"CSplashWnd { background: #5b4632; }"': '"SplashScreen { background: #5b4632; }"',
    # Object names, used by nothing but a reader of the widget tree.
    '"mainFrame"': '"mainWindow"',
    '"purchaseDetailDlg"': '"purchaseDetailDialog"',
    '"recordUsageDlg"': '"recordUsageDialog"',
}

# Members whose new name does not follow from dropping the type prefix.
MEMBERS = {
    'm_dt': 'm_days',
    # Boxes, choices and labels that show a value another member (or another
    # class's member) holds are named for the widget.
    'm_pAmount': 'm_amountBox',
    'm_pBirthday': 'm_birthdayBox',
    'm_pCount': 'm_countBox',
    'm_pDate': 'm_dateBox',
    'm_pFactor': 'm_factorBox',
    'm_pInterval': 'm_intervalBox',
    'm_pMonths': 'm_monthsBox',
    'm_pName': 'm_nameBox',
    'm_pPurchaseDate': 'm_purchaseDateBox',
    'm_pQuantity': 'm_quantityBox',
    'm_pShelfLife': 'm_shelfLifeBox',
    'm_pShowAll': 'm_showAllBox',
    'm_pUnit': 'm_unitBox',
    'm_pBudget': 'm_budgetLabel',
    'm_pLacking': 'm_lackingLabel',
    'm_pPurchased': 'm_purchasedLabel',
    'm_pRequired': 'm_requiredLabel',
    'm_pTitle': 'm_titleLabel',
    'm_pEdit': 'm_editButton',
    # Texts beside the values they show.
    'm_strAmount': 'm_amountText',
    'm_strDate': 'm_dateText',
    'm_strInterval': 'm_intervalName',
    # Identifiers, not objects.
    'm_nAisle': 'm_aisleId',
    'm_nFoodstuff': 'm_foodstuffId',
    # The free part of the current text block: where it starts, how long it is.
    'm_nTextFree': 'm_textFreeBytes',
}

# New member names that meet another name in the tree, looked at one by one: the
# classes that hold them are unrelated (no class holds two of them, and no class
# inherits one from a base and declares the other).
MEMBER_COLLISIONS_REVIEWED = {
    'm_aisleId',      # ReportRow / ProgressBar
    'm_doc',          # pointer in the windows (CatalogTree, DocumentWindow, FoodstuffForm,
                      # ReportView, the benchmark's Session), reference elsewhere
    'm_done',         # EditHistory's count / the benchmark's first-paint flag
    'm_editButton',   # VendorsPage / FoodstuffForm
    'm_frame',        # PrintPageLayout / the benchmark's Session
    'm_help',         # CliArgs / the command-line tests
    'm_layout',       # ReportView / ReportPrinter
    'm_list',         # the windows' list widgets / the core tests' OpenReport
    'm_main',         # the window tests' fixtures / the benchmark's Session
    'm_mainWindow',   # ProvisioApp / PantryWindow
    'm_market',       # Aisle / ProvisioApp and others
    'm_name',         # the model's names / test helpers
    'm_page',         # PrintPageLayout / the printer tests
    'm_path',         # FileLock / the fuzz input
    'm_plan',         # the recovery tests / others
    'm_printer',      # MainWindow / ReportView
    'm_prompts',      # ProvisioApp, GoalsPage and two test fixtures / the windows
    'm_recent',       # the window tests' fixtures / the benchmark's Session
    'm_recentFiles',  # ProvisioApp / MainWindow
    'm_rows',         # PrintLayout's count, ReportView's and ReportPrinter's rows /
                      # ReportRows, DelimitedTable, ReportListModel
    'm_settings',     # ProvisioApp and the window tests' fixtures / RecentFileList
    'm_shown',        # FoodstuffFigures, ReportPlanState / others
    'm_sortMenu',     # PantryWindow, ReportView / ReportDefinition
    'm_title',        # PlanDocument, RecoveryFile, ReportPrinter / others
    'm_unit',         # Foodstuff / GoalsPage
}

# New identifiers that already exist, looked at one by one.
IDENT_COLLISIONS_REVIEWED = {
    # Enumerators of the rows' column keys (ReportSummaryRows::Aisle ...), always
    # named with their class outside it; inside it the class's code names no type
    # Aisle or Goal (the build would stop at it).
    'Aisle', 'Goal',
    # Test suite names (TEST(Date, ...)): only pasted into the test's class name.
    'Date', 'Pantry', 'PantryItem', 'PlanEditor', 'RecoveryDialog', 'RecoveryFile',
    # The report-window tests' OpenReport() and the core tests' OpenReport class
    # (in an unnamed namespace) live in different test programs; RecordingView in
    # the core tests is in unnamed namespaces, CRecordingView in the window tests.
    'OpenReport', 'RecordingView',
    # ReportView::GetPrompts() beside ProvisioApp::GetPrompts(): unrelated classes.
    'GetPrompts',
}

# Files that stay outside the namespace (and use it instead).
NO_NAMESPACE_FILES = {
    'src/app/main.cpp',
    'src/cli/main.cpp',
}
