// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the foodstuff form and the dialogs write themselves reaches the person
// through the translator: with a translator that marks whatever it is asked for,
// no text of theirs is left unmarked. Texts that are the plan's or the core's (names,
// figures, unit and interval names) are not the windows' own and are left out.

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

#include <gtest/gtest.h>

#include "MarkingTranslator.h"
#include "SetupTestSupport.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "model/Group.h"
#include "ui/Calendar.h"
#include "ui/FamilyPage.h"
#include "ui/FoodstuffForm.h"
#include "ui/PreferencesDialog.h"
#include "ui/PurchaseDetailDialog.h"
#include "ui/RecordUsageDialog.h"
#include "ui/RecoveryDialog.h"
#include "ui/TripPurchaseDialog.h"

using namespace provisio;

namespace {

// The boxes a person fills in or chooses from that have no tool tip saying what
// they take, each named by its object name or accessible name.
QStringList BoxesWithoutToolTips(const QWidget& window)
{
    QStringList missing;
    for (const QWidget* pWidget : window.findChildren<QWidget*>()) {
        // The parts of a choice, a calendar or a list are covered by the whole.
        const QWidget* pParent = pWidget->parentWidget();
        bool bPart = false;
        for (const QWidget* p = pParent; p && p != &window; p = p->parentWidget())
            bPart = bPart || qobject_cast<const QComboBox*>(p) || qobject_cast<const Calendar*>(p) ||
                    qobject_cast<const QAbstractItemView*>(p);
        if (bPart)
            continue;
        const bool bBox = qobject_cast<const QLineEdit*>(pWidget) || qobject_cast<const QComboBox*>(pWidget) ||
                          qobject_cast<const QCheckBox*>(pWidget) || qobject_cast<const QRadioButton*>(pWidget) ||
                          qobject_cast<const Calendar*>(pWidget) || qobject_cast<const QListWidget*>(pWidget);
        if (bBox && pWidget->toolTip().isEmpty())
            missing.append(pWidget->objectName().isEmpty() ? pWidget->accessibleName() : pWidget->objectName());
    }
    return missing;
}

class WindowTextsTranslatedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(Date::FromYmd(2026, 12, 16, 12, 0, 0));
        ASSERT_TRUE(QCoreApplication::installTranslator(&m_translator));
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_translator);
        Clock::Unpin();
    }

    MarkingTranslator m_translator;
    PlanDocument m_doc;
    SetupPrompts m_prompts;
};

TEST_F(WindowTextsTranslatedTest, TheFoodstuffFormInEachState)
{
    AddFoodstuff(m_doc, 3, 301, "Costco");
    QWidget pane;
    FoodstuffForm form(m_doc, m_prompts, &pane);
    form.OnInitialUpdate();
    // The plan's names, figures and the goal line (the core's interval name) are data.
    const QStringList data = {
        QStringLiteral("title"),        QStringLiteral("balance"),         QStringLiteral("goalBalance"),
        QStringLiteral("goalDate"),     QStringLiteral("totalRequired"),   QStringLiteral("totalPurchased"),
        QStringLiteral("lacking"),      QStringLiteral("spoilsBeforeUse"), QStringLiteral("aisleChoice"),
        QStringLiteral("vendorChoice"), QStringLiteral("purchaseList")};
    EXPECT_EQ(UnmarkedTexts(form, data), QStringList());

    UpdateHint select(HintType::Select, 301);
    form.OnUpdate(nullptr, &select);
    ASSERT_EQ(form.m_foodstuff, m_doc.GetMarket().FindFoodstuff(301));
    EXPECT_EQ(UnmarkedTexts(form, data), QStringList());
    // The priority's name and the percent are the form's words around the plan's value.
    EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("priorityChoice"))->currentText(),
              MarkingTranslator::Marked(QStringLiteral("Survival")));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("balanceLabel"))->text(),
              MarkingTranslator::Marked(QStringLiteral("Item Balance:")));

    // A family member's name in the group list is the plan's, even where it reads
    // like one of the core's words; a built-in group's name is translated.
    FamilyMember* pMember =
        m_doc.GetFamily().AddMember(std::make_unique<FamilyMember>("Survival", 0, Date::FromYmd(1990, 1, 1)));
    form.OnUpdate(nullptr, &select);
    const QComboBox* pGroups = form.findChild<QComboBox*>(QStringLiteral("groupChoice"));
    EXPECT_EQ(pGroups->itemText(pGroups->findData(pMember->m_id)), QStringLiteral("Survival"));
    EXPECT_EQ(pGroups->itemText(pGroups->findData(GROUP_ONE_PER_PANTRY)),
              MarkingTranslator::Marked(QStringLiteral("One per Pantry")));

    UpdateHint aisle(HintType::Select, 3);
    form.OnUpdate(nullptr, &aisle);
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("balanceLabel"))->text(),
              MarkingTranslator::Marked(QStringLiteral("Aisle Balance:")));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("totalPurchased"))->text(),
              MarkingTranslator::Marked(QStringLiteral("%1 %")).arg(100));
}

TEST_F(WindowTextsTranslatedTest, TheSetupDialogAndItsPages)
{
    AddFoodstuff(m_doc, 3, 301, "Costco");
    for (const bool bDateBox : {false, true}) {
        SCOPED_TRACE(bDateBox ? "date box" : "calendar");
        SetupDialog dlg(m_doc, nullptr, &m_prompts, [bDateBox] {
            return bDateBox ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers(Qt::NoModifier);
        });
        // The goal's figures and the vendors are the plan's; the unit and interval
        // names are the core's, in the language of the windows.
        const QStringList data = {QStringLiteral("total"), QStringLiteral("budget"), QStringLiteral("vendorList")};
        EXPECT_EQ(UnmarkedTexts(dlg, data), QStringList());
        // A member's gender in the list is the page's word.
        QTest::mouseClick(dlg.GetFamilyPage()->GetNewButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.GetFamilyPage()->GetMemberList()->item(0, FamilyPage::COL_GENDER)->text(),
                  MarkingTranslator::Marked(QStringLiteral("Male")));
        dlg.reject();
    }
}

TEST_F(WindowTextsTranslatedTest, ThePurchaseUsageAndRecoveryDialogs)
{
    PurchaseDetailDialog purchase(m_prompts);
    EXPECT_EQ(UnmarkedTexts(purchase, {}), QStringList());
    RecordUsageDialog usage(m_prompts);
    EXPECT_EQ(UnmarkedTexts(usage, {}), QStringList());
    // The lines are the plans' file names.
    RecoveryDialog recovery({QStringLiteral("/home/pat/f4.pvo")});
    EXPECT_EQ(UnmarkedTexts(recovery, {QStringLiteral("recoveryList")}), QStringList());
}

TEST_F(WindowTextsTranslatedTest, EveryBoxSaysWhatItTakesInATranslatedToolTip)
{
    AddFoodstuff(m_doc, 3, 301, "Costco");
    QWidget pane;
    FoodstuffForm form(m_doc, m_prompts, &pane);
    form.OnInitialUpdate();
    UpdateHint select(HintType::Select, 301);
    form.OnUpdate(nullptr, &select);
    EXPECT_EQ(BoxesWithoutToolTips(form), QStringList());

    for (const bool bDateBox : {false, true}) {
        SCOPED_TRACE(bDateBox ? "date box" : "calendar");
        SetupDialog dlg(m_doc, nullptr, &m_prompts, [bDateBox] {
            return bDateBox ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers(Qt::NoModifier);
        });
        EXPECT_EQ(BoxesWithoutToolTips(dlg), QStringList());
        dlg.reject();
    }

    PurchaseDetailDialog purchase(m_prompts);
    RecordUsageDialog usage(m_prompts);
    PreferencesDialog preferences;
    TripPurchaseDialog trip(m_prompts);
    RecoveryDialog recovery({QStringLiteral("/home/pat/f4.pvo")});
    for (const QDialog* pDialog :
         std::initializer_list<const QDialog*>{&purchase, &usage, &preferences, &trip, &recovery}) {
        SCOPED_TRACE(pDialog->objectName().toStdString());
        EXPECT_EQ(BoxesWithoutToolTips(*pDialog), QStringList());
        // Through the translator, like every other text of theirs.
        EXPECT_EQ(UnmarkedTexts(*pDialog, {QStringLiteral("recoveryList"), QStringLiteral("tickedLabel"),
                                           QStringLiteral("currencySample")}),
                  QStringList());
    }
}

}  // namespace
