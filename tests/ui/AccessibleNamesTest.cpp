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
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "ReportTestSupport.h"
#include "app/AboutDialog.h"
#include "app/AppTranslations.h"
#include "ui/PiePercent.h"
#include "ui/RecoveryDialog.h"
#include "ui/SetupDialog.h"
#include "ui/reports/ProgressChart.h"
#include "ui/reports/ProgressView.h"

using namespace provisio;

namespace {

// The role a screen reader must announce for each kind of control; the first
// class the widget inherits decides.
struct ExpectedRole {
    const char* pszClass;
    QAccessible::Role role;
};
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
    if (QAccessibleValueInterface* pValue = pAccessible->valueInterface())
        return pValue->currentValue().toString();
    return QString();
}

bool TakesFocus(const QWidget* pWidget, const QWidget* pWindow)
{
    if (!pWidget->isVisibleTo(pWindow) || !pWidget->isEnabled() || !(pWidget->focusPolicy() & Qt::TabFocus))
        return false;
    // The text box inside an editable choice and the parts of a spin box speak
    // through their owner.
    for (const QWidget* p = pWidget->parentWidget(); p && p != pWindow; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || p->inherits("QAbstractSpinBox"))
            return false;
    return pWidget->focusProxy() == nullptr;
}

// One line per control whose name or role a screen reader would get wrong.
QStringList AccessibilityFaults(QWidget* pWindow, const QString& strWhere)
{
    QStringList faults;
    QList<QWidget*> widgets = pWindow->findChildren<QWidget*>();
    widgets.prepend(pWindow);
    for (QWidget* pWidget : widgets) {
        if (!TakesFocus(pWidget, pWindow))
            continue;
        const QString strWho =
            strWhere + QStringLiteral(" / ") +
            (pWidget->objectName().isEmpty() ? QString::fromLatin1(pWidget->metaObject()->className())
                                             : pWidget->objectName());
        QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pWidget);
        if (!pAccessible) {
            faults.append(strWho + QStringLiteral(": no accessible interface"));
            continue;
        }
        const QString strName = pAccessible->text(QAccessible::Name).trimmed();
        if (strName.isEmpty()) {
            faults.append(strWho + QStringLiteral(": no name"));
            continue;
        }
        for (QWidget* p = pWidget->parentWidget(); p; p = p->parentWidget()) {
            if (auto* pGroup = qobject_cast<QGroupBox*>(p)) {
                if (strName == WithoutMnemonic(pGroup->title()))
                    faults.append(strWho + QStringLiteral(": named after its group \"") + strName + '"');
                break;
            }
        }
        const QString strValue = ShownValue(pWidget, pAccessible).trimmed();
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
        if (pAccessible->role() == QAccessible::Client || pAccessible->role() == QAccessible::NoRole)
            faults.append(strWho + QStringLiteral(": no role of its own"));
    }
    return faults;
}

// Prompts that, asked to run a dialog, show it, hand it to the test and cancel it.
class InspectingPrompts : public ReportPrompts {
public:
    int RunModal(QDialog& dlg) override
    {
        m_modalTitles.append(dlg.windowTitle());
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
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
        ASSERT_TRUE(AppTranslations::Install(QLocale(GetParam(), QLocale::AnyTerritory)) ||
                    GetParam() == QLocale::English);
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        for (const auto& pDoc : m_main->GetDocuments())
            pDoc->SetModifiedFlag(false);
        MainWindowFixture::TearDown();
        AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void PrepareMainWindow() override
    {
        m_main->SetReportWindowMaker(ReportSubWindow::Maker(m_prompts));
        m_main->SetSetupDialogMaker([this](PlanDocument& doc, QWidget* pParent) {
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
        QApplication::processEvents();
        return AccessibilityFaults(pWindow, strWhere);
    }
    bool m_shift = false;
};

TEST_P(AccessibleNamesTest, EveryWindowAndDialogNamesItsControls)
{
    PlanDocument& doc = OpenCatalog();
    ASSERT_GT(Tree().topLevelItemCount(), 0);
    Tree().setCurrentItem(Tree().topLevelItem(0));
    QStringList faults = Faults(m_main.get(), QStringLiteral("pantry window, aisle"));
    // A foodstuff with purchases, so that every control of the form is at work.
    QTreeWidgetItem* pFood = nullptr;
    for (int i = 0; i < Tree().topLevelItemCount() && !pFood; ++i)
        if (Tree().topLevelItem(i)->childCount() > 0)
            pFood = Tree().topLevelItem(i)->child(0);
    ASSERT_NE(pFood, nullptr);
    Tree().setCurrentItem(pFood);
    faults += Faults(m_main.get(), QStringLiteral("pantry window, foodstuff"));

    const QList<QAction*> reports = ReportCommands();
    ASSERT_GE(reports.size(), 6);
    for (QAction* pReport : reports) {
        pReport->trigger();
        QWidget* pWindow = m_main->GetActiveFrame();
        ASSERT_NE(pWindow, nullptr) << WithoutMnemonic(pReport->text()).toStdString();
        faults += Faults(pWindow, pWindow->windowTitle());
    }

    // The dialogs the form runs, and every page of Setup with either Goals page.
    m_prompts.m_inspect = [&](QDialog& dlg) { faults += Faults(&dlg, dlg.windowTitle()); };
    m_main->ActivatePantryWindows(doc);
    auto* pForm = Frame().findChild<FoodstuffForm*>();
    ASSERT_NE(pForm, nullptr);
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
                QTest::mouseClick(pPages->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  pPages->visualItemRect(pPages->item(nEntry)).center());
                faults += Faults(&dlg, dlg.windowTitle() + QStringLiteral(" / ") + pPages->item(nEntry)->text());
            }
        };
        Action(&MainWindow::Commands::setup).trigger();
    }
    m_prompts.m_inspect = [&](QDialog& dlg) { faults += Faults(&dlg, dlg.windowTitle()); };
    Action(&MainWindow::Commands::about).trigger();
    RecoveryDialog recovery({QStringLiteral("plan.pvo  12/16/2026 10:00")});
    m_prompts.RunModal(recovery);

    EXPECT_GE(m_prompts.m_modalTitles.size(), 6) << "a dialog was not reached";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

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
    EXPECT_TRUE(pAccessible->text(QAccessible::Description).startsWith(QString::number(pForm->GetPercent()) + " %"))
        << pAccessible->text(QAccessible::Description).toStdString();
}

}  // namespace
