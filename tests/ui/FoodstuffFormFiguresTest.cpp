// SPDX-License-Identifier: GPL-3.0-or-later
// The detail form's three states (a foodstuff, an aisle, nothing) with every figure,
// the goal line, and which selections the form follows.

#include "FoodstuffFormTestSupport.h"

using namespace provisio;

namespace {

// One figure case: the quantity required, the amount stored, the cost in cents, and the lacking,
// balance and percent expected.
struct FigureCase {
    const char* pszName;
    std::uint32_t nRequired;
    std::uint32_t nHave;
    std::uint32_t nCost;
    const char* pszLacking;
    const char* pszBalance;
    int nPercent;
};

class FoodstuffFormFoodstuffFigures : public FoodstuffFormTest, public ::testing::WithParamInterface<FigureCase> {};

}  // namespace

TEST_P(FoodstuffFormFoodstuffFigures, ShowsRequiredHaveLackingBalanceAndPercent)
{
    const FigureCase& c = GetParam();
    // The values are set straight on the plan before Select, so the form reads them when it first
    // shows Flour and no hint is needed.
    Food(plan::kFlour).m_quantity = c.nRequired;
    Food(plan::kFlour).m_cost = c.nCost;
    PantryItem& item = Item(plan::kFlour);
    // Removing the first purchase until none remain empties the item, whatever the fixture put
    // there.
    while (item.GetPurchaseCount() > 0)
        item.RemovePurchase(item.GetPurchaseAt(0));
    if (c.nHave > 0)
        item.AddPurchase(Date::FromYmd(2026, 3, 1), c.nHave, Date());
    Select(plan::kFlour);

    EXPECT_EQ(Value("balanceLabel"), "Item Balance:");
    EXPECT_EQ(Value("totalRequired"), QString::number(c.nRequired));
    EXPECT_EQ(Value("totalPurchased"), QString::number(c.nHave));
    EXPECT_EQ(Value("lacking"), c.pszLacking);
    EXPECT_EQ(Value("balance"), c.pszBalance);
    EXPECT_EQ(Value("percentText"), QStringLiteral("%1 %").arg(c.nPercent));
    EXPECT_EQ(m_form->GetPercent(), c.nPercent);
    EXPECT_EQ(m_form->findChild<PiePercent*>()->GetPercent(), c.nPercent);
}

// 10 required with 4 stored leaves 6 lacking, 6 x 250 = $15.00 and 40 %. Storing 12 gives 120 %
// and 0 lacking, never a negative count. Nothing required counts as 100 %, and 7 x 99 = $6.93.
INSTANTIATE_TEST_SUITE_P(Cases, FoodstuffFormFoodstuffFigures,
                         ::testing::Values(FigureCase{"PartlyStored", 10, 4, 250, "6", "$ 15.00", 40},
                                           FigureCase{"MoreThanRequiredIsNotCapped", 10, 12, 250, "0", "$ 0.00", 120},
                                           FigureCase{"NothingRequiredIsComplete", 0, 3, 250, "0", "$ 0.00", 100},
                                           FigureCase{"NothingStored", 7, 0, 99, "7", "$ 6.93", 0}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Every field of Flour, including which controls are enabled.
TEST_F(FoodstuffFormTest, AFoodstuffShowsEveryField)
{
    Select(plan::kFlour);
    EXPECT_EQ(m_form->m_foodstuff, &Food(plan::kFlour));
    EXPECT_EQ(m_form->m_aisle, m_doc.GetMarket().FindAisle(plan::kBaking));
    EXPECT_EQ(m_form->m_pantryItem, &Item(plan::kFlour));
    EXPECT_EQ(Value("title"), "Flour");
    EXPECT_EQ(Box("unit")->text(), "lb");
    EXPECT_EQ(Box("shelfLife")->text(), "1 year(s)");
    EXPECT_EQ(Box("quantity")->text(), "10");
    EXPECT_EQ(Box("unitCost")->text(), "$ 2.50");
    EXPECT_EQ(Choice("timeChoice")->currentText(), "Goal Period");
    EXPECT_EQ(Choice("groupChoice")->currentText(), "One per Pantry");
    // The group list offers nine entries while the family holds nobody.
    EXPECT_EQ(Choice("groupChoice")->count(), 9);
    // Closed, the aisle and priority lists hold only the current entry; they are filled when
    // opened.
    EXPECT_EQ(Entries(Choice("aisleChoice")), QStringList{"Baking"});
    EXPECT_EQ(Entries(Choice("priorityChoice")), QStringList{"Survival"});
    EXPECT_EQ(Choice("vendorChoice")->currentText(), "Costco");
    EXPECT_FALSE(Control<QLabel>("priorityPicture0")->isHidden());
    EXPECT_TRUE(Control<QLabel>("priorityPicture1")->isHidden());
    EXPECT_TRUE(Control<QLabel>("priorityPicture2")->isHidden());
    // One row for Flour's single purchase of 4.
    EXPECT_EQ(Rows(), QStringList{"1/5/2026|1/5/2027|4"});
    EXPECT_EQ(Value("goalDate"), "12/16/2027 (Monthly)");
    // Flour 6 x 250 + Sugar 3 x 100 + Peaches 5 x 150 + Salt 5 x 30.
    EXPECT_EQ(Value("goalBalance"), "$ 27.00");
    for (const char* pszName : {"purchaseButton", "useButton"})
        EXPECT_TRUE(Button(pszName)->isEnabled()) << pszName;
    for (const char* pszName : {"editButton", "deleteButton"})
        EXPECT_FALSE(Button(pszName)->isEnabled()) << pszName;
    EXPECT_TRUE(Box("unitCost")->isEnabled());
    EXPECT_TRUE(Choice("vendorChoice")->isEnabled());
}

TEST_F(FoodstuffFormTest, AFoodstuffAtTheTopLevelShowsNoneAsItsAisle)
{
    Select(plan::kSalt);
    EXPECT_EQ(Entries(Choice("aisleChoice")), QStringList{" <none>"});
    EXPECT_EQ(Box("shelfLife")->text(), "N/A");
    EXPECT_FALSE(Control<QLabel>("priorityPicture1")->isHidden());
}

TEST_F(FoodstuffFormTest, AnAisleShowsTheSummaryOfItsShownFoodstuffsWithARequirement)
{
    // Peaches 10 / 5 (50 %), Pears 4 / 4 (100 %), Plums 0 / 3 (not counted).
    Select(plan::kCanned);
    EXPECT_EQ(m_form->m_foodstuff, nullptr);
    EXPECT_EQ(Value("title"), "Canned");
    EXPECT_EQ(Value("balanceLabel"), "Aisle Balance:");
    // "Total Required" counts the counted foodstuffs, here Peaches and Pears, and "Total
    // Purchased" shows their average percent: (50 + 100) / 2 = 75 %.
    EXPECT_EQ(Value("totalRequired"), "2");
    EXPECT_EQ(Value("totalPurchased"), "75 %");
    EXPECT_EQ(Value("percentText"), "75 %");
    EXPECT_EQ(Value("lacking"), "");
    // Only Peaches lacks anything: 5 x 150 cents = $7.50.
    EXPECT_EQ(Value("balance"), "$ 7.50");
    EXPECT_EQ(m_form->GetPercent(), 75);
    EXPECT_EQ(Value("goalDate"), "12/16/2027 (Monthly)");
    // With an aisle shown, every foodstuff box is emptied and disabled, the lists are emptied and
    // no priority picture is shown.
    for (const char* pszName : {"unit", "shelfLife", "quantity", "unitCost"}) {
        EXPECT_EQ(Box(pszName)->text(), "") << pszName;
        EXPECT_FALSE(Box(pszName)->isEnabled()) << pszName;
    }
    EXPECT_EQ(Choice("vendorChoice")->currentText(), "");
    EXPECT_EQ(Choice("aisleChoice")->count(), 0);
    EXPECT_EQ(Choice("groupChoice")->count(), 0);
    EXPECT_EQ(Choice("timeChoice")->currentIndex(), -1);
    EXPECT_EQ(Choice("priorityChoice")->currentIndex(), -1);
    EXPECT_EQ(PurchaseList()->rowCount(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(m_form->findChild<QLabel*>(QStringLiteral("priorityPicture%1").arg(i))->isHidden());
    for (const char* pszName : {"purchaseButton", "editButton", "deleteButton", "useButton"})
        EXPECT_FALSE(Button(pszName)->isEnabled()) << pszName;
}

TEST_F(FoodstuffFormTest, AnAisleCountsOnlyShownFoodstuffs)
{
    // Hiding Standard leaves Canned with nothing counted: complete, no balance.
    m_doc.OnShowStandard();
    // The aisle node stays in the tree even when none of its foodstuffs are shown.
    ASSERT_TRUE(m_tree->FindNode(plan::kCanned).isValid());
    Select(plan::kCanned);
    EXPECT_EQ(Value("totalRequired"), "0");
    EXPECT_EQ(Value("percentText"), "100 %");
    EXPECT_EQ(Value("balance"), "$ 0.00");
}

TEST_F(FoodstuffFormTest, NothingSelectedShowsNoFigureAndNoPie)
{
    // A window not yet shown: its tree has not taken the focus (and with it a node).
    CatalogTree* pTree = nullptr;
    FoodstuffForm* pForm = nullptr;
    // The second pane is built but not shown, so nothing is selected in it.
    m_secondPane = MakePane(pTree, pForm);
    EXPECT_EQ(pForm->m_aisle, nullptr);
    EXPECT_EQ(pForm->m_foodstuff, nullptr);
    // A label that cannot be found yields "(missing)", so the comparison fails instead of
    // dereferencing null.
    auto Text = [pForm](const char* pszName) {
        const QLabel* p = pForm->findChild<QLabel*>(QString::fromLatin1(pszName));
        return p ? p->text() : QStringLiteral("(missing)");
    };
    EXPECT_EQ(Text("balanceLabel"), "Balance:");
    for (const char* pszName : {"title", "totalRequired", "totalPurchased", "lacking", "balance", "percentText"})
        EXPECT_EQ(Text(pszName), "") << pszName;
    // -1 marks "no figure" for both the form and its pie.
    EXPECT_EQ(pForm->GetPercent(), -1);
    EXPECT_EQ(pForm->findChild<PiePercent*>()->GetPercent(), -1);
    // The goal line does not depend on the selection and is filled even when nothing is selected.
    EXPECT_EQ(Text("goalDate"), "12/16/2027 (Monthly)");
    EXPECT_EQ(Text("goalBalance"), "$ 27.00");
    for (const char* pszName : {"unit", "shelfLife", "quantity", "unitCost"})
        EXPECT_FALSE(pForm->findChild<QLineEdit*>(QString::fromLatin1(pszName))->isEnabled()) << pszName;
}

TEST_F(FoodstuffFormTest, ClearingTheTreeSelectionShowsTheTopLevelAsAnAisle)
{
    Select(plan::kFlour);
    m_tree->setCurrentIndex(QModelIndex());
    EXPECT_EQ(m_form->m_foodstuff, nullptr);
    // With no current node the form shows the top level, which FindAisle(0) returns, with an empty
    // title.
    EXPECT_EQ(m_form->m_aisle, m_doc.GetMarket().FindAisle(0));
    EXPECT_EQ(Value("balanceLabel"), "Aisle Balance:");
    EXPECT_EQ(Value("title"), "");
    // Salt is the top level's only foodstuff: 5 required, none stored.
    EXPECT_EQ(Value("totalRequired"), "1");
    EXPECT_EQ(Value("percentText"), "0 %");
    // Salt's 5 lacking x 30 cents = $1.50.
    EXPECT_EQ(Value("balance"), "$ 1.50");
}

TEST_F(FoodstuffFormTest, AGoalWithoutIntervalShowsTheDateAloneUntilOneIsKnown)
{
    m_doc.GetGoal().m_interval = -1;
    CatalogTree* pTree = nullptr;
    FoodstuffForm* pForm = nullptr;
    m_secondPane = MakePane(pTree, pForm);
    EXPECT_EQ(pForm->findChild<QLabel*>("goalDate")->text(), "12/16/2027");

    // Once an interval has been shown, a goal without one keeps its name.
    m_doc.GetGoal().m_interval = 5;
    // Changing the interval sends no hint, so the balances are refreshed by hand.
    pForm->RefreshBalances();
    EXPECT_EQ(pForm->findChild<QLabel*>("goalDate")->text(), "12/16/2027 (All at once)");
    m_doc.GetGoal().m_interval = 9;
    pForm->RefreshBalances();
    EXPECT_EQ(pForm->findChild<QLabel*>("goalDate")->text(), "12/16/2027 (All at once)");
}

TEST_F(FoodstuffFormTest, SelectionsAreTakenFromTheTreeBesideItOrFromAReport)
{
    CatalogTree* pOtherTree = nullptr;
    FoodstuffForm* pOtherForm = nullptr;
    m_secondPane = MakePane(pOtherTree, pOtherForm);
    Select(plan::kSalt);
    ASSERT_EQ(m_form->m_foodstuff, &Food(plan::kSalt));

    const struct {
        const char* pszFrom;
        DocumentView* pSender;
        bool bTaken;
    } cases[] = {
        {"the other window's tree", pOtherTree, false},
        {"the other window's form", pOtherForm, false},
        {"a report (no sender)", nullptr, true},
        {"the tree beside it", m_tree, true},
    };
    for (const auto& c : cases) {
        // Each pass re-selects Salt through the form's own tree, so every case starts from the
        // same selection.
        m_form->OnUpdate(nullptr, nullptr);
        UpdateHint salt(HintType::Select, plan::kSalt);
        m_form->OnUpdate(m_tree, &salt);
        UpdateHint peaches(HintType::Select, plan::kPeaches);
        // Only a hint with no sender or from the tree beside the form changes the selection; hints
        // from the other window's tree or form are ignored.
        m_form->OnUpdate(c.pSender, &peaches);
        EXPECT_EQ(m_form->m_foodstuff, c.bTaken ? &Food(plan::kPeaches) : &Food(plan::kSalt)) << c.pszFrom;
        EXPECT_EQ(Value("title"), c.bTaken ? "Peaches" : "Salt") << c.pszFrom;
    }
}

TEST_F(FoodstuffFormTest, ASelectionInAnotherWindowReachesThisFormThroughItsOwnTree)
{
    CatalogTree* pOtherTree = nullptr;
    FoodstuffForm* pOtherForm = nullptr;
    m_secondPane = MakePane(pOtherTree, pOtherForm);
    // Selecting in the other window's tree reaches this form only by way of this window's tree,
    // whose selection follows.
    pOtherTree->setCurrentIndex(pOtherTree->FindNode(plan::kPeaches));
    EXPECT_EQ(pOtherForm->m_foodstuff, &Food(plan::kPeaches));
    EXPECT_EQ(m_tree->GetSelectedId(), plan::kPeaches);
    EXPECT_EQ(m_form->m_foodstuff, &Food(plan::kPeaches));
}

TEST_F(FoodstuffFormTest, AnIdentifierOfNothingShowsNothing)
{
    Select(plan::kFlour);
    // An identifier the plan does not hold clears the aisle, the foodstuff and the pantry item
    // instead of leaving Flour shown.
    UpdateHint hint(HintType::Select, 4242);
    m_form->OnUpdate(nullptr, &hint);
    EXPECT_EQ(m_form->m_aisle, nullptr);
    EXPECT_EQ(m_form->m_foodstuff, nullptr);
    EXPECT_EQ(m_form->m_pantryItem, nullptr);
    EXPECT_EQ(m_form->GetPercent(), -1);
    EXPECT_EQ(Value("title"), "");
}

TEST_F(FoodstuffFormTest, AChangeElsewhereRefreshesTheFigures)
{
    Select(plan::kFlour);
    // Adding the purchase directly refreshes nothing; the broadcast on the next line makes the
    // form redraw. 4 + 6 = 10 of 10 is 100 %, and the goal drops by Flour's $15.00 to $12.00.
    Item(plan::kFlour).AddPurchase(Date::FromYmd(2026, 5, 1), 6, Date());
    m_doc.UpdateAllViews(nullptr, HintType::ItemChanged, plan::kFlour);
    EXPECT_EQ(Value("totalPurchased"), "10");
    EXPECT_EQ(Value("percentText"), "100 %");
    EXPECT_EQ(Value("goalBalance"), "$ 12.00");
    EXPECT_EQ(Rows().size(), 2);
}
