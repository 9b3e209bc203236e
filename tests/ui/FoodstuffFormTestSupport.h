// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the detail-form and purchase-dialog tests share: prompts that let the test
// act in a modal dialog as a person would, and a pantry pane (catalog tree beside
// the detail form) on a small plan whose figures are easy to check by hand.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <functional>

#include "UiTestSupport.h"
#include "model/Aisle.h"
#include "model/Foodstuff.h"
#include "model/Group.h"
#include "ui/PiePercent.h"
#include "ui/PurchaseDetailDialog.h"
#include "ui/RecordUsageDialog.h"

using namespace provisio;

// Each modal dialog is shown for real and handed to the next action in the queue,
// which types and clicks in it; the dialog's own result is returned. A dialog still
// open after its action is cancelled.
class AnsweringPrompts : public FakePrompts {
public:
    using Action = std::function<void(QDialog&)>;

    int RunModal(QDialog& dlg) override
    {
        m_modalTitles.append(dlg.windowTitle());
        if (m_actions.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << dlg.windowTitle().toStdString();
            return QDialog::Rejected;
        }
        const Action action = m_actions.front();
        m_actions.pop_front();
        dlg.setResult(QDialog::Rejected);
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
        action(dlg);
        if (dlg.isVisible())
            dlg.reject();
        return dlg.result();
    }

    std::deque<Action> m_actions;
};

// Replaces the text of a box as typing would.
inline void TypeInto(QLineEdit* pEdit, const QString& strText)
{
    ASSERT_NE(pEdit, nullptr);
    pEdit->setFocus(Qt::TabFocusReason);
    pEdit->selectAll();
    if (strText.isEmpty())
        QTest::keyClick(pEdit, Qt::Key_Delete);
    else
        QTest::keyClicks(pEdit, strText);
}

// Identifiers of the plan below.
namespace plan {
constexpr std::int32_t kBaking = 5;     // aisle
constexpr std::int32_t kCanned = 3;     // aisle
constexpr std::int32_t kFlour = 101;    // Baking: 10 per goal period, 250 cents, 4 stored, 12 months
constexpr std::int32_t kSugar = 102;    // Baking: Luxury
constexpr std::int32_t kPeaches = 201;  // Canned: 10 required, 5 stored
constexpr std::int32_t kPears = 202;    // Canned: 4 required, 4 stored
constexpr std::int32_t kPlums = 203;    // Canned: nothing required, 3 stored
constexpr std::int32_t kSalt = 301;     // top level, no shelf life, Standard
}  // namespace plan

// A plan: goal of 52 weeks, monthly purchases, complete by 12/16/2027; every
// quantity is meant per goal period for "One per Pantry", so the requirement is the
// quantity itself. Now is pinned to 12/16/2026 10:00.
class FoodstuffFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(Date::FromYmd(2026, 12, 16, 10, 0, 0));
        Random::Reset();
        Goal& goal = m_doc.GetGoal();
        goal.m_weeks = 52;
        goal.m_interval = 2;
        goal.m_haveBy = Date::FromYmd(2027, 12, 16);
        m_doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL | Foodstuff::PRIORITY_STANDARD |
                                 Foodstuff::PRIORITY_LUXURY);
        Market& market = m_doc.GetMarket();
        market.AddAisle(std::make_unique<Aisle>(plan::kBaking, "Baking"));
        market.AddAisle(std::make_unique<Aisle>(plan::kCanned, "Canned"));
        AddFood(plan::kFlour, "Flour", plan::kBaking, 10, 250, Foodstuff::PRIORITY_SURVIVAL, 12);
        AddFood(plan::kSugar, "Sugar", plan::kBaking, 3, 100, Foodstuff::PRIORITY_LUXURY, 0);
        AddFood(plan::kPeaches, "Peaches", plan::kCanned, 10, 150, Foodstuff::PRIORITY_STANDARD, 24);
        AddFood(plan::kPears, "Pears", plan::kCanned, 4, 120, Foodstuff::PRIORITY_STANDARD, 24);
        AddFood(plan::kPlums, "Plums", plan::kCanned, 0, 80, Foodstuff::PRIORITY_STANDARD, 24);
        AddFood(plan::kSalt, "Salt", 0, 5, 30, Foodstuff::PRIORITY_STANDARD, 0);
        market.FindFoodstuff(plan::kFlour)->m_unit = "lb";
        market.FindFoodstuff(plan::kFlour)->m_vendor = "Costco";
        market.FindFoodstuff(plan::kPeaches)->m_vendor = "Sam's";
        Pantry& pantry = m_doc.GetPantry();
        pantry.AddPurchase(plan::kFlour, Date::FromYmd(2026, 1, 5), 4, Date::FromYmd(2027, 1, 5));
        pantry.AddPurchase(plan::kPeaches, Date::FromYmd(2026, 2, 1), 5, Date::FromYmd(2028, 2, 1));
        pantry.AddPurchase(plan::kPears, Date::FromYmd(2026, 2, 1), 4, Date::FromYmd(2028, 2, 1));
        pantry.AddPurchase(plan::kPlums, Date::FromYmd(2026, 2, 1), 3, Date::FromYmd(2028, 2, 1));

        m_pane = MakePane(m_tree, m_form);
        m_doc.AddView(&m_recorder);
        m_pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pane.get()));
    }
    void TearDown() override
    {
        m_doc.RemoveView(&m_recorder);
        m_secondPane.reset();
        m_pane.reset();
        Clock::Unpin();
    }

    void AddFood(std::int32_t id, const char* pszName, std::int32_t nAisle, std::uint32_t nQuantity,
                 std::uint32_t nCost, std::int32_t nPriority, std::int32_t nShelfLife)
    {
        auto pFood = std::make_unique<Foodstuff>(id);
        pFood->m_name = pszName;
        pFood->m_quantity = nQuantity;
        pFood->m_time = Foodstuff::TIME_GOAL_PERIOD;
        pFood->m_cost = nCost;
        pFood->m_priority = nPriority;
        pFood->m_shelfLife = nShelfLife;
        pFood->m_group = GROUP_ONE_PER_PANTRY;
        Market& market = m_doc.GetMarket();
        market.AddFoodstuff(std::move(pFood), market.FindAisle(nAisle));
        m_doc.GetPantry().GetOrCreate(id);
    }

    // A pantry pane as a document window holds it: the tree, then the form, in a splitter.
    std::unique_ptr<QSplitter> MakePane(CatalogTree*& pTree, FoodstuffForm*& pForm)
    {
        auto pPane = std::make_unique<QSplitter>(Qt::Horizontal);
        pTree = new CatalogTree(m_doc, pPane.get());
        pForm = new FoodstuffForm(m_doc, m_prompts, pPane.get());
        pPane->addWidget(pTree);
        pPane->addWidget(pForm);
        pPane->setSizes({175, 760});
        pPane->resize(940, 600);
        pTree->OnInitialUpdate();
        pForm->OnInitialUpdate();
        return pPane;
    }

    void Select(std::int32_t id)
    {
        const QModelIndex node = m_tree->FindNode(id);
        ASSERT_TRUE(node.isValid()) << id;
        m_tree->setFocus(Qt::MouseFocusReason);
        m_tree->setCurrentIndex(node);
    }
    // The focus leaves the form for the tree, as a click on the tree would.
    void LeaveForm() { m_tree->setFocus(Qt::MouseFocusReason); }

    template <class T>
    T* Control(const char* pszName) const
    {
        T* p = m_form->findChild<T*>(QString::fromLatin1(pszName));
        EXPECT_NE(p, nullptr) << pszName;
        return p;
    }
    QLineEdit* Box(const char* pszName) const { return Control<QLineEdit>(pszName); }
    QComboBox* Choice(const char* pszName) const { return Control<QComboBox>(pszName); }
    QPushButton* Button(const char* pszName) const { return Control<QPushButton>(pszName); }
    QString Value(const char* pszName) const
    {
        if (std::string_view(pszName) == "percentText")
            return m_form->findChild<PiePercent*>()->GetPercentText()->text();
        const QLabel* p = Control<QLabel>(pszName);
        return p ? p->text() : QString();
    }
    QTableWidget* PurchaseList() const { return Control<QTableWidget>("purchaseList"); }
    // The rows of the purchase list, each "purchased|expires|qty".
    QStringList Rows() const
    {
        QStringList rows;
        const QTableWidget* pList = PurchaseList();
        for (int r = 0; r < pList->rowCount(); ++r)
            rows.append(pList->item(r, 0)->text() + '|' + pList->item(r, 1)->text() + '|' + pList->item(r, 2)->text());
        return rows;
    }
    QStringList Entries(const QComboBox* pChoice) const
    {
        QStringList entries;
        for (int i = 0; i < pChoice->count(); ++i)
            entries.append(pChoice->itemText(i));
        return entries;
    }
    // Opens the list as a click on its arrow would, picks the entry and closes it.
    void Choose(QComboBox* pChoice, const QString& strEntry)
    {
        ASSERT_NE(pChoice, nullptr);
        pChoice->setFocus(Qt::MouseFocusReason);
        pChoice->showPopup();
        const int nIndex = pChoice->findText(strEntry);
        ASSERT_GE(nIndex, 0) << strEntry.toStdString() << " not offered";
        pChoice->view()->setCurrentIndex(pChoice->model()->index(nIndex, 0));
        QTest::keyClick(pChoice->view(), Qt::Key_Return);
        if (pChoice->view()->isVisible())
            pChoice->hidePopup();
    }
    // Hints the form sent that say a foodstuff changed, with their identifiers.
    std::vector<std::int32_t> ChangedHints() const
    {
        std::vector<std::int32_t> ids;
        for (const auto& e : m_recorder.m_entries)
            if (e.nType == HintType::ItemChanged && e.pSender == m_form)
                ids.push_back(e.nID);
        return ids;
    }
    Foodstuff& Food(std::int32_t id) { return *m_doc.GetMarket().FindFoodstuff(id); }
    PantryItem& Item(std::int32_t id) { return *m_doc.GetPantry().Find(id); }

    PlanDocument m_doc;
    AnsweringPrompts m_prompts;
    RecordingView m_recorder;
    std::unique_ptr<QSplitter> m_pane;
    CatalogTree* m_tree = nullptr;
    FoodstuffForm* m_form = nullptr;
    std::unique_ptr<QSplitter> m_secondPane;
};
