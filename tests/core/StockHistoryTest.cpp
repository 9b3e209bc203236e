// SPDX-License-Identifier: GPL-3.0-or-later
// The stock history: its section of the plan file, the events the editor's
// operations record (and take back), and the prices paid that purchases carry.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "document/RecoveryFile.h"
#include "model/Clock.h"
#include "model/Random.h"

using namespace provisio;

namespace fs = std::filesystem;

namespace {

// SetUp pins the clock to this moment, so operations that date their own events (usage, spoiled)
// stamp 12/16/2026, as the expected events below assume.
const Date kNow = Date::FromYmd(2026, 12, 16, 12, 0, 0);
// Ends in a slash so a fixture name is simply appended to it.
const std::string kData = std::string(TestPaths::Data()) + "/pantry/";

// Takes month, day, year in that order and hands them to FromYmd as year, month, day; leaving
// cents out builds an event with no price paid.
StockEvent Event(int m, int d, int y, std::int32_t id, StockEventKind kind, std::uint32_t qty,
                 std::optional<std::uint32_t> cents = std::nullopt)
{
    return StockEvent{Date::FromYmd(y, m, d), id, kind, qty, cents};
}

constexpr auto kBought = StockEventKind::Bought;
constexpr auto kUsed = StockEventKind::Used;
constexpr auto kSpoiled = StockEventKind::Spoiled;

class StockHistoryTest : public ::testing::Test {
protected:
    // Pinning the clock and resetting Random before every test gives each test the same time and
    // the same random sequence, and each gets a fresh folder for what it saves.
    void SetUp() override
    {
        Clock::Pin(kNow);
        Random::Reset();
        m_dir = MakeTestDir("provisio-stockhistory");
    }
    void TearDown() override
    {
        // Unpinning here keeps the fixed time from reaching tests that run after this one.
        Clock::Unpin();
        RemoveTestDir(m_dir);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    // Opens a fixture from the data folder; a refusal fails with the reader's own error text.
    void Open(PlanDocument& doc, const std::string& fixture)
    {
        std::string error;
        ASSERT_TRUE(doc.OnOpenDocument(kData + fixture, &error)) << error;
    }

    fs::path m_dir;
};

// ---------------------------------------------------------------- the file

TEST_F(StockHistoryTest, APlanWithPricesAndHistoryReadsBackAndResavesByteForByte)
{
    PlanDocument doc;
    Open(doc, "history.pvo");
    // Events keep the file's order; the two purchases of 101 on 1/5/2026 stay two events, one with
    // the 40 paid and one without.
    const std::vector<StockEvent> expected = {
        Event(1, 5, 2026, 101, kBought, 50, 40), Event(1, 5, 2026, 101, kBought, 20),
        Event(2, 2, 2026, -5, kBought, 3),       Event(3, 1, 2026, 101, kBought, 4, 45),
        Event(11, 20, 2026, 101, kUsed, 6),      Event(12, 1, 2026, 102, kSpoiled, 2, 500),
        Event(12, 3, 2026, 777, kUsed, 1)};
    EXPECT_EQ(doc.GetStockHistory().Events(), expected);
    const PantryItem* wheat = doc.GetPantry().Find(101);
    ASSERT_NE(wheat, nullptr);
    // The first two purchases of wheat carry the same prices as its first two Bought events: 40,
    // then none.
    EXPECT_EQ(wheat->GetPurchaseAt(0)->m_pricePaid, std::optional<std::uint32_t>(40));
    EXPECT_EQ(wheat->GetPurchaseAt(1)->m_pricePaid, std::nullopt);
    // The marker is the history's, not an item with id 0.
    EXPECT_EQ(doc.GetPantry().Find(0), nullptr);
    // Writing the unchanged plan must give back the fixture exactly, history and prices included.
    ASSERT_TRUE(doc.OnSaveDocument(Path("again.pvo")));
    EXPECT_EQ(ReadBytes(Path("again.pvo")), ReadBytes(kData + "history.pvo"));
}

TEST_F(StockHistoryTest, HistoryReadThroughATableWritesTheSameBytesAsTheFile)
{
    // The recovery file lays a plan out cell by cell; the events must come back
    // from it as from the plan's own file, whether read or not before.
    for (const bool readFirst : {false, true}) {
        PlanDocument doc;
        Open(doc, "history.pvo");
        // With readFirst the history has been asked for before saving; without it the recovery
        // file meets a history nobody has read yet.
        if (readFirst)
            doc.GetStockHistory().Events();
        std::string reason;
        ASSERT_TRUE(RecoveryFile::Save(doc, Path("plan.recovery"), kNow, reason)) << reason;
        PlanDocument back;
        RecoveryFile::Header header;
        ASSERT_TRUE(RecoveryFile::Load(Path("plan.recovery"), back, header, reason)) << reason;
        EXPECT_EQ(back.GetStockHistory().Events(), doc.GetStockHistory().Events()) << readFirst;
        // Comparing the plan text of both documents checks that the recovered plan would write the
        // same bytes.
        EXPECT_EQ(PantryFile::ToText(back), PantryFile::ToText(doc)) << readFirst;
    }
}

TEST_F(StockHistoryTest, HostileRowsAreSkippedWithoutLosingTheRest)
{
    PlanDocument doc;
    Open(doc, "hostile-history.pvo");
    // An unknown event, an impossible date, missing cells, a blank row and a row
    // without a foodstuff hold no event; a huge quantity is held at the top of the
    // file's number range; a quoted cell may cross a line end.
    const std::vector<StockEvent> expected = {
        Event(1, 5, 2026, 101, kBought, 50, 40), Event(1, 7, 2026, 101, kUsed, 2147483647u),
        Event(1, 10, 2026, 101, kSpoiled, 1, 4), Event(1, 11, 2026, -5, kUsed, 2)};
    // 2147483647 is 2^31 - 1, the largest value a signed 32-bit number holds.
    EXPECT_EQ(doc.GetStockHistory().Events(), expected);
    EXPECT_EQ(doc.GetPantry().Find(101)->GetPurchaseCount(), 3u) << "the pantry is read as before";

    // Saved as it was read, unreadable rows and all...
    ASSERT_TRUE(doc.OnSaveDocument(Path("kept.pvo")));
    // An untouched plan keeps its file's bytes, even the rows no event came from.
    EXPECT_EQ(ReadBytes(Path("kept.pvo")), ReadBytes(kData + "hostile-history.pvo"));
    // ...and once an event goes, the readable ones are written and read back.
    ASSERT_TRUE(doc.GetEditor().DeleteHistoryEvent(nullptr, 1));
    ASSERT_TRUE(doc.OnSaveDocument(Path("cleaned.pvo")));
    PlanDocument back;
    ASSERT_TRUE(back.OnOpenDocument(Path("cleaned.pvo")));
    EXPECT_EQ(back.GetStockHistory().Events(), (std::vector<StockEvent>{expected[0], expected[2], expected[3]}));
}

TEST_F(StockHistoryTest, APlanWithoutHistoryOrPricesWritesNoneOfIt)
{
    PlanDocument doc;
    Open(doc, "written.pvo");
    EXPECT_TRUE(doc.GetStockHistory().IsEmpty());
    const std::string text = PantryFile::ToText(doc);
    EXPECT_EQ(text.find("[History]"), std::string::npos);
    EXPECT_EQ(text, ReadBytes(kData + "written.pvo"));
}

// ---------------------------------------------------------------- operations

struct Operation {
    // Becomes the generated test's name through the naming lambda of INSTANTIATE_TEST_SUITE_P.
    const char* name;
    // Applies the operation through the document's editor.
    std::function<void(PlanEditor&)> run;
    std::vector<StockEvent> added;  // at the end of the history
};

class StockHistoryOperationTest : public StockHistoryTest, public ::testing::WithParamInterface<Operation> {};

TEST_P(StockHistoryOperationTest, RecordsItsEventAndUndoRedoRestoreTheBytes)
{
    PlanDocument doc;
    Open(doc, "history.pvo");
    const std::vector<StockEvent> before = doc.GetStockHistory().Events();
    const std::string bytesBefore = PantryFile::ToText(doc);
    // Each operation runs on history.pvo's seven events; the expected history is those seven with
    // the case's added events appended.
    GetParam().run(doc.GetEditor());
    std::vector<StockEvent> after = before;
    after.insert(after.end(), GetParam().added.begin(), GetParam().added.end());
    // ThrowAwayAcrossPurchases values 34 at 4·45 + 30·40 = 180 + 1200 = 1380; for
    // ThrowAwayMoreThanStored the 74 is 4 + 50 + 20 and its value 180 + 2000 + 900 = 3080, the
    // unpriced 20 counted at the unit cost 45.
    EXPECT_EQ(doc.GetStockHistory().Events(), after);
    const std::string bytesAfter = PantryFile::ToText(doc);
    ASSERT_TRUE(doc.GetEditor().Undo());
    EXPECT_EQ(PantryFile::ToText(doc), bytesBefore);
    // Undoing back to the opened state leaves the document unmodified, not merely equal in bytes.
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(doc.GetEditor().Redo());
    // Equal bytes mean the redone step writes exactly the event the first run wrote.
    EXPECT_EQ(PantryFile::ToText(doc), bytesAfter);
}

// Wheat (101, unit cost 45) holds 50 (expires 2036, paid 40), 20 (never) and 4
// (expires 2031): the 4 go first, then the 50, the 20 last.
INSTANTIATE_TEST_SUITE_P(
    Operations, StockHistoryOperationTest,
    ::testing::
        Values(
            Operation{"PurchaseWithPrice",
                      [](PlanEditor& e) {
                          // Foodstuff 102, 6 units on 12/10/2026, no expiry date, 199 paid; the
                          // event takes the purchase's date, not the pinned clock's.
                          e.RecordPurchase(nullptr, 102, Date::FromYmd(2026, 12, 10), 6, Date::Null(), 199);
                      },
                      {Event(12, 10, 2026, 102, kBought, 6, 199)}},
            Operation{
                "PurchaseWithoutPrice",
                [](PlanEditor& e) { e.RecordPurchase(nullptr, 102, Date::FromYmd(2026, 12, 10), 6, Date::Null()); },
                {Event(12, 10, 2026, 102, kBought, 6)}},
            Operation{"Batch",
                      [](PlanEditor& e) {
                          // Both purchases form one step under the given name, so the single Undo
                          // in the test takes back both events.
                          e.RecordPurchases(nullptr,
                                            {{102, Date::FromYmd(2026, 12, 11), 2, Date::Null(), 300},
                                             {-5, Date::FromYmd(2026, 12, 12), 1, Date::Null()}},
                                            "Import Purchases");
                      },
                      {Event(12, 11, 2026, 102, kBought, 2, 300), Event(12, 12, 2026, -5, kBought, 1)}},
            Operation{
                "Use", [](PlanEditor& e) { e.RecordUsage(nullptr, 101, 10); }, {Event(12, 16, 2026, 101, kUsed, 10)}},
            // 4 at the unit cost 45, then 30 of the 50 at the 40 paid for them.
            Operation{"ThrowAwayAcrossPurchases",
                      [](PlanEditor& e) { e.RecordSpoiled(nullptr, 101, 34); },
                      {Event(12, 16, 2026, 101, kSpoiled, 34, 4 * 45 + 30 * 40)}},
            // More than is stored: what there was, valued as it was.
            Operation{"ThrowAwayMoreThanStored",
                      [](PlanEditor& e) { e.RecordSpoiled(nullptr, 101, 100); },
                      {Event(12, 16, 2026, 101, kSpoiled, 74, 4 * 45 + 50 * 40 + 20 * 45)}},
            Operation{
                "ChangePurchase",
                [](PlanEditor& e) {
                    // Purchase 0 is the 50 bought on 1/5/2026 with 40 paid; changing it, like
                    // deleting a purchase below, adds nothing to the history.
                    e.ChangePurchase(nullptr, 101, 0,
                                     Purchase(Date::FromYmd(2026, 1, 5), 45, Date::FromYmd(2036, 1, 5), 41));
                },
                {}},
            Operation{"DeletePurchase", [](PlanEditor& e) { e.DeletePurchase(nullptr, 101, 1); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StockHistoryTest, DeletingAHistoryRowTakesOnlyThatEventAndUndoPutsItBack)
{
    PlanDocument doc;
    Open(doc, "history.pvo");
    const std::vector<StockEvent> before = doc.GetStockHistory().Events();
    const std::string bytesBefore = PantryFile::ToText(doc);
    // Taken before deleting to show that a history row is a record only: removing a Used event
    // gives no units back.
    const std::uint64_t have = doc.GetPantry().Find(101)->GetTotalQuantity();
    // Index 4 is the Used event of 6 on 11/20/2026.
    ASSERT_TRUE(doc.GetEditor().DeleteHistoryEvent(nullptr, 4));
    std::vector<StockEvent> after = before;
    after.erase(after.begin() + 4);
    EXPECT_EQ(doc.GetStockHistory().Events(), after);
    EXPECT_EQ(doc.GetPantry().Find(101)->GetTotalQuantity(), have) << "the stock stays";
    EXPECT_EQ(doc.GetEditor().GetUndoName(), "Delete History Row");
    ASSERT_TRUE(doc.GetEditor().Undo());
    EXPECT_EQ(PantryFile::ToText(doc), bytesBefore);
    // An index equal to the event count is past the end and is refused.
    EXPECT_FALSE(doc.GetEditor().DeleteHistoryEvent(nullptr, before.size()));
}

TEST_F(StockHistoryTest, APriceMadeTheUnitCostIsPartOfThePurchaseStep)
{
    PlanDocument doc;
    Open(doc, "history.pvo");
    // The trailing true also makes 275 the foodstuff's unit cost in the market, which was 250
    // before.
    ASSERT_TRUE(doc.GetEditor().RecordPurchase(nullptr, 102, kNow, 1, Date::Null(), 275, true));
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(102)->m_cost, 275u);
    EXPECT_EQ(doc.GetPantry().Find(102)->GetPurchaseAt(0)->m_pricePaid, std::optional<std::uint32_t>(275));
    // One Undo takes back both the cost and the purchase, so they form one step.
    ASSERT_TRUE(doc.GetEditor().Undo());
    EXPECT_EQ(doc.GetMarket().FindFoodstuff(102)->m_cost, 250u);
    EXPECT_EQ(doc.GetPantry().Find(102)->GetPurchaseCount(), 0u);
}

}  // namespace
