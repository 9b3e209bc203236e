// SPDX-License-Identifier: GPL-3.0-or-later
// Recording, changing, deleting and using purchases from the detail form, through
// the Purchase Detail and Record Usage dialogs as a person fills them in.

#include <QCheckBox>
#include <optional>

#include "FoodstuffFormTestSupport.h"
#include "desktop/LocaleFormat.h"

using namespace provisio;

namespace {

// Fills the Purchase Detail dialog and presses OK; the texts are left as proposed
// where null.
AnsweringPrompts::Action FillPurchase(const char* pszQuantity, const char* pszPurchased = nullptr,
                                      const char* pszExpires = nullptr, QStringList* pSeen = nullptr)
{
    // The pointers are captured by value and the strings are literals, so they outlive the queue.
    // pSeen points at a local of the same test, which is still alive when the dialog runs during
    // the click. The snapshot is taken before anything is typed, so it holds what the dialog
    // proposed: purchase date, expiration, quantity, and whether the expiration box can be edited.
    return [=](QDialog& dlg) {
        // A reference dynamic_cast throws std::bad_cast when the next dialog is of another kind,
        // so an action queued in the wrong order fails at once instead of typing into the wrong
        // boxes.
        auto& purchase = dynamic_cast<PurchaseDetailDialog&>(dlg);
        if (pSeen)
            *pSeen = {
                purchase.GetPurchaseDateBox()->text(), purchase.GetExpirationBox()->text(),
                purchase.GetQuantityBox()->text(),
                purchase.GetExpirationBox()->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")};
        if (pszPurchased)
            purchase.GetPurchaseDateBox()->setText(QString::fromUtf8(pszPurchased));
        if (pszExpires)
            purchase.GetExpirationBox()->setText(QString::fromUtf8(pszExpires));
        // The quantity is typed last, and Return is pressed in its box, so the dialog is accepted
        // the way a person finishing with the keyboard would accept it.
        TypeInto(purchase.GetQuantityBox(), QString::fromUtf8(pszQuantity));
        QTest::keyClick(purchase.GetQuantityBox(), Qt::Key_Return);
    };
}

AnsweringPrompts::Action Cancel()
{
    // Escape rejects a QDialog, so RunModal returns Rejected and the command that opened the
    // dialog records nothing.
    return [](QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); };
}

AnsweringPrompts::Action UseQuantity(const char* pszQuantity)
{
    // This action serves both Record Usage and Throw Away, because the throw-away test also casts
    // its dialog to RecordUsageDialog.
    return [=](QDialog& dlg) {
        auto& usage = dynamic_cast<RecordUsageDialog&>(dlg);
        TypeInto(usage.GetQuantityBox(), QString::fromUtf8(pszQuantity));
        QTest::mouseClick(usage.GetOkButton(), Qt::LeftButton);
    };
}

}  // namespace

// Today is pinned to 12/16/2026, so the proposal is today plus Flour's 12 months, 12/16/2027, with
// quantity 0. Afterwards the total is 4 + 3 = 7, and against the required 10 that is 70 %.
TEST_F(FoodstuffFormTest, PurchaseProposesTodayAndTheShelfLifeAndAddsTheRow)
{
    Select(plan::kFlour);  // 12 months, one purchase of 4 on 1/5/2026
    QStringList seen;
    m_prompts.m_actions.push_back(FillPurchase("3", nullptr, nullptr, &seen));
    QTest::mouseClick(Button("purchaseButton"), Qt::LeftButton);

    EXPECT_EQ(m_prompts.m_modalTitles, QStringList{"Purchase Detail"});
    EXPECT_EQ(seen, QStringList({"12/16/2026", "12/16/2027", "0", "enabled"}));
    // The rows are ordered by purchase date, so the new purchase comes after the 1/5/2026 one.
    EXPECT_EQ(Rows(), QStringList({"1/5/2026|1/5/2027|4", "12/16/2026|12/16/2027|3"}));
    EXPECT_EQ(Item(plan::kFlour).GetTotalQuantity(), 7u);
    EXPECT_EQ(Value("totalPurchased"), "7");
    EXPECT_EQ(Value("percentText"), "70 %");
    EXPECT_EQ(ChangedHints(), std::vector<std::int32_t>{plan::kFlour});
}

TEST_F(FoodstuffFormTest, PurchaseWithoutShelfLifeHasNoExpiration)
{
    // Salt has a shelf life of 0, so no expiration is proposed, the box is disabled, and the
    // stored date is null.
    Select(plan::kSalt);
    QStringList seen;
    m_prompts.m_actions.push_back(FillPurchase("2", nullptr, nullptr, &seen));
    QTest::mouseClick(Button("purchaseButton"), Qt::LeftButton);
    EXPECT_EQ(seen, QStringList({"12/16/2026", "", "0", "disabled"}));
    EXPECT_EQ(Rows(), QStringList{"12/16/2026||2"});
    ASSERT_EQ(Item(plan::kSalt).GetPurchaseCount(), 1u);
    EXPECT_TRUE(Item(plan::kSalt).GetPurchaseAt(0)->m_expires.IsNull());
}

TEST_F(FoodstuffFormTest, PurchaseDatesThatAreNotDatesAreRefusedAndNothingIsRecorded)
{
    Select(plan::kFlour);
    const QStringList before = Rows();
    // The first case breaks only the purchase date and the second breaks only the expiration.
    // Errors are cleared on each pass, so each case must raise exactly one error, and the count of
    // 1 proves nothing was added.
    for (const auto& [pszPurchased, pszExpires] : {std::pair{"someday", "12/16/2027"}, {"12/16/2026", "never"}}) {
        SCOPED_TRACE(pszPurchased);
        m_prompts.m_errors.clear();
        m_prompts.m_actions.push_back(FillPurchase("1", pszPurchased, pszExpires));
        QTest::mouseClick(Button("purchaseButton"), Qt::LeftButton);
        EXPECT_EQ(m_prompts.m_errors, QStringList{LocaleFormat::InvalidDateMessage()});
        EXPECT_EQ(Rows(), before);
        EXPECT_EQ(Item(plan::kFlour).GetPurchaseCount(), 1u);
    }
}

TEST_F(FoodstuffFormTest, PurchasesAreListedByDateAndOneDateInTheOrderEntered)
{
    // All four dialogs are queued before the first click, and each click takes the front action.
    // The two 3/1/2026 purchases keep the order in which they were entered (1, then 2), while the
    // earlier dates move ahead of them.
    Select(plan::kSalt);
    for (const char* pszQuantity : {"1", "2"})
        m_prompts.m_actions.push_back(FillPurchase(pszQuantity, "3/1/2026"));
    m_prompts.m_actions.push_back(FillPurchase("3", "1/15/2026"));
    m_prompts.m_actions.push_back(FillPurchase("4", "2/1/2026"));
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(Button("purchaseButton"), Qt::LeftButton);
    EXPECT_EQ(Rows(), QStringList({"1/15/2026||3", "2/1/2026||4", "3/1/2026||1", "3/1/2026||2"}));
    EXPECT_EQ(ChangedHints().size(), 4u);
}

TEST_F(FoodstuffFormTest, CancellingADialogChangesNothing)
{
    Select(plan::kFlour);
    // The recorder is cleared after Select, so only hints sent by the three cancelled dialogs
    // would count.
    m_recorder.m_entries.clear();
    m_prompts.m_actions.push_back(Cancel());
    QTest::mouseClick(Button("purchaseButton"), Qt::LeftButton);
    // Edit acts on the selected row, so a row is selected before Edit is pressed.
    PurchaseList()->selectRow(0);
    m_prompts.m_actions.push_back(Cancel());
    QTest::mouseClick(Button("editButton"), Qt::LeftButton);
    m_prompts.m_actions.push_back(Cancel());
    QTest::mouseClick(Button("useButton"), Qt::LeftButton);
    EXPECT_EQ(m_prompts.m_modalTitles, QStringList({"Purchase Detail", "Purchase Detail", "Record Usage"}));
    EXPECT_EQ(Rows(), QStringList{"1/5/2026|1/5/2027|4"});
    EXPECT_TRUE(m_recorder.m_entries.empty());
    EXPECT_FALSE(m_doc.IsModified());
}

// After Select no row is selected, so Edit and Delete start disabled. A real click on the first
// cell enables them, and clearing the selection disables them again.
TEST_F(FoodstuffFormTest, EditAndDeleteNeedASelectedRow)
{
    Select(plan::kFlour);
    EXPECT_FALSE(Button("editButton")->isEnabled());
    EXPECT_FALSE(Button("deleteButton")->isEnabled());
    const QRect rcRow = PurchaseList()->visualItemRect(PurchaseList()->item(0, 0));
    QTest::mouseClick(PurchaseList()->viewport(), Qt::LeftButton, {}, rcRow.center());
    EXPECT_TRUE(Button("editButton")->isEnabled());
    EXPECT_TRUE(Button("deleteButton")->isEnabled());
    // Without a selection the commands do nothing (no dialog is expected).
    PurchaseList()->clearSelection();
    EXPECT_FALSE(Button("editButton")->isEnabled());
    // The slots are called directly with the prompt queue empty. A dialog opening here would be
    // reported by AnsweringPrompts as unexpected, and a delete would change the count checked
    // below.
    m_form->OnEditPurchase();
    m_form->OnDeletePurchase();
    EXPECT_EQ(Item(plan::kFlour).GetPurchaseCount(), 1u);
}

TEST_F(FoodstuffFormTest, EditChangesTheSelectedPurchase)
{
    Select(plan::kFlour);
    PurchaseList()->selectRow(0);
    QStringList seen;
    m_prompts.m_actions.push_back(FillPurchase("9", "2/2/2026", "2/2/2028", &seen));
    QTest::mouseClick(Button("editButton"), Qt::LeftButton);
    // Edit proposes the stored values of the row being edited rather than today's date and the
    // shelf life.
    EXPECT_EQ(seen, QStringList({"1/5/2026", "1/5/2027", "4", "enabled"}));
    EXPECT_EQ(Rows(), QStringList{"2/2/2026|2/2/2028|9"});
    EXPECT_EQ(Value("totalPurchased"), "9");
    EXPECT_EQ(ChangedHints(), std::vector<std::int32_t>{plan::kFlour});
    // After the edit the list no longer has a selection, so Edit is disabled until a row is chosen
    // again.
    EXPECT_FALSE(Button("editButton")->isEnabled());
}

TEST_F(FoodstuffFormTest, EditRefusesAnExpirationThatIsNotADateAndCannotAddOne)
{
    Select(plan::kFlour);
    // The purchase is added to the model directly, and UpdateAllViews with a null sender refreshes
    // the form. ChangedHints counts only hints whose sender is the form, so this one is not
    // counted.
    Item(plan::kFlour).AddPurchase(Date::FromYmd(2026, 6, 1), 2, Date());
    m_doc.UpdateAllViews(nullptr, HintType::ItemChanged, plan::kFlour);
    ASSERT_EQ(Rows(), QStringList({"1/5/2026|1/5/2027|4", "6/1/2026||2"}));

    PurchaseList()->selectRow(0);
    // The quantity and purchase date stay the same; only the expiration is bad, so the error comes
    // from that box alone.
    m_prompts.m_actions.push_back(FillPurchase("4", "1/5/2026", "not a date"));
    QTest::mouseClick(Button("editButton"), Qt::LeftButton);
    EXPECT_EQ(m_prompts.m_errors, QStringList{LocaleFormat::InvalidDateMessage()});
    ASSERT_EQ(Rows(), QStringList({"1/5/2026|1/5/2027|4", "6/1/2026||2"}));
    PurchaseList()->selectRow(1);
    QStringList seen;
    // The expiration box of a purchase without one is disabled, and text set into it is not
    // stored: the row still shows no expiration afterwards.
    m_prompts.m_actions.push_back(FillPurchase("2", nullptr, "1/1/2030", &seen));
    QTest::mouseClick(Button("editButton"), Qt::LeftButton);

    EXPECT_EQ(seen, QStringList({"6/1/2026", "", "2", "disabled"}));
    EXPECT_EQ(Rows(), QStringList({"1/5/2026|1/5/2027|4", "6/1/2026||2"}));
}

TEST_F(FoodstuffFormTest, DoubleClickingARowEditsIt)
{
    Select(plan::kFlour);
    QStringList seen;
    m_prompts.m_actions.push_back(FillPurchase("4", nullptr, nullptr, &seen));
    // Column 2 is the quantity cell. A single click first selects the row, then the double-click
    // opens the edit dialog.
    const QRect rcRow = PurchaseList()->visualItemRect(PurchaseList()->item(0, 2));
    QTest::mouseClick(PurchaseList()->viewport(), Qt::LeftButton, {}, rcRow.center());
    QTest::mouseDClick(PurchaseList()->viewport(), Qt::LeftButton, {}, rcRow.center());
    // OK is pressed with the same quantity of 4 and unchanged dates, so no ItemChanged hint is
    // sent.
    EXPECT_EQ(seen.value(0), "1/5/2026");
    // OK without a change announces nothing.
    EXPECT_TRUE(ChangedHints().empty());
}

TEST_F(FoodstuffFormTest, DeleteRemovesTheSelectedPurchaseWithoutAQuestion)
{
    Select(plan::kFlour);
    Item(plan::kFlour).AddPurchase(Date::FromYmd(2026, 6, 1), 2, Date());
    m_doc.UpdateAllViews(nullptr, HintType::ItemChanged, plan::kFlour);
    PurchaseList()->selectRow(1);
    QTest::mouseClick(Button("deleteButton"), Qt::LeftButton);
    // Delete must not ask a question; m_questions stays empty.
    EXPECT_TRUE(m_prompts.m_questions.isEmpty());
    EXPECT_EQ(Rows(), QStringList{"1/5/2026|1/5/2027|4"});
    EXPECT_EQ(Value("totalPurchased"), "4");
    EXPECT_EQ(ChangedHints(), std::vector<std::int32_t>{plan::kFlour});
}

TEST_F(FoodstuffFormTest, UseTakesTheEarliestExpiringGoodsFirst)
{
    Select(plan::kFlour);
    // Stock after the two additions: 4 expiring 1/5/2027, 5 expiring 12/31/2026, and 6 that never
    // expire. Using 7 takes all 5 from 12/31/2026, then 2 of the 4 from 1/5/2027, and leaves the 6
    // alone, so the total is 2 + 6 = 8.
    PantryItem& item = Item(plan::kFlour);  // 4 expiring 1/5/2027
    item.AddPurchase(Date::FromYmd(2026, 1, 1), 5, Date::FromYmd(2026, 12, 31));
    item.AddPurchase(Date::FromYmd(2026, 3, 1), 6, Date());
    m_doc.UpdateAllViews(nullptr, HintType::ItemChanged, plan::kFlour);
    m_recorder.m_entries.clear();

    m_prompts.m_actions.push_back(UseQuantity("7"));
    QTest::mouseClick(Button("useButton"), Qt::LeftButton);
    EXPECT_EQ(m_prompts.m_modalTitles, QStringList{"Record Usage"});
    EXPECT_EQ(Rows(), QStringList({"1/5/2026|1/5/2027|2", "3/1/2026||6"}));
    EXPECT_EQ(Value("totalPurchased"), "8");
    EXPECT_EQ(ChangedHints(), std::vector<std::int32_t>{plan::kFlour});
}

TEST_F(FoodstuffFormTest, UsingNothingChangesNothing)
{
    Select(plan::kFlour);
    m_recorder.m_entries.clear();
    // A quantity of 0 records nothing: no hint is sent and the document stays unmodified.
    m_prompts.m_actions.push_back(UseQuantity("0"));
    QTest::mouseClick(Button("useButton"), Qt::LeftButton);
    EXPECT_EQ(Rows(), QStringList{"1/5/2026|1/5/2027|4"});
    EXPECT_TRUE(m_recorder.m_entries.empty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(FoodstuffFormTest, AFoodstuffWithoutPantryItemGetsOneOnItsFirstPurchase)
{
    // With its pantry item removed, the form has no item to show and the total reads 0. The first
    // purchase has to create the item, so Find returns it afterwards.
    m_doc.GetPantry().Remove(plan::kSalt);
    Select(plan::kSalt);
    EXPECT_EQ(m_form->m_pantryItem, nullptr);
    EXPECT_EQ(Value("totalPurchased"), "0");
    m_prompts.m_actions.push_back(FillPurchase("2"));
    QTest::mouseClick(Button("purchaseButton"), Qt::LeftButton);
    ASSERT_NE(m_doc.GetPantry().Find(plan::kSalt), nullptr);
    EXPECT_EQ(m_doc.GetPantry().Find(plan::kSalt)->GetTotalQuantity(), 2u);
    EXPECT_EQ(Value("totalPurchased"), "2");
}

TEST_F(FoodstuffFormTest, AHugeShelfLifeGivesGoodsThatDoNotExpire)
{
    // With a shelf life this large, the proposal is left empty and the stored expiration is null,
    // just as with no shelf life.
    Food(plan::kSalt).m_shelfLife = 2000000000;
    Select(plan::kSalt);
    QStringList seen;
    m_prompts.m_actions.push_back(FillPurchase("1", nullptr, nullptr, &seen));
    QTest::mouseClick(Button("purchaseButton"), Qt::LeftButton);
    EXPECT_EQ(seen.value(1), "");
    ASSERT_EQ(Item(plan::kSalt).GetPurchaseCount(), 1u);
    EXPECT_TRUE(Item(plan::kSalt).GetPurchaseAt(0)->m_expires.IsNull());
}

TEST_F(FoodstuffFormTest, UseSaysWhenNothingIsStoredAndAsksBeforeUsingMoreThanIsStored)
{
    // Salt has nothing stored: no dialog asks for a quantity of it.
    Select(plan::kSalt);
    // Salt has a pantry item but no purchases, so Use reports an error and opens no Record Usage
    // dialog.
    QTest::mouseClick(Button("useButton"), Qt::LeftButton);
    EXPECT_TRUE(m_prompts.m_modalTitles.isEmpty());
    EXPECT_EQ(m_prompts.m_errors, QStringList{"None of Salt is stored."});

    // Flour has 4: using 5 asks, and No leaves them; using 30 asks, and Yes uses all 4.
    Select(plan::kFlour);
    m_prompts.m_errors.clear();
    // The answers are consumed in order, No then Yes. After No the 4 stay, so the second request
    // asks the same question with the same count.
    m_prompts.m_yesNo = {false, true};
    m_prompts.m_actions.push_back(UseQuantity("5"));
    QTest::mouseClick(Button("useButton"), Qt::LeftButton);
    EXPECT_EQ(Value("totalPurchased"), "4");
    EXPECT_FALSE(m_doc.IsModified());
    m_prompts.m_actions.push_back(UseQuantity("30"));
    QTest::mouseClick(Button("useButton"), Qt::LeftButton);
    EXPECT_EQ(Value("totalPurchased"), "0");
    const QString strQuestion = QStringLiteral("Only 4 of Flour is stored.\nUse all that is stored?");
    EXPECT_EQ(m_prompts.m_questions, QStringList({strQuestion, strQuestion}));
    EXPECT_TRUE(m_prompts.m_errors.isEmpty());
}

// A unit cost or a quantity beyond what a plan stores is refused with the largest
// one named; the largest itself is taken.
TEST_F(FoodstuffFormTest, AmountsBeyondWhatAPlanStoresAreRefused)
{
    // Unit cost is kept in cents in a uint32, so its largest value, 4294967295, is shown as
    // $42949672.95. Quantity is also a uint32, with the same maximum.
    Select(plan::kFlour);
    const struct {
        const char* pszBox;
        const char* pszTyped;
        const char* pszError;  // null: taken
        const char* pszShown;
    } cases[] = {
        {"unitCost", "99999999.99", "A unit cost can be at most $42949672.95.", nullptr},
        {"unitCost", "42949672.96", "A unit cost can be at most $42949672.95.", nullptr},
        {"unitCost", "42949672.95", nullptr, "$ 42949672.95"},
        {"quantity", "4294967296", "A quantity can be at most 4294967295.", nullptr},
        {"quantity", "99999999999", "A quantity can be at most 4294967295.", nullptr},
        {"quantity", "4294967295", nullptr, "4294967295"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszBox) + " " + c.pszTyped);
        m_prompts.m_errors.clear();
        // The fields are read again on each pass, so a refused case is compared with whatever the
        // earlier accepted case stored.
        const std::uint32_t nCostBefore = Food(plan::kFlour).m_cost;
        const std::uint32_t nQuantityBefore = Food(plan::kFlour).m_quantity;
        QLineEdit* pBox = Box(c.pszBox);
        const QString strBefore = pBox->text();
        TypeInto(pBox, QString::fromUtf8(c.pszTyped));
        // The box is committed when the focus leaves the form, so moving the focus to the tree is
        // what makes the form check and store the value.
        LeaveForm();
        if (c.pszError) {
            EXPECT_EQ(m_prompts.m_errors, QStringList{QString::fromUtf8(c.pszError)});
            EXPECT_EQ(pBox->text(), strBefore);
            EXPECT_EQ(Food(plan::kFlour).m_cost, nCostBefore);
            EXPECT_EQ(Food(plan::kFlour).m_quantity, nQuantityBefore);
        } else {
            EXPECT_TRUE(m_prompts.m_errors.isEmpty());
            EXPECT_EQ(pBox->text(), QString::fromUtf8(c.pszShown));
            // The accepted maximum must also be shown whole in the box, without being cut off.
            EXPECT_TRUE(TextFitsBox(*pBox)) << "the box cuts " << c.pszShown;
        }
    }
    // Each group ends with an accepted maximum, so both fields hold 4294967295 after the loop.
    EXPECT_EQ(Food(plan::kFlour).m_cost, 4294967295u);
    EXPECT_EQ(Food(plan::kFlour).m_quantity, 4294967295u);
}

TEST_F(FoodstuffFormTest, APurchasesPriceStartsAtTheUnitCostAndCanBecomeIt)
{
    // Flour costs 250 cents, so the price box proposes 2.50 and the "make unit cost" box starts
    // unchecked.
    Select(plan::kFlour);  // $2.50 a pound
    QString shown;
    m_prompts.m_actions.push_back([&](QDialog& dlg) {
        auto& purchase = dynamic_cast<PurchaseDetailDialog&>(dlg);
        shown = purchase.GetPriceBox()->text();
        EXPECT_FALSE(purchase.GetMakeUnitCostBox()->isChecked());
        TypeInto(purchase.GetQuantityBox(), QStringLiteral("2"));
        // The price 2.20 is stored as 220 cents. Because the box is checked, it becomes both the
        // purchase's paid price and Flour's new unit cost.
        TypeInto(purchase.GetPriceBox(), QStringLiteral("2.20"));
        purchase.GetMakeUnitCostBox()->setChecked(true);
        QTest::mouseClick(purchase.GetOkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(Button("purchaseButton"), Qt::LeftButton);
    EXPECT_EQ(shown, QStringLiteral("2.50"));
    EXPECT_EQ(Item(plan::kFlour).GetPurchaseAt(0)->m_pricePaid, std::optional<std::uint32_t>(220));
    EXPECT_EQ(m_doc.GetMarket().FindFoodstuff(plan::kFlour)->m_cost, 220u);
    const std::vector<StockEvent>& events = m_doc.GetStockHistory().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].m_kind, StockEventKind::Bought);
    EXPECT_EQ(events[0].m_cents, std::optional<std::uint32_t>(220));
    // One step: Undo takes the purchase and the unit cost back together.
    ASSERT_TRUE(m_doc.GetEditor().Undo());
    EXPECT_EQ(m_doc.GetMarket().FindFoodstuff(plan::kFlour)->m_cost, 250u);
    EXPECT_TRUE(m_doc.GetStockHistory().Events().empty());
}

TEST_F(FoodstuffFormTest, ThrowAwayTakesTheEarliestExpiringGoodsAndRecordsTheirValue)
{
    Select(plan::kFlour);
    // With 5 expiring 12/31/2026 and 4 expiring 1/5/2027, throwing away 6 takes all 5 and then 1
    // of the 4, leaving 3 in the 1/5/2026 row.
    PantryItem& item = Item(plan::kFlour);  // 4 expiring 1/5/2027
    item.AddPurchase(Date::FromYmd(2026, 1, 1), 5, Date::FromYmd(2026, 12, 31));
    m_doc.UpdateAllViews(nullptr, HintType::ItemChanged, plan::kFlour);
    m_recorder.m_entries.clear();

    m_prompts.m_actions.push_back(UseQuantity("6"));
    QTest::mouseClick(Button("throwAwayButton"), Qt::LeftButton);
    EXPECT_EQ(m_prompts.m_modalTitles, QStringList{"Throw Away"});
    EXPECT_EQ(Rows(), QStringList({"1/5/2026|1/5/2027|3"}));
    EXPECT_EQ(ChangedHints(), std::vector<std::int32_t>{plan::kFlour});
    const std::vector<StockEvent>& events = m_doc.GetStockHistory().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].m_kind, StockEventKind::Spoiled);
    EXPECT_EQ(events[0].m_quantity, 6u);
    // The spoiled value is the quantity times the current unit cost: 6 × 250 = 1500 cents.
    EXPECT_EQ(events[0].m_cents, std::optional<std::uint32_t>(6 * 250));
}
