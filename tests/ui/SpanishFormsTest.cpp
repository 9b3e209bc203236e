// SPDX-License-Identifier: GPL-3.0-or-later
// The detail form, the Setup dialog and the small dialogs with the shipped Spanish
// translation installed: their own texts and the core's words they show come out
// in Spanish, which holds only while each window asks under the context the
// translation file names. The plan's own names stay as typed. With
// PROVISIO_SCREENSHOTS naming a folder, the Spanish form and Goal page are written
// there to be looked at.

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include <gtest/gtest.h>

#include "SetupTestSupport.h"
#include "desktop/AppTranslations.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "model/Group.h"
#include "model/InputMessages.h"
#include "ui/DialogPrompts.h"
#include "ui/FamilyPage.h"
#include "ui/FoodstuffForm.h"
#include "ui/GoalsPage.h"
#include "ui/PurchaseDetailDialog.h"

using namespace provisio;

namespace {

// The fixture pins the clock, so date-dependent texts come out the same on every run.
class SpanishFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(Date::FromYmd(2026, 12, 16, 12, 0, 0));
        // On failure the message lists the folders searched for the translation file.
        ASSERT_TRUE(AppTranslations::Install(QLocale(QLocale::Spanish, QLocale::Spain)))
            << "no provisio_es.qm in " << AppTranslations::Folders().join(QStringLiteral(", ")).toStdString();
    }
    void TearDown() override
    {
        // English goes back before the clock is unpinned, the reverse of SetUp.
        AppTranslations::Install(QLocale(QLocale::English, QLocale::UnitedStates));
        Clock::Unpin();
    }
    static void Save(QWidget& window, const char* pszName)
    {
        // Screenshots are written only when the variable is set, as es-<name>.png in that folder.
        const QString strDir = qEnvironmentVariable("PROVISIO_SCREENSHOTS");
        if (!strDir.isEmpty())
            window.grab().toImage().save(
                QDir(strDir).filePath(QStringLiteral("es-%1.png").arg(QLatin1String(pszName))));
    }

    PlanDocument m_doc;
    SetupPrompts m_prompts;
};

TEST_F(SpanishFormsTest, TheDetailFormSpeaksSpanishAroundThePlansNames)
{
    Foodstuff* pFood = AddFoodstuff(m_doc, 3, 301, "Costco");
    pFood->m_group = GROUP_ONE_PER_PANTRY;
    pFood->m_time = Foodstuff::TIME_WEEK;
    // The member's name, "Luxury", is a word the translation also covers. It must show as typed,
    // not as "Lujo".
    FamilyMember* pMember =
        m_doc.GetFamily().AddMember(std::make_unique<FamilyMember>("Luxury", 0, Date::FromYmd(1990, 1, 1)));
    QWidget pane;
    FoodstuffForm form(m_doc, m_prompts, &pane);
    form.OnInitialUpdate();
    // A Select hint for 301 fills the form the way selecting it in the tree does.
    UpdateHint select(HintType::Select, 301);
    form.OnUpdate(nullptr, &select);

    EXPECT_EQ(form.findChild<QGroupBox*>(QStringLiteral("detailBox"))->title(), QStringLiteral("Detalle"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("balanceLabel"))->text(),
              QStringLiteral("Saldo del art\u00EDculo:"));
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("purchaseButton"))->text(), QStringLiteral("&Comprar"));
    EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("priorityChoice"))->currentText(),
              QStringLiteral("Supervivencia"));
    EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("timeChoice"))->currentText(), QStringLiteral("Semana"));
    const QComboBox* pGroups = form.findChild<QComboBox*>(QStringLiteral("groupChoice"));
    EXPECT_EQ(pGroups->currentText(), QStringLiteral("Uno por despensa"));
    EXPECT_EQ(pGroups->itemText(pGroups->findData(pMember->m_id)), QStringLiteral("Luxury"));
    // The foodstuff's own name is not translated.
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("Food 301"));

    // The form is sized first, so the screenshot has a fixed size.
    pane.resize(900, 640);
    form.resize(pane.size());
    Save(form, "form");
}

TEST_F(SpanishFormsTest, TheSetupDialogAndTheSmallDialogsSpeakSpanish)
{
    AddFoodstuff(m_doc, 3, 301, "Costco");
    // The modifier callback reports no keys held.
    SetupDialog dlg(m_doc, nullptr, &m_prompts, [] { return Qt::KeyboardModifiers(Qt::NoModifier); });
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Configuraci\u00F3n"));
    QStringList entries;
    for (int nRow = 0; nRow < dlg.GetPageList()->count(); ++nRow)
        entries.append(dlg.GetPageList()->item(nRow)->text());
    EXPECT_EQ(entries, QStringList({QStringLiteral("Familia"), QStringLiteral("Meta"), QStringLiteral("Proveedores")}));
    QTest::mouseClick(dlg.GetFamilyPage()->GetNewButton(), Qt::LeftButton);
    // A new member's gender cell shows the translated default.
    EXPECT_EQ(dlg.GetFamilyPage()->GetMemberList()->item(0, FamilyPage::COL_GENDER)->text(), QStringLiteral("Hombre"));
    GoalsPage* pGoals = dlg.GetGoalsPage();
    ASSERT_NE(pGoals, nullptr);
    QStringList boxes;
    for (const QGroupBox* pBox : pGoals->findChildren<QGroupBox*>())
        boxes.append(pBox->title());
    EXPECT_EQ(boxes, QStringList({QStringLiteral("Metas"), QStringLiteral("Resumen del plan")}));
    EXPECT_EQ(pGoals->GetIntervalList()->itemText(1), QStringLiteral("Cada dos semanas"));
    // Spanish names are longer: none of the page names or column titles is cut off.
    dlg.show();
    // Layout happens only once the dialog is shown and its events have run, so the size checks
    // come after that.
    QApplication::processEvents();
    QListWidget* pList = dlg.GetPageList();
    for (int nRow = 0; nRow < pList->count(); ++nRow)
        EXPECT_TRUE(pList->viewport()->rect().contains(pList->visualItemRect(pList->item(nRow))))
            << pList->item(nRow)->text().toStdString();
    const QTableWidget* pMembers = dlg.GetFamilyPage()->GetMemberList();
    for (int nCol = 0; nCol < pMembers->columnCount(); ++nCol) {
        const QString strTitle = pMembers->horizontalHeaderItem(nCol)->text();
        // Each column must be wider than its translated title's text advance.
        EXPECT_GT(pMembers->columnWidth(nCol), pMembers->horizontalHeader()->fontMetrics().horizontalAdvance(strTitle))
            << strTitle.toStdString();
    }
    Save(dlg, "setup-family");
    // Clicking the Goal entry switches the page before the second screenshot.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pList->visualItemRect(pList->item(SetupDialog::ENTRY_GOAL)).center());
    ASSERT_TRUE(pGoals->isVisible());
    Save(dlg, "setup-goal");
    dlg.reject();

    PurchaseDetailDialog purchase(m_prompts);
    EXPECT_EQ(purchase.windowTitle(), QStringLiteral("Datos de la compra"));
    // The lookup is made under the DialogPrompts context, and it holds only if the translation
    // file uses that context.
    EXPECT_EQ(DialogPrompts::tr("Save changes to %1?"), QStringLiteral("\u00BFGuardar los cambios en %1?"));
    // CoreText translates the core's message constant.
    EXPECT_EQ(AppTranslations::CoreText(kInvalidNumberMessage),
              QStringLiteral("Escriba un n\u00FAmero entero positivo."));
}

}  // namespace
