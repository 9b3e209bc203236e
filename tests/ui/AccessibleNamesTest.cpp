// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: every control that takes the focus, in every window
// and dialog, has a name of its own through Qt's accessibility interface (not its
// group's title, not the value it shows) and the role of what it is, in English
// and in Spanish. The pie and the Progress chart say their figures as text.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>
#include <memory>

#include "ReportTestSupport.h"
#include "desktop/AppTranslations.h"
#include "ui/AboutDialog.h"
#include "ui/FamilyPage.h"
#include "ui/GoalsDatePage.h"
#include "ui/GoalsPage.h"
#include "ui/PiePercent.h"
#include "ui/PurchaseDetailDialog.h"
#include "ui/RecordUsageDialog.h"
#include "ui/RecoveryDialog.h"
#include "ui/SetupDialog.h"
#include "ui/VendorsPage.h"
#include "ui/reports/ProgressChart.h"
#include "ui/reports/ProgressView.h"

using namespace provisio;

namespace {

// The role a screen reader must announce for each kind of control; the first
// class the widget inherits decides.
struct ExpectedRole {
    // Matched with QObject::inherits, so a class in a namespace must be written with it, as
    // "provisio::ProgressChart" is.
    const char* pszClass;
    QAccessible::Role role;
};
// Only the first entry a widget inherits is checked, so an entry must come before any of its base
// classes that is also listed.
const ExpectedRole kExpectedRoles[] = {
    {"QLineEdit", QAccessible::EditableText},
    {"QComboBox", QAccessible::ComboBox},
    {"QRadioButton", QAccessible::RadioButton},
    {"QCheckBox", QAccessible::CheckBox},
    {"QPushButton", QAccessible::Button},
    {"QToolButton", QAccessible::Button},
    {"QTreeView", QAccessible::Tree},
    {"QTableView", QAccessible::Table},
    {"QListView", QAccessible::List},
    {"QAbstractSpinBox", QAccessible::SpinBox},
    {"provisio::ProgressChart", QAccessible::Chart},
};

// Removes each "&" that marks an Alt letter, but keeps one of a doubled pair. "&Aisle" becomes
// "Aisle"; in "A && B" the first "&" is followed by "&" and stays, the second is removed, giving
// "A & B".
QString WithoutMnemonic(QString strText)
{
    strText.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return strText;
}

// A control's visible value, which a name that merely repeats it would give away.
QString ShownValue(QWidget* pWidget, QAccessibleInterface* pAccessible)
{
    if (auto* pBox = qobject_cast<QLineEdit*>(pWidget))
        return pBox->text();
    if (auto* pChoice = qobject_cast<QComboBox*>(pWidget))
        return pChoice->currentText();
    // Controls other than text boxes and choices, such as spin boxes, give their value through
    // Qt's value interface, if they have one.
    if (QAccessibleValueInterface* pValue = pAccessible->valueInterface())
        return pValue->currentValue().toString();
    return QString();
}

// Only controls a Tab press can reach inside pWindow count. isVisibleTo is measured against the
// window, not the screen.
bool TakesFocus(const QWidget* pWidget, const QWidget* pWindow)
{
    if (!pWidget->isVisibleTo(pWindow) || !pWidget->isEnabled() || !(pWidget->focusPolicy() & Qt::TabFocus))
        return false;
    // The text box inside an editable choice and the parts of a spin box speak
    // through their owner.
    for (const QWidget* p = pWidget->parentWidget(); p && p != pWindow; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || p->inherits("QAbstractSpinBox"))
            return false;
    // A widget that hands its focus to a proxy is skipped; the proxy is checked as a control of
    // its own.
    return pWidget->focusProxy() == nullptr;
}

// One line per control whose name or role a screen reader would get wrong.
QStringList AccessibilityFaults(QWidget* pWindow, const QString& strWhere)
{
    QStringList faults;
    QList<QWidget*> widgets = pWindow->findChildren<QWidget*>();
    // findChildren returns only descendants, so the window itself is added in front to be checked
    // as well.
    widgets.prepend(pWindow);
    for (QWidget* pWidget : widgets) {
        if (!TakesFocus(pWidget, pWindow))
            continue;
        // The fault names the control by its object name, or by its class when it has none.
        const QString strWho =
            strWhere + QStringLiteral(" / ") +
            (pWidget->objectName().isEmpty() ? QString::fromLatin1(pWidget->metaObject()->className())
                                             : pWidget->objectName());
        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pWidget);
        if (!pAccessible) {
            faults.append(strWho + QStringLiteral(": no accessible interface"));
            continue;
        }
        // Trimmed, so a name of blanks only counts as no name.
        const QString strName = pAccessible->text(QAccessible::Name).trimmed();
        if (strName.isEmpty()) {
            faults.append(strWho + QStringLiteral(": no name"));
            continue;
        }
        // Only the nearest enclosing group box is compared; the loop stops there even when the
        // name differs.
        for (QWidget* p = pWidget->parentWidget(); p; p = p->parentWidget()) {
            if (auto* pGroup = qobject_cast<QGroupBox*>(p)) {
                if (strName == WithoutMnemonic(pGroup->title()))
                    faults.append(strWho + QStringLiteral(": named after its group \"") + strName + '"');
                break;
            }
        }
        const QString strValue = ShownValue(pWidget, pAccessible).trimmed();
        // An empty value is never compared, so an empty box whose name is also empty is not
        // reported twice.
        if (!strValue.isEmpty() && strName == strValue)
            faults.append(strWho + QStringLiteral(": named by its value \"") + strName + '"');
        for (const ExpectedRole& expected : kExpectedRoles) {
            if (!pWidget->inherits(expected.pszClass))
                continue;
            if (pAccessible->role() != expected.role)
                faults.append(
                    strWho +
                    QStringLiteral(": role %1, expected %2").arg(int(pAccessible->role())).arg(int(expected.role)));
            break;
        }
        // Checked for every focusable control, also those whose class is not in kExpectedRoles.
        if (pAccessible->role() == QAccessible::Client || pAccessible->role() == QAccessible::NoRole)
            faults.append(strWho + QStringLiteral(": no role of its own"));
    }
    return faults;
}

// The labels of scope that name a box for it, in the order they were made.
QList<QLabel*> BuddyLabels(const QWidget& scope)
{
    // MnemonicFaults pairs these labels by position with the same window's English labels, so both
    // windows must build their labels in the same order.
    QList<QLabel*> labels;
    for (QLabel* pLabel : scope.findChildren<QLabel*>())
        if (pLabel->buddy())
            labels.append(pLabel);
    return labels;
}

// One line per label of scope whose Alt+letter would not reach its box: none where
// the box takes the focus, one that another label, a button or a menu of the window
// also claims, one that leaves the focus elsewhere, and (given the same labels in
// English) one still in English.
QStringList MnemonicFaults(QWidget& window, QWidget& scope, const QString& strWhere,
                           const QStringList& englishTexts = QStringList())
{
    QStringList faults;
    // Alt shortcuts reach only the active window, so the test waits for it and gives up on the
    // whole scope if it never becomes active.
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        return {strWhere + QStringLiteral(": the window does not become active")};
    // Every Alt letter in use, mapped to the texts that claim it: visible buttons and menu-bar
    // titles of the whole window, but only the labels of scope.
    QMultiMap<QKeySequence, QString> claims;
    for (QAbstractButton* pButton : window.findChildren<QAbstractButton*>())
        if (pButton->isVisible() && !QKeySequence::mnemonic(pButton->text()).isEmpty())
            claims.insert(QKeySequence::mnemonic(pButton->text()), pButton->text());
    if (auto* pMainWindow = qobject_cast<QMainWindow*>(&window))
        for (QAction* pMenu : pMainWindow->menuBar()->actions())
            if (pMenu->isVisible() && !QKeySequence::mnemonic(pMenu->text()).isEmpty())
                claims.insert(QKeySequence::mnemonic(pMenu->text()), pMenu->text());
    const QList<QLabel*> labels = BuddyLabels(scope);
    for (QLabel* pLabel : labels)
        if (pLabel->isVisible() && !QKeySequence::mnemonic(pLabel->text()).isEmpty())
            claims.insert(QKeySequence::mnemonic(pLabel->text()), pLabel->text());
    // A different number of labels in English would make the pairing by position meaningless, so
    // that is reported by itself.
    if (!englishTexts.isEmpty() && englishTexts.size() != labels.size())
        faults.append(strWhere +
                      QStringLiteral(": %1 labels, %2 in English").arg(labels.size()).arg(englishTexts.size()));
    int nReached = 0;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QLabel* pLabel = labels[i];
        if (!pLabel->isVisible())
            continue;
        const QString strWho = strWhere + QStringLiteral(" / \"") + pLabel->text() + '"';
        // Labels are paired by position. A translated label that still shows its English text is
        // reported.
        if (i < englishTexts.size() && pLabel->text() == englishTexts[i])
            faults.append(strWho + QStringLiteral(": not translated"));
        QWidget* pBuddy = pLabel->buddy();
        const QKeySequence mnemonic = QKeySequence::mnemonic(pLabel->text());
        // A label without an Alt letter is a fault only if its box can take the focus.
        if (mnemonic.isEmpty()) {
            if (pBuddy->focusPolicy() != Qt::NoFocus)
                faults.append(strWho + QStringLiteral(": no mnemonic"));
            continue;
        }
        // The label's own claim is among the claims, so more than one claim means a clash.
        if (claims.count(mnemonic) > 1)
            faults.append(strWho + QStringLiteral(": %1 is also ").arg(mnemonic.toString()) +
                          claims.values(mnemonic).join(QStringLiteral(", ")));
        // A disabled box cannot take the focus, so its letter is not pressed.
        if (!pBuddy->isEnabled())
            continue;
        // Qt passes focus along the proxy chain, so the widget expected to end up with it is the
        // last proxy.
        QWidget* pExpected = pBuddy;
        while (pExpected->focusProxy())
            pExpected = pExpected->focusProxy();
        // The letter is pressed while another box of the same window has the focus,
        // as where a person would be.
        for (QWidget* pOther : scope.findChildren<QWidget*>()) {
            // The focus is first moved to another focusable control outside the expected one.
            // Otherwise a box that already had the focus would pass without the key doing
            // anything.
            if (pOther != pExpected && !pExpected->isAncestorOf(pOther) && pOther->isVisible() && pOther->isEnabled() &&
                (pOther->focusPolicy() & Qt::TabFocus) && !pOther->focusProxy()) {
                pOther->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
        // QKeySequence::mnemonic gives Alt plus the letter. key() of its first combination drops
        // the modifier, and Alt is added back here.
        QTest::keyClick(&window, Qt::Key(mnemonic[0].key()), Qt::AltModifier);
        if (QApplication::focusWidget() != pExpected)
            faults.append(strWho + QStringLiteral(": %1 leaves the focus on %2")
                                       .arg(mnemonic.toString(), QApplication::focusWidget()
                                                                     ? QApplication::focusWidget()->objectName()
                                                                     : QStringLiteral("nothing")));
        else
            ++nReached;
    }
    // Also reported when every label was hidden, had no letter or had a disabled box: at least one
    // label must really move the focus.
    if (nReached == 0)
        faults.append(strWhere + QStringLiteral(": no label reaches its box"));
    return faults;
}

// Prompts that, asked to run a dialog, show it, hand it to the test and cancel it.
class InspectingPrompts : public ReportPrompts {
public:
    // Records each title so the tests can count the dialogs they reached. Returning Rejected lets
    // the caller go on as if the user had cancelled.
    int RunModal(QDialog& dlg) override
    {
        m_modalTitles.append(dlg.windowTitle());
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        // With no inspector set, the dialog is only shown and hidden.
        if (m_inspect)
            m_inspect(dlg);
        dlg.hide();
        return QDialog::Rejected;
    }
    std::function<void(QDialog&)> m_inspect;
};

class AccessibleNamesTest : public MainWindowFixture<InspectingPrompts>,
                            public ::testing::WithParamInterface<QLocale::Language> {
protected:
    void SetUp() override
    {
        // Installing translations may fail only for English, whose texts the code already holds.
        ASSERT_TRUE(AppTranslations::Install(QLocale(GetParam(), QLocale::AnyTerritory)) ||
                    GetParam() == QLocale::English);
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        // The modified flags are cleared before the base teardown. English is installed again
        // afterwards, so whatever runs next starts in English.
        for (const auto& pDoc : m_main->GetDocuments())
            pDoc->SetModifiedFlag(false);
        MainWindowFixture::TearDown();
        AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void PrepareMainWindow() override
    {
        m_main->SetReportWindowMaker(ReportSubWindow::Maker(m_prompts));
        m_main->SetSetupDialogMaker([this](PlanDocument& doc, QWidget* pParent) {
            // The dialog asks this callback for the keyboard modifiers, so the tests can set
            // m_shift to act as if Shift were held.
            return new SetupDialog(doc, pParent, &m_prompts, [this] {
                return m_shift ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers();
            });
        });
        m_main->resize(1100, 800);
    }
    // The View menu's report commands: everything after its first separator.
    QList<QAction*> ReportCommands() const
    {
        QList<QAction*> commands;
        auto* pView = m_main->findChild<QMenu*>(QStringLiteral("menuView"));
        EXPECT_NE(pView, nullptr);
        bool bAfterSeparator = false;
        // A missing View menu gives an empty list, which the ASSERT_GE on the count of reports
        // then stops.
        for (QAction* pAction : pView ? pView->actions() : QList<QAction*>()) {
            if (pAction->isSeparator())
                bAfterSeparator = true;
            else if (bAfterSeparator)
                commands.append(pAction);
        }
        return commands;
    }
    QStringList Faults(QWidget* pWindow, const QString& strWhere)
    {
        // Pending events are run first, so visibility and accessible names reflect the last change
        // the test made.
        QApplication::processEvents();
        return AccessibilityFaults(pWindow, strWhere);
    }
    bool m_shift = false;
};

TEST_P(AccessibleNamesTest, EveryWindowAndDialogNamesItsControls)
{
    PlanDocument& doc = OpenCatalog();
    ASSERT_GT(Tree().model()->rowCount(), 0);
    // Row 0 of the top level is an aisle; the first pass checks the form shown for an aisle.
    Tree().setCurrentIndex(Tree().model()->index(0, 0));
    QStringList faults = Faults(m_main.get(), QStringLiteral("pantry window, aisle"));
    // A foodstuff with purchases, so that every control of the form is at work.
    QModelIndex food;
    // Takes the first child of the first aisle that has one, giving a foodstuff.
    for (int i = 0; i < Tree().model()->rowCount() && !food.isValid(); ++i)
        food = Tree().model()->index(0, 0, Tree().model()->index(i, 0));
    ASSERT_TRUE(food.isValid());
    Tree().setCurrentIndex(food);
    faults += Faults(m_main.get(), QStringLiteral("pantry window, foodstuff"));

    const QList<QAction*> reports = ReportCommands();
    // At least 6 reports are required, so a View menu cut short fails here rather than passing
    // with fewer windows.
    ASSERT_GE(reports.size(), 6);
    for (QAction* pReport : reports) {
        pReport->trigger();
        // Each report command is expected to make its window the active frame; its title names it
        // in the faults.
        QWidget* pWindow = m_main->GetActiveFrame();
        ASSERT_NE(pWindow, nullptr) << WithoutMnemonic(pReport->text()).toStdString();
        faults += Faults(pWindow, pWindow->windowTitle());
    }

    // The dialogs the form runs, and every page of Setup with either Goals page.
    m_prompts.m_inspect = [&](QDialog& dlg) { faults += Faults(&dlg, dlg.windowTitle()); };
    // The report windows are now active, so the pantry window is brought back before its form is
    // looked up.
    m_main->ActivatePantryWindows(doc);
    auto* pForm = Frame().findChild<FoodstuffForm*>();
    ASSERT_NE(pForm, nullptr);
    // Each dialog run through m_prompts is checked by the hook and then cancelled.
    pForm->OnPurchase();
    pForm->OnUse();
    // The second time Shift is held, which switches to the other Goals page.
    for (bool bShift : {false, true}) {
        m_shift = bShift;
        m_prompts.m_inspect = [&](QDialog& dlg) {
            auto* pSetup = qobject_cast<SetupDialog*>(&dlg);
            ASSERT_NE(pSetup, nullptr);
            QListWidget* pPages = pSetup->GetPageList();
            for (int nEntry = 0; nEntry < pPages->count(); ++nEntry) {
                // Clicking each entry of the page list shows that page before its controls are
                // checked.
                QTest::mouseClick(pPages->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  pPages->visualItemRect(pPages->item(nEntry)).center());
                faults += Faults(&dlg, dlg.windowTitle() + QStringLiteral(" / ") + pPages->item(nEntry)->text());
            }
        };
        Action(&MainWindow::Commands::setup).trigger();
    }
    m_prompts.m_inspect = [&](QDialog& dlg) { faults += Faults(&dlg, dlg.windowTitle()); };
    Action(&MainWindow::Commands::about).trigger();
    // Built here and passed straight to RunModal, so it is checked the same way as the dialogs the
    // window runs.
    RecoveryDialog recovery({QStringLiteral("plan.pvo  12/16/2026 10:00")});
    m_prompts.RunModal(recovery);

    // Purchase, usage, Setup twice, About and Recovery make 6 dialogs; fewer means the hook never
    // saw one.
    EXPECT_GE(m_prompts.m_modalTitles.size(), 6) << "a dialog was not reached";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_P(AccessibleNamesTest, AltAndALabelsLetterReachesItsBox)
{
    const QLocale language(GetParam(), QLocale::AnyTerritory);
    const bool bTranslated = GetParam() != QLocale::English;
    PlanDocument& doc = OpenCatalog();
    // The labels' texts of a window made in English, which a translated window must
    // not show: a label whose source changed without its translation falls back.
    auto English = [&](auto make) {
        QStringList texts;
        if (bTranslated) {
            AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates));
            std::unique_ptr<QWidget> pWindow(make());
            for (const QLabel* pLabel : BuddyLabels(*pWindow))
                texts.append(pLabel->text());
            pWindow.reset();
            EXPECT_TRUE(AppTranslations::Install(language));
        }
        return texts;
    };
    QStringList faults;
    QModelIndex food;
    for (int i = 0; i < Tree().model()->rowCount() && !food.isValid(); ++i)
        food = Tree().model()->index(0, 0, Tree().model()->index(i, 0));
    ASSERT_TRUE(food.isValid());
    Tree().setCurrentIndex(food);
    auto* pForm = Frame().findChild<FoodstuffForm*>();
    ASSERT_NE(pForm, nullptr);
    // The scope is the form, but the whole main window counts for clashes, so its menus and
    // buttons compete for the form's letters.
    faults += MnemonicFaults(*m_main, *pForm, QStringLiteral("detail form"),
                             English([&] { return new FoodstuffForm(doc, m_prompts); }));

    // The English texts are taken before the hook is set, because building the English dialog
    // swaps the installed translations.
    const QStringList purchaseTexts = English([&] { return new PurchaseDetailDialog(m_prompts); });
    m_prompts.m_inspect = [&](QDialog& dlg) { faults += MnemonicFaults(dlg, dlg, dlg.windowTitle(), purchaseTexts); };
    pForm->OnPurchase();
    const QStringList usageTexts = English([&] { return new RecordUsageDialog(m_prompts); });
    m_prompts.m_inspect = [&](QDialog& dlg) { faults += MnemonicFaults(dlg, dlg, dlg.windowTitle(), usageTexts); };
    pForm->OnUse();

    // Each page of Setup, with either Goals page; a family member is chosen so that
    // the boxes of the Family page are at work.
    QList<QWidget*> englishPages;
    std::unique_ptr<SetupDialog> pEnglishSetup;
    QMap<QString, QStringList> pageTexts;
    // Keyed by page class, since the same page class gets the same labels in both languages.
    if (bTranslated) {
        AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates));
        pEnglishSetup = std::make_unique<SetupDialog>(doc, nullptr, &m_prompts);
        for (QWidget* pPage :
             std::initializer_list<QWidget*>{pEnglishSetup->GetFamilyPage(), pEnglishSetup->GetGoalsPage(),
                                             pEnglishSetup->GetGoalsDatePage(), pEnglishSetup->GetVendorsPage()})
            if (pPage)
                for (const QLabel* pLabel : BuddyLabels(*pPage))
                    pageTexts[QString::fromLatin1(pPage->metaObject()->className())].append(pLabel->text());
        pEnglishSetup.reset();
        ASSERT_TRUE(AppTranslations::Install(language));
    }
    int nPages = 0;
    for (bool bShift : {false, true}) {
        m_shift = bShift;
        m_prompts.m_inspect = [&](QDialog& dlg) {
            auto* pSetup = qobject_cast<SetupDialog*>(&dlg);
            ASSERT_NE(pSetup, nullptr);
            QListWidget* pPages = pSetup->GetPageList();
            for (int nEntry = 0; nEntry < pPages->count(); ++nEntry) {
                QTest::mouseClick(pPages->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  pPages->visualItemRect(pPages->item(nEntry)).center());
                FamilyPage* pFamily = pSetup->GetFamilyPage();
                // If no family member is chosen, the name box is disabled; New is clicked so its
                // boxes are enabled and their letters are pressed.
                if (pFamily && pFamily->isVisible() && !pFamily->GetNameBox()->isEnabled())
                    pFamily->GetNewButton()->click();
                for (QWidget* pPage : std::initializer_list<QWidget*>{
                         pFamily, pSetup->GetGoalsPage(), pSetup->GetGoalsDatePage(), pSetup->GetVendorsPage()}) {
                    // Only pages on screen that have buddy labels are checked and counted.
                    if (!pPage || !pPage->isVisible() || BuddyLabels(*pPage).isEmpty())
                        continue;
                    ++nPages;
                    faults += MnemonicFaults(dlg, *pPage,
                                             dlg.windowTitle() + QStringLiteral(" / ") + pPages->item(nEntry)->text(),
                                             pageTexts.value(QString::fromLatin1(pPage->metaObject()->className())));
                }
            }
        };
        Action(&MainWindow::Commands::setup).trigger();
    }
    // Purchase, usage and Setup twice make 4 dialogs.
    EXPECT_GE(m_prompts.m_modalTitles.size(), 4) << "a dialog was not reached";
    // With Setup opened twice, at least 3 checked pages show that both Goals pages and another
    // page were reached.
    EXPECT_GE(nPages, 3) << "a page of Setup with labels was not reached";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Each test is named after its language, such as "English" or "Spanish".
INSTANTIATE_TEST_SUITE_P(Languages, AccessibleNamesTest, ::testing::Values(QLocale::English, QLocale::Spanish),
                         [](const ::testing::TestParamInfo<QLocale::Language>& info) {
                             return QLocale::languageToString(info.param).toStdString();
                         });

}  // namespace

namespace {

using ChartAndPieSpeechTest = ReportWindowTest;

// The arrow keys choose a bar and a screen reader hears its aisle, percent and
// figures; Enter selects that aisle in the pantry window.
TEST_F(ChartAndPieSpeechTest, ChartReadsTheChosenBarAndEnterSelectsItsAisle)
{
    NewPlan();
    CatalogTree& tree = Tree();
    auto* pView = qobject_cast<ProgressView*>(OpenReport(ReportWindowKind::Progress).GetView());
    ASSERT_NE(pView, nullptr);
    ProgressChart& chart = *pView->GetChart();
    ASSERT_GE(chart.GetBars().size(), 3U);
    chart.setFocus(Qt::TabFocusReason);
    QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(&chart);
    ASSERT_NE(pAccessible, nullptr);
    EXPECT_EQ(pAccessible->role(), QAccessible::Chart);
    // The whole plan's bar is chosen first; the arrow keys go on to the aisles.
    for (std::size_t i : {std::size_t(1), std::size_t(2)}) {
        QTest::keyClick(&chart, Qt::Key_Down);
        EXPECT_EQ(pAccessible->text(QAccessible::Description),
                  ProgressChart::LabelOf(chart.GetBars()[i], ProgressChart::Labels::InUserLanguage));
    }
    // Starting at bar 2, Up chooses bar 1 in the first pass and Down bar 2 in the second; Enter
    // must then select that bar's aisle in the tree.
    for (std::size_t i : {std::size_t(1), std::size_t(2)}) {
        if (i == 1)
            QTest::keyClick(&chart, Qt::Key_Up);
        else
            QTest::keyClick(&chart, Qt::Key_Down);
        const ProgressBar& chosen = chart.GetBars()[i];
        ASSERT_FALSE(chosen.IsWholePlan());
        QTest::keyClick(&chart, Qt::Key_Return);
        EXPECT_EQ(tree.GetSelectedId(), chosen.m_aisleId) << i;
    }
}

TEST_F(ChartAndPieSpeechTest, PieSaysItsPercent)
{
    NewPlan();
    Select(Tree(), 301);  // Peaches: 5 of 12 bought
    auto* pForm = Frame().findChild<FoodstuffForm*>();
    ASSERT_NE(pForm, nullptr);
    auto* pPie = pForm->findChild<PiePercent*>();
    ASSERT_NE(pPie, nullptr);
    ASSERT_GE(pForm->GetPercent(), 0);
    QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pPie);
    ASSERT_NE(pAccessible, nullptr);
    // The description must begin with the form's own percent, then a space and "%".
    EXPECT_TRUE(pAccessible->text(QAccessible::Description).startsWith(QString::number(pForm->GetPercent()) + " %"))
        << pAccessible->text(QAccessible::Description).toStdString();
}

}  // namespace
