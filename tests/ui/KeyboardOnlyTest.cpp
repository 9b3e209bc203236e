// SPDX-License-Identifier: GPL-3.0-or-later
// A week of the program without a mouse: every step below is a key press sent to
// whatever has the focus, as a keyboard user would give it: a purchase, a usage,
// a new family member in Setup, each report from the View menu, a print to PDF and
// an export.

#include <QApplication>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "ReportTestSupport.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "ui/FamilyPage.h"
#include "ui/SetupDialog.h"

using namespace provisio;

namespace {

QWidget* Focus()
{
    return QApplication::focusWidget();
}

// One key to whatever has the focus (the active window when nothing has).
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* pTarget = Focus() ? Focus() : QApplication::activeWindow();
    ASSERT_NE(pTarget, nullptr) << "nothing takes the keyboard";
    QTest::keyClick(pTarget, static_cast<Qt::Key>(key), modifiers);
}

// Tab until pTarget has the focus; fails when the Tab key never reaches it.
void TabTo(QWidget* pTarget)
{
    ASSERT_NE(pTarget, nullptr);
    for (int i = 0; i < 60 && Focus() != pTarget; ++i)
        Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), pTarget) << "Tab never reaches " << pTarget->objectName().toStdString() << " (stuck on "
                                << (Focus() ? Focus()->objectName().toStdString() : std::string("nothing")) << ")";
}

// Prompts that show a dialog, let the test type into it and report how it closed.
class KeyboardPrompts : public ReportPrompts {
public:
    int RunModal(QDialog& dlg) override
    {
        m_modalTitles.append(dlg.windowTitle());
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        // The off-screen platform does not hand the keyboard to a new window by itself.
        QApplication::setActiveWindow(&dlg);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg)) << dlg.windowTitle().toStdString();
        if (m_typing.empty()) {
            ADD_FAILURE() << "nobody types into " << dlg.windowTitle().toStdString();
            return QDialog::Rejected;
        }
        const std::function<void(QDialog&)> typing = m_typing.front();
        m_typing.pop_front();
        typing(dlg);
        QApplication::processEvents();
        EXPECT_FALSE(dlg.isVisible()) << dlg.windowTitle().toStdString() << " was not closed by its keys";
        dlg.hide();
        QApplication::setActiveWindow(m_keyboardReturnsTo);
        return dlg.result();
    }
    std::deque<std::function<void(QDialog&)>> m_typing;
    QWidget* m_keyboardReturnsTo = nullptr;
};

class KeyboardOnlyTest : public MainWindowFixture<KeyboardPrompts> {
protected:
    void PrepareMainWindow() override
    {
        m_main->SetReportWindowMaker(ReportSubWindow::Maker(m_prompts));
        m_main->SetSetupDialogMaker(
            [this](PlanDocument& doc, QWidget* pParent) { return new SetupDialog(doc, pParent, &m_prompts); });
        m_main->resize(1100, 800);
        m_prompts.m_keyboardReturnsTo = m_main.get();
    }
    void TearDown() override
    {
        for (const auto& pDoc : m_main->GetDocuments())
            pDoc->SetModifiedFlag(false);
        MainWindowFixture::TearDown();
    }
    // Opens the menu of the menu bar whose mnemonic is letter and moves down to pCommand.
    void ChooseFromMenu(int letter, QAction* pCommand)
    {
        QTest::keyClick(m_main.get(), static_cast<Qt::Key>(letter), Qt::AltModifier);
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(pMenu, nullptr) << "Alt+" << char(letter) << " opens no menu";
        for (int i = 0; i < 30 && pMenu->activeAction() != pCommand; ++i)
            QTest::keyClick(pMenu, Qt::Key_Down);
        ASSERT_EQ(pMenu->activeAction(), pCommand) << pCommand->text().toStdString();
        QTest::keyClick(pMenu, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Opens the Window menu and chooses the entry of pWindow.
    void ChooseWindowFromMenu(QMdiSubWindow* pWindow)
    {
        QTest::keyClick(m_main.get(), Qt::Key_W, Qt::AltModifier);
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(pMenu, nullptr) << "Alt+W opens no menu";
        auto IsEntry = [pWindow](const QAction* pAction) {
            return pAction && pAction->text().endsWith(QLatin1Char(' ') + pWindow->windowTitle());
        };
        for (int i = 0; i < 40 && !IsEntry(pMenu->activeAction()); ++i)
            QTest::keyClick(pMenu, Qt::Key_Down);
        ASSERT_TRUE(IsEntry(pMenu->activeAction())) << pWindow->windowTitle().toStdString();
        QTest::keyClick(pMenu, Qt::Key_Return);
        QApplication::processEvents();
    }
    static int QuantityStored(const QTableWidget& purchases)
    {
        int nTotal = 0;
        for (int r = 0; r < purchases.rowCount(); ++r)
            nTotal += purchases.item(r, 2)->text().toInt();
        return nTotal;
    }
};

TEST_F(KeyboardOnlyTest, AWeekWithoutAMouse)
{
    // A plan with one aisle of two foodstuffs, none bought yet.
    m_template.AddAisle(std::make_unique<Aisle>(3, "Canned"));
    for (auto [id, name] : {std::pair{301, "Peaches"}, std::pair{302, "Beans"}}) {
        auto pFood = std::make_unique<Foodstuff>(id);
        pFood->m_name = name;
        pFood->m_unit = "can";
        pFood->m_quantity = 12;
        pFood->m_cost = 150;
        pFood->m_shelfLife = 24;
        pFood->m_group = GROUP_ONE_PER_PANTRY;
        pFood->m_priority = Foodstuff::PRIORITY_SURVIVAL;
        m_template.AddFoodstuff(std::move(pFood), m_template.FindAisle(3));
    }
    // A new plan opens Setup first; Cancel leaves the family as the template has it.
    m_prompts.m_typing.push_back([](QDialog& dlg) {
        TabTo(static_cast<SetupDialog&>(dlg).GetCancelButton());
        Press(Qt::Key_Space);
    });
    PlanDocument* pDoc = m_main->NewDocument();
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetShownPriorities(7);
    pDoc->UpdateAllViews(nullptr, HintType::DocumentChanged);
    QApplication::setActiveWindow(m_main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));

    // F6 moves between the catalog and the form; the arrow keys walk the catalog.
    CatalogTree& tree = Tree();
    for (int i = 0; i < 3 && Focus() != &tree; ++i)
        Press(Qt::Key_F6);
    ASSERT_EQ(Focus(), &tree);
    Press(Qt::Key_Home);
    for (int i = 0; i < 10 && tree.currentIndex().data().toString() != QStringLiteral("Peaches"); ++i)
        Press(tree.model()->rowCount(tree.currentIndex()) > 0 && !tree.isExpanded(tree.currentIndex()) ? Qt::Key_Right
                                                                                                       : Qt::Key_Down);
    ASSERT_TRUE(tree.currentIndex().isValid());
    ASSERT_EQ(tree.currentIndex().data().toString(), QStringLiteral("Peaches"));
    Press(Qt::Key_F6);
    FoodstuffForm* pForm = Frame().findChild<FoodstuffForm*>();
    ASSERT_NE(pForm, nullptr);
    ASSERT_TRUE(pForm->isAncestorOf(Focus()));

    // A purchase of 7: the dialog opens on the quantity, Enter confirms.
    auto* pPurchases = pForm->findChild<QTableWidget*>(QStringLiteral("purchaseList"));
    ASSERT_NE(pPurchases, nullptr);
    m_prompts.m_typing.push_back([](QDialog& dlg) {
        EXPECT_EQ(Focus(), dlg.findChild<QWidget*>(QStringLiteral("quantity")));
        QTest::keyClicks(Focus(), QStringLiteral("7"));
        Press(Qt::Key_Return);
    });
    TabTo(pForm->findChild<QPushButton*>(QStringLiteral("purchaseButton")));
    Press(Qt::Key_Space);
    EXPECT_EQ(QuantityStored(*pPurchases), 7);

    // A usage of 2.
    m_prompts.m_typing.push_back([](QDialog& dlg) {
        EXPECT_EQ(Focus(), dlg.findChild<QWidget*>(QStringLiteral("quantity")));
        QTest::keyClicks(Focus(), QStringLiteral("2"));
        Press(Qt::Key_Return);
    });
    TabTo(pForm->findChild<QPushButton*>(QStringLiteral("useButton")));
    Press(Qt::Key_Space);
    EXPECT_EQ(QuantityStored(*pPurchases), 5);

    // Setup: the Family page chosen with Space, a new member named, OK.
    const std::size_t nMembers = pDoc->GetFamily().GetMemberCount();
    m_prompts.m_typing.push_back([](QDialog& dlg) {
        auto& setup = static_cast<SetupDialog&>(dlg);
        TabTo(setup.GetPageList());
        Press(Qt::Key_Home);
        Press(Qt::Key_Space);
        FamilyPage* pFamily = setup.GetFamilyPage();
        ASSERT_NE(pFamily, nullptr);
        ASSERT_TRUE(pFamily->isVisible()) << "Space did not show the Family page";
        QPushButton* pNew = nullptr;
        for (QPushButton* pButton : pFamily->findChildren<QPushButton*>())
            if (pButton->text() == FamilyPage::tr("&New"))
                pNew = pButton;
        TabTo(pNew);
        Press(Qt::Key_Space);
        // The new member's name box has the focus with its text selected.
        QTest::keyClicks(Focus(), QStringLiteral("Ann"));
        // The gender, one Tab stop further: the arrow key makes her female.
        Press(Qt::Key_Tab);
        Press(Qt::Key_Right);
        TabTo(setup.GetOkButton());
        Press(Qt::Key_Space);
    });
    ChooseFromMenu(Qt::Key_E, Commands().setup);
    ASSERT_EQ(pDoc->GetFamily().GetMemberCount(), nMembers + 1);
    bool bAnn = false;
    for (std::size_t i = 0; i < pDoc->GetFamily().GetMemberCount(); ++i) {
        const FamilyMember* pMember = pDoc->GetFamily().GetMemberAt(i);
        if (pMember->m_name == "Ann") {
            bAnn = true;
            EXPECT_EQ(pMember->m_gender, FamilyMember::kFemale);
        }
    }
    EXPECT_TRUE(bAnn) << "the name typed did not reach the plan";

    // Every report of the View menu opens.
    auto* pView = m_main->findChild<QMenu*>(QStringLiteral("menuView"));
    ASSERT_NE(pView, nullptr);
    bool bAfterSeparator = false;
    int nReports = 0;
    for (QAction* pCommand : pView->actions()) {
        bAfterSeparator = bAfterSeparator || pCommand->isSeparator();
        if (!bAfterSeparator || pCommand->isSeparator())
            continue;
        const QList<ReportSubWindow*> before = m_main->findChildren<ReportSubWindow*>();
        ChooseFromMenu(Qt::Key_V, pCommand);
        EXPECT_EQ(m_main->findChildren<ReportSubWindow*>().size(), before.size() + 1) << pCommand->text().toStdString();
        // The new window takes the keyboard, not the window the menu was opened from.
        auto* pReport = qobject_cast<ReportSubWindow*>(m_main->GetActiveFrame());
        EXPECT_TRUE(pReport && !before.contains(pReport))
            << pCommand->text().toStdString() << " left another window active";
        EXPECT_TRUE(pReport && pReport->isAncestorOf(Focus())) << pCommand->text().toStdString();
        ++nReports;
    }
    EXPECT_GE(nReports, 6);

    // The Window menu brings each report forward again from the pantry window.
    auto* pPantry = m_main->findChild<PantryWindow*>();
    ASSERT_NE(pPantry, nullptr);
    for (ReportSubWindow* pReport : m_main->findChildren<ReportSubWindow*>()) {
        ChooseWindowFromMenu(pPantry);
        ASSERT_EQ(m_main->GetActiveFrame(), pPantry);
        ChooseWindowFromMenu(pReport);
        EXPECT_EQ(m_main->GetActiveFrame(), pReport) << pReport->windowTitle().toStdString();
        EXPECT_TRUE(pReport->isAncestorOf(Focus())) << pReport->windowTitle().toStdString();
    }

    // Ctrl+F6 goes on to another window and Ctrl+Shift+F6 comes back.
    QWidget* pLast = m_main->GetActiveFrame();
    QTest::keyClick(m_main.get(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_NE(m_main->GetActiveFrame(), pLast);
    QTest::keyClick(m_main.get(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_main->GetActiveFrame(), pLast);

    // Ctrl+F6 brings a report window forward.
    for (int i = 0; i < 10 && !qobject_cast<ReportSubWindow*>(m_main->GetActiveFrame()); ++i)
        QTest::keyClick(m_main.get(), Qt::Key_F6, Qt::ControlModifier);
    ASSERT_NE(qobject_cast<ReportSubWindow*>(m_main->GetActiveFrame()), nullptr);

    // Ctrl+P prints the active report; Enter confirms the print dialog.
    const QString strPdf = m_dir.filePath(QStringLiteral("report.pdf"));
    m_main->GetPrinter().setOutputFormat(QPrinter::PdfFormat);
    m_main->GetPrinter().setOutputFileName(strPdf);
    m_prompts.m_typing.push_back([](QDialog& dlg) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(&dlg), nullptr);
        Press(Qt::Key_Return);
    });
    QTest::keyClick(m_main.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_GT(ReadFile(strPdf).size(), 0) << "nothing was printed";

    // File > Export writes the active report where the file dialog says.
    m_prompts.m_saveName = m_dir.filePath(QStringLiteral("report.txt"));
    ChooseFromMenu(Qt::Key_F, Commands().exportReport);
    EXPECT_GT(ReadFile(m_prompts.m_saveName).size(), 0) << "nothing was exported";
    EXPECT_TRUE(m_prompts.m_errors.isEmpty()) << m_prompts.m_errors.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
