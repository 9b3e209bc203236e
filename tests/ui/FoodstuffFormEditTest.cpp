// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a foodstuff in the detail form: each field is written into the plan when
// it is left or chosen, and announced to the other views exactly once, or not at all
// when nothing changed.

#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>

#include "FoodstuffFormTestSupport.h"

using namespace provisio;

namespace {

// One case of the box test: the box's object name, the text typed into it (null means the box is
// only focused), the text it shows once left, whether the edit must be announced, and a check on
// the stored foodstuff.
struct BoxCase {
    const char* pszName;
    const char* pszBox;
    const char* pszTyped;
    const char* pszShown;  // what the box shows once left
    bool bAnnounced;
    // A predicate rather than an expected value lets one struct cover fields of different types:
    // months, strings, counts and cents.
    std::function<bool(const Foodstuff&)> stored;
};

// Combines the form fixture's helpers with the gtest parameter, so each BoxCase runs against a
// freshly built form.
class FoodstuffFormBoxEdit : public FoodstuffFormTest, public ::testing::WithParamInterface<BoxCase> {};

}  // namespace

TEST_P(FoodstuffFormBoxEdit, LeavingTheBoxStoresAndAnnouncesOnlyAChange)
{
    const BoxCase& c = GetParam();
    Select(plan::kFlour);  // 10 lb per goal period, 12 months, 250 cents
    // Clearing the flag and the recorded hints here leaves the later checks with only what leaving
    // the box causes, not what selecting Flour caused.
    m_doc.SetModifiedFlag(false);
    m_recorder.m_entries.clear();
    QLineEdit* pBox = Box(c.pszBox);
    // The tabbed-through cases give the box focus and take it away without an edit, which must
    // store and announce nothing.
    if (c.pszTyped)
        TypeInto(pBox, QString::fromUtf8(c.pszTyped));
    else
        pBox->setFocus(Qt::TabFocusReason);  // tabbing through without typing
    // Boxes store when the focus leaves them, not while typing, so every case has to leave the
    // form before anything is checked.
    LeaveForm();

    EXPECT_TRUE(c.stored(Food(plan::kFlour)));
    EXPECT_EQ(pBox->text(), QString::fromUtf8(c.pszShown));
    // The expected list holds exactly one Flour entry, so an edit announced twice fails as surely
    // as one not announced.
    EXPECT_EQ(ChangedHints(), c.bAnnounced ? std::vector<std::int32_t>{plan::kFlour} : std::vector<std::int32_t>{});
    // The document counts as modified only when something was announced; retyping the stored value
    // leaves it clean.
    EXPECT_EQ(m_doc.IsModified(), c.bAnnounced);
}

// Shelf life is stored in months: "2 years" gives 24 and "18" gives 18, while "12" matches Flour's
// stored value and is not announced. The quantity keeps digits only, so "1x2" becomes 12 and an
// empty box 0. The cost is stored in cents: "1.5" gives 150, "1.005" rounds up to 101, " 1.25e1"
// stops at the exponent and gives 125, "-4" gives 0, and "2.500" equals the stored 250, so it is
// not announced.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoodstuffFormBoxEdit,
    ::testing::Values(
        BoxCase{"ShelfLifeInYears", "shelfLife", "2 years", "2 year(s)", true,
                [](const Foodstuff& f) { return f.m_shelfLife == 24; }},
        BoxCase{"ShelfLifeInMonths", "shelfLife", "18", "18 month(s)", true,
                [](const Foodstuff& f) { return f.m_shelfLife == 18; }},
        BoxCase{"ShelfLifeNone", "shelfLife", "0", "N/A", true, [](const Foodstuff& f) { return f.m_shelfLife == 0; }},
        BoxCase{"ShelfLifeSameValue", "shelfLife", "12", "1 year(s)", false,
                [](const Foodstuff& f) { return f.m_shelfLife == 12; }},
        BoxCase{"ShelfLifeTabbedThrough", "shelfLife", nullptr, "1 year(s)", false,
                [](const Foodstuff& f) { return f.m_shelfLife == 12; }},
        BoxCase{"Unit", "unit", "can", "can", true, [](const Foodstuff& f) { return f.m_unit == "can"; }},
        BoxCase{"UnitUnchanged", "unit", "lb", "lb", false, [](const Foodstuff& f) { return f.m_unit == "lb"; }},
        BoxCase{"Quantity", "quantity", "25", "25", true, [](const Foodstuff& f) { return f.m_quantity == 25; }},
        BoxCase{"QuantityEmptyIsZero", "quantity", "", "0", true, [](const Foodstuff& f) { return f.m_quantity == 0; }},
        BoxCase{"QuantityRefusesLetters", "quantity", "1x2", "12", true,
                [](const Foodstuff& f) { return f.m_quantity == 12; }},
        BoxCase{"UnitCostDollars", "unitCost", "1.5", "$ 1.50", true,
                [](const Foodstuff& f) { return f.m_cost == 150; }},
        BoxCase{"UnitCostRoundsToTheNearestCent", "unitCost", "0.29", "$ 0.29", true,
                [](const Foodstuff& f) { return f.m_cost == 29; }},
        // Dollars and cents only: an exponent ends the amount, as in every box that takes dollars.
        BoxCase{"UnitCostStopsAtAnExponent", "unitCost", " 1.25e1", "$ 1.25", true,
                [](const Foodstuff& f) { return f.m_cost == 125; }},
        BoxCase{"UnitCostHalfCentRoundsUp", "unitCost", "1.005", "$ 1.01", true,
                [](const Foodstuff& f) { return f.m_cost == 101; }},
        // The box takes the form it shows amounts in, sign and all.
        BoxCase{"UnitCostWithDollarSignIsTheAmount", "unitCost", "$3", "$ 3.00", true,
                [](const Foodstuff& f) { return f.m_cost == 300; }},
        BoxCase{"UnitCostNegativeIsZero", "unitCost", "-4", "$ 0.00", true,
                [](const Foodstuff& f) { return f.m_cost == 0; }},
        BoxCase{"UnitCostSameAmountRetyped", "unitCost", "2.500", "$ 2.50", false,
                [](const Foodstuff& f) { return f.m_cost == 250; }},
        BoxCase{"UnitCostTabbedThrough", "unitCost", nullptr, "$ 2.50", false,
                [](const Foodstuff& f) { return f.m_cost == 250; }}),
    [](const auto& info) { return std::string(info.param.pszName); });

// A focused box shows its bare editing form ("0", "0.30") and returns to its shown form ("N/A", "$
// 0.30") once left; moving the focus alone announces nothing.
TEST_F(FoodstuffFormTest, BoxesShowTheirEditingFormWhileTheyHaveTheFocus)
{
    Select(plan::kSalt);  // no shelf life, 30 cents
    Box("shelfLife")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Box("shelfLife")->text(), "0");
    // Focusing the cost box takes the focus from the shelf-life box, which is why the next line
    // finds "N/A" there again.
    Box("unitCost")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Box("shelfLife")->text(), "N/A");
    EXPECT_EQ(Box("unitCost")->text(), "0.30");
    LeaveForm();
    EXPECT_EQ(Box("unitCost")->text(), "$ 0.30");
    EXPECT_TRUE(ChangedHints().empty());
}

// Flour has 4 stored. With 8 required, 4 are lacking, the balance is 4 x 250 cents = $10.00, and 4
// of 8 is 50 %.
TEST_F(FoodstuffFormTest, AQuantityChangeUpdatesTheFiguresAtOnce)
{
    Select(plan::kFlour);
    TypeInto(Box("quantity"), "8");
    LeaveForm();
    EXPECT_EQ(Value("totalRequired"), "8");
    EXPECT_EQ(Value("lacking"), "4");
    EXPECT_EQ(Value("balance"), "$ 10.00");
    EXPECT_EQ(Value("percentText"), "50 %");
    // The goal balance is recomputed after the broadcast dropped the cached total.
    EXPECT_EQ(Value("goalBalance"), "$ 22.00");
}

namespace {

// One case of the choice test: the combo box's object name, the entry chosen, whether the change
// is announced, a check on the stored foodstuff, and the "Total Required:" text expected
// afterwards.
struct ChoiceCase {
    const char* pszName;
    const char* pszChoice;
    const char* pszEntry;
    bool bAnnounced;
    std::function<bool(const Foodstuff&)> stored;
    const char* pszRequired;  // "Total Required:" afterwards
};

class FoodstuffFormChoiceEdit : public FoodstuffFormTest, public ::testing::WithParamInterface<ChoiceCase> {};

}  // namespace

TEST_P(FoodstuffFormChoiceEdit, ChoosingStoresAndAnnouncesOnlyAChange)
{
    const ChoiceCase& c = GetParam();
    // Adding a family member puts "Ann" among the group entries; the GroupOfAFamilyMember case
    // chooses her, and the assertion stops the test if she was not added.
    FamilyMember* pMember = m_doc.GetFamily().AddMember(
        std::make_unique<FamilyMember>("Ann", FamilyMember::kFemale, Date::FromYmd(1980, 1, 1)));
    ASSERT_NE(pMember, nullptr);
    Select(plan::kFlour);
    m_recorder.m_entries.clear();
    // A choice is stored as soon as it is made, so unlike the box test there is no LeaveForm call
    // before the checks.
    Choose(Choice(c.pszChoice), QString::fromUtf8(c.pszEntry));
    EXPECT_TRUE(c.stored(Food(plan::kFlour)));
    EXPECT_EQ(ChangedHints(), c.bAnnounced ? std::vector<std::int32_t>{plan::kFlour} : std::vector<std::int32_t>{});
    EXPECT_EQ(Value("totalRequired"), c.pszRequired);
    // The chosen entry must still be current after the form refreshes on its own announcement.
    EXPECT_EQ(Choice(c.pszChoice)->currentText(), c.pszEntry);
}

// The time unit multiplies the quantity: 10 per week x 52 = 520. Choosing the child group with no
// such child in the family makes the requirement 0. A member's group keeps 10, and the test
// accepts any stored group from 500 to 550 for her.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoodstuffFormChoiceEdit,
    ::testing::Values(
        // 10 per week over 52 weeks for the one pantry.
        ChoiceCase{"TimeUnit", "timeChoice", "Week", true,
                   [](const Foodstuff& f) { return f.m_time == Foodstuff::TIME_WEEK; }, "520"},
        ChoiceCase{"TimeUnitSame", "timeChoice", "Goal Period", false,
                   [](const Foodstuff& f) { return f.m_time == Foodstuff::TIME_GOAL_PERIOD; }, "10"},
        // A member's group counts her factor: 1.0 for an adult.
        ChoiceCase{"GroupOfAFamilyMember", "groupChoice", "Ann", true,
                   [](const Foodstuff& f) { return f.m_group >= 500 && f.m_group <= 550; }, "10"},
        ChoiceCase{"GroupWithNobodyInIt", "groupChoice", "Each Child under 3", true,
                   [](const Foodstuff& f) { return f.m_group == GROUP_CHILD_UNDER_3; }, "0"},
        ChoiceCase{"GroupSame", "groupChoice", "One per Pantry", false,
                   [](const Foodstuff& f) { return f.m_group == GROUP_ONE_PER_PANTRY; }, "10"},
        ChoiceCase{"Priority", "priorityChoice", "Luxury", true,
                   [](const Foodstuff& f) { return f.m_priority == Foodstuff::PRIORITY_LUXURY; }, "10"},
        ChoiceCase{"PrioritySame", "priorityChoice", "Survival", false,
                   [](const Foodstuff& f) { return f.m_priority == Foodstuff::PRIORITY_SURVIVAL; }, "10"},
        ChoiceCase{"VendorFromTheList", "vendorChoice", "Sam's", true,
                   [](const Foodstuff& f) { return f.m_vendor == "Sam's"; }, "10"},
        ChoiceCase{"VendorSame", "vendorChoice", "Costco", false,
                   [](const Foodstuff& f) { return f.m_vendor == "Costco"; }, "10"}),
    [](const auto& info) { return std::string(info.param.pszName); });

// A closed priority list holds only the current entry; opening it fills in every shown priority
// and keeps the current one selected.
TEST_F(FoodstuffFormTest, ThePriorityChoiceOffersOnlyShownPriorities)
{
    m_doc.OnShowLuxury();    // Survival and Standard shown
    Select(plan::kPeaches);  // Standard
    QComboBox* pChoice = Choice("priorityChoice");
    EXPECT_EQ(Entries(pChoice), QStringList{"Standard"});
    pChoice->showPopup();
    EXPECT_EQ(Entries(pChoice), QStringList({"Survival", "Standard"}));
    EXPECT_EQ(pChoice->currentText(), "Standard");
    pChoice->hidePopup();
}

TEST_F(FoodstuffFormTest, ChangingThePriorityChangesThePictureAndTheTreeImage)
{
    Select(plan::kFlour);
    // Choosing Standard must switch both the form's picture and the tree node's icon at once.
    Choose(Choice("priorityChoice"), "Standard");
    EXPECT_TRUE(Control<QLabel>("priorityPicture0")->isHidden());
    EXPECT_FALSE(Control<QLabel>("priorityPicture1")->isHidden());
    // QIcon has no equality operator, so both icons are drawn at 16 x 16 and the images compared.
    EXPECT_EQ(m_tree->FindNode(plan::kFlour).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage(),
              CatalogTree::NodeIcon(CatalogTree::IMAGE_STANDARD).pixmap(16, 16).toImage());
}

TEST_F(FoodstuffFormTest, TypingAVendorStoresItWhenTheBoxIsLeftAndTheListOffersEveryVendor)
{
    Select(plan::kFlour);
    QComboBox* pVendor = Choice("vendorChoice");
    TypeInto(pVendor->lineEdit(), "Walmart");
    // Typing alone stores nothing; Flour keeps Costco until the box is left.
    EXPECT_EQ(Food(plan::kFlour).m_vendor, "Costco");
    LeaveForm();
    EXPECT_EQ(Food(plan::kFlour).m_vendor, "Walmart");
    EXPECT_EQ(ChangedHints(), std::vector<std::int32_t>{plan::kFlour});

    // Opening the list stores what was typed first, then lists the vendors.
    TypeInto(pVendor->lineEdit(), "Aldi");
    pVendor->showPopup();
    EXPECT_EQ(Food(plan::kFlour).m_vendor, "Aldi");
    // The list comes from the vendors held at the moment it opens: Costco and Walmart, no longer
    // held by Flour, are absent.
    EXPECT_EQ(Entries(pVendor), QStringList({"Aldi", "Sam's"}));
    EXPECT_EQ(pVendor->currentText(), "Aldi");
    pVendor->hidePopup();
    LeaveForm();
    // One announcement for Walmart and one for Aldi when the list opened; leaving the box
    // afterwards finds Aldi already stored and adds none.
    EXPECT_EQ(ChangedHints().size(), 2u);
}

namespace {

// One move: the foodstuff, the aisle entry to choose, and the aisle it must end up in, with 0
// meaning the top level.
struct MoveCase {
    const char* pszName;
    std::int32_t nFood;
    const char* pszEntry;
    std::int32_t nNewAisle;
};

class FoodstuffFormAisleChoice : public FoodstuffFormTest, public ::testing::WithParamInterface<MoveCase> {};

}  // namespace

TEST_P(FoodstuffFormAisleChoice, MovesTheFoodstuffAndTheTreeKeepsItSelectedUnderItsNewAisle)
{
    const MoveCase& c = GetParam();
    Select(c.nFood);
    m_recorder.m_entries.clear();
    QComboBox* pChoice = Choice("aisleChoice");
    pChoice->showPopup();
    EXPECT_EQ(Entries(pChoice), QStringList({" <none>", "Baking", "Canned"}));
    pChoice->hidePopup();
    Choose(pChoice, QString::fromUtf8(c.pszEntry));

    Aisle* pNewAisle = m_doc.GetMarket().FindAisle(c.nNewAisle);
    EXPECT_EQ(m_doc.GetMarket().FindAisleOfFoodstuff(c.nFood), pNewAisle);
    EXPECT_EQ(m_form->m_aisle, pNewAisle);
    // After the move the form still points at the foodstuff the plan holds, so it does not have to
    // reselect anything.
    EXPECT_EQ(m_form->m_foodstuff, &Food(c.nFood));
    const QModelIndex node = m_tree->FindNode(c.nFood);
    ASSERT_TRUE(node.isValid());
    // A top-level foodstuff hangs from the tree's root, whose index is invalid.
    EXPECT_EQ(node.parent(), c.nNewAisle == 0 ? QModelIndex() : m_tree->FindNode(c.nNewAisle));
    EXPECT_EQ(m_tree->currentIndex(), node);
    EXPECT_EQ(pChoice->currentText(), QString::fromUtf8(c.pszEntry));
    // The move, then the change, both from the form.
    std::vector<HintType> codes;
    // Only the form's own hints are kept, because the tree may send hints of its own while it
    // follows the move.
    for (const auto& e : m_recorder.m_entries)
        if (e.pSender == m_form)
            codes.push_back(e.nType);
    EXPECT_EQ(codes, std::vector<HintType>({HintType::ItemMoved, HintType::ItemChanged}));
}

INSTANTIATE_TEST_SUITE_P(Cases, FoodstuffFormAisleChoice,
                         ::testing::Values(MoveCase{"IntoAnotherAisle", plan::kFlour, "Canned", plan::kCanned},
                                           MoveCase{"ToTheTopLevel", plan::kFlour, " <none>", 0},
                                           MoveCase{"FromTheTopLevel", plan::kSalt, "Baking", plan::kBaking}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// Choosing the aisle a foodstuff is already in must send no hint of any kind and leave the
// document unmodified.
TEST_F(FoodstuffFormTest, ChoosingTheSameAisleMovesNothing)
{
    Select(plan::kFlour);
    m_recorder.m_entries.clear();
    Choose(Choice("aisleChoice"), "Baking");
    EXPECT_TRUE(m_recorder.m_entries.empty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(FoodstuffFormTest, TheFormScrollsWhenThePaneIsSmallerThanIt)
{
    Select(plan::kFlour);
    // At 480 x 240 the form's page cannot fit, so at least one scroll bar must gain a range.
    m_pane->setSizes({175, 300});
    m_pane->resize(480, 240);
    QApplication::processEvents();
    EXPECT_TRUE(m_form->horizontalScrollBar()->maximum() > 0 || m_form->verticalScrollBar()->maximum() > 0);
    // The page is never squeezed below its minimum size hint; scrolling takes up the difference
    // instead.
    EXPECT_GE(m_form->widget()->width(), m_form->widget()->minimumSizeHint().width());
}

TEST_F(FoodstuffFormTest, ARefreshWhileTheUnitCostBoxHasTheFocusKeepsTheCost)
{
    // Were the box refilled with "$ 2.50" while focused, leaving it would read 0.
    Select(plan::kFlour);
    Box("unitCost")->setFocus(Qt::TabFocusReason);
    // A hint about another foodstuff refreshes the form while the cost box has the focus, and the
    // box must keep its editing form.
    m_doc.UpdateAllViews(nullptr, HintType::ItemChanged, plan::kPeaches);
    EXPECT_EQ(Box("unitCost")->text(), "2.50");
    m_recorder.m_entries.clear();
    LeaveForm();
    // The 250 cents survive and nothing is announced, because leaving the box read the same
    // amount.
    EXPECT_EQ(Food(plan::kFlour).m_cost, 250u);
    EXPECT_TRUE(ChangedHints().empty());
}

// Letting go of an unrelated foodstuff or aisle leaves the form as it is; letting go of the shown
// foodstuff clears it, sets the percent to -1 and disables the boxes.
TEST_F(FoodstuffFormTest, LettingGoOfTheShownObjectShowsNothing)
{
    Select(plan::kFlour);
    m_form->LetGo(nullptr, &Food(plan::kSalt));
    m_form->LetGo(m_doc.GetMarket().FindAisle(plan::kCanned), nullptr);
    EXPECT_EQ(m_form->m_foodstuff, &Food(plan::kFlour));
    m_form->LetGo(nullptr, &Food(plan::kFlour));
    EXPECT_EQ(m_form->m_foodstuff, nullptr);
    EXPECT_EQ(m_form->m_pantryItem, nullptr);
    EXPECT_EQ(m_form->GetPercent(), -1);
    EXPECT_FALSE(Box("unitCost")->isEnabled());
}
