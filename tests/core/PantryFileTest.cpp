// SPDX-License-Identifier: GPL-3.0-or-later
// The .pvo file: exact layout when writing, reading by position with its
// fallbacks, the version upgrades, and saves that fail without harming anything.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "document/WindowHooks.h"
#include "model/Clock.h"
#include "model/Random.h"

using namespace provisio;

namespace fs = std::filesystem;

namespace {

// The instant every test runs at, pinned in SetUp. The tests expect dates a file cannot read, and
// fresh goal dates, to come from it: a new plan's have-by date reads 12/16/2027, one year after
// it.
const Date kNow = Date::FromYmd(2026, 12, 16, 12, 0, 0);
// Ends in a slash, so a fixture's file name is appended directly.
const std::string kData = std::string(TestPaths::Data()) + "/pantry/";

// Builds a date with no time of day. Read-back dates are compared against it, because the file
// keeps only the day: the 9:30 set in BuildWrittenPlan comes back as midnight.
Date Ymd(int y, int m, int d)
{
    return Date::FromYmd(y, m, d);
}

// Pins the clock and resets Random before each test, so values read as now and any generated
// member ids come out the same on every run. Each test gets its own temporary folder.
class PantryFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(kNow);
        Random::Reset();
        m_dir = MakeTestDir("provisio-pantryfile");
    }
    // Unpins the clock so that later suites see the real time again, then deletes the folder with
    // whatever the test left in it.
    void TearDown() override
    {
        Clock::Unpin();
        RemoveTestDir(m_dir);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};

// Fills in every catalog field of a foodstuff and files it under the aisle found by id.
// BuildWrittenPlan passes 0 for the foodstuff it adds to none of its own aisles, and the read-back
// test finds that foodstuff in aisle 0.
void AddFood(Market& market, std::int32_t aisle, std::int32_t id, const char* name, const char* unit, std::int32_t time,
             std::uint32_t qty, std::uint32_t cost, std::int32_t shelf, const char* vendor, std::int32_t priority,
             std::int32_t group)
{
    auto f = std::make_unique<Foodstuff>(id);
    f->m_name = name;
    f->m_unit = unit;
    f->m_time = time;
    f->m_quantity = qty;
    f->m_cost = cost;
    f->m_shelfLife = shelf;
    f->m_vendor = vendor;
    f->m_priority = priority;
    f->m_group = group;
    market.AddFoodstuff(std::move(f), market.FindAisle(aisle));
}

// The plan that tests/data/pantry/written.pvo holds.
void BuildWrittenPlan(PlanDocument& doc)
{
    // Each value here must match written.pvo byte for byte. The ids 512 and 513 are set by hand so
    // that no generated id takes their place.
    doc.GetMarket().m_version = 3;
    doc.GetGoal().m_weeks = 52;
    // The time of day set here does not survive a save; ReadsEveryFieldBackInItsOrder expects only
    // the date.
    doc.GetGoal().SetHaveBy(Date::FromYmd(2027, 12, 16, 9, 30, 0));
    doc.GetGoal().m_interval = 1;
    doc.SetShownPriorities(3);
    auto ann = std::make_unique<FamilyMember>("Ann", 1, Ymd(1960, 5, 1));
    ann->m_id = 512;
    doc.GetFamily().AddMember(std::move(ann));
    // The comma in the name, like the one in the Walmart vendor and the quotes in the Dairy aisle
    // name, makes the writer quote the cell in the comma-separated file.
    auto bob = std::make_unique<FamilyMember>("Smith, Bob", 0, Ymd(1958, 7, 4));
    bob->m_id = 513;
    bob->m_customFactor = true;
    bob->m_factor = 1.25;
    doc.GetFamily().AddMember(std::move(bob));

    Market& market = doc.GetMarket();
    // The aisles are added in the order 7 then 3, not by id, so the layout test also covers the
    // order they are written in.
    market.AddAisle(std::make_unique<Aisle>(7, "Dairy \"Fresh\""));
    market.AddAisle(std::make_unique<Aisle>(3, "Grains"));
    AddFood(market, 3, 101, "Wheat", "lb", 2, 300, 45, 360, "Costco", 1, 1000);
    AddFood(market, 7, 102, "Milk", "Can", 3, 12, 250, 24, "", 2, 1007);
    // A negative foodstuff id and a group that matches a member id. Both must come back unchanged.
    AddFood(market, 0, -5, "Salt", "lb", 0, 1, 30, 0, "Walmart, Inc.", 4, 512);

    Pantry& pantry = doc.GetPantry();
    // Creates an item for each foodstuff, so Milk (102) has an item with no purchases. The
    // read-back test counts three items.
    for (std::int32_t id : {101, 102, -5})
        pantry.GetOrCreate(id);
    // Entered by the user, newest first: the list reads 50, 20, 4.
    pantry.AddPurchase(101, Ymd(2026, 3, 1), 4, Ymd(2031, 3, 1));
    // Date::Null() stands for a purchase with no expiry. Two purchases share the date 2026-01-05,
    // so the order of the list cannot come from the dates alone.
    pantry.AddPurchase(101, Ymd(2026, 1, 5), 20, Date::Null());
    pantry.AddPurchase(101, Ymd(2026, 1, 5), 50, Ymd(2036, 1, 5));
    pantry.AddPurchase(-5, Ymd(2026, 2, 2), 3, Date::Null());
}

// Walks the purchases until GetPurchaseAt returns null, and collects their quantities in list
// order.
std::vector<std::uint32_t> Quantities(const PantryItem* item)
{
    std::vector<std::uint32_t> q;
    for (std::size_t i = 0; const Purchase* p = item->GetPurchaseAt(i); ++i)
        q.push_back(p->m_quantity);
    return q;
}

// ---------------------------------------------------------------- writing and reading back

TEST_F(PantryFileTest, WritesTheExactLayout)
{
    // Exact comparison: CRLF line ends, quoting and the order of sections all have to match the
    // fixture.
    PlanDocument doc;
    BuildWrittenPlan(doc);
    EXPECT_EQ(PantryFile::ToText(doc), ReadBytes(kData + "written.pvo"));
}

// Counting from zero, the rows [Version], 3, [Goal], its header, its values, [Family] and its
// header fill rows 0 to 6, so [Isles] is row 7 when the family is empty.
TEST_F(PantryFileTest, ANewPlanWithoutMembersStartsTheCatalogAtRowSeven)
{
    Market templ;
    templ.m_version = 3;
    templ.AddAisle(std::make_unique<Aisle>(1, "A"));
    AddFood(templ, 1, 10, "X", "u", 2, 1, 1, 0, "", 1, 1000);
    // Y is in aisle 0 and X in aisle 1. The expected text writes Y's row before X's, while the
    // pantry lists item 10 before item 11.
    AddFood(templ, 0, 11, "Y", "u", 2, 1, 1, 0, "", 2, 1000);
    PlanDocument doc;
    doc.OnNewDocument(templ);
    // The goal row expected for a new plan is 0 weeks, one year from kNow, a purchase interval of
    // -1 and 1 shown priority.
    EXPECT_EQ(PantryFile::ToText(doc),
              "[Version]\r\n3\r\n[Goal]\r\nWeeks,Have By,Purchase Every,Shown Priorities\r\n"
              "0,12/16/2027,-1,1\r\n[Family]\r\nID,Name,Gender,Birthday,Factor\r\n"
              "[Isles]\r\nId,Name\r\n1,A\r\n[Foodstuff]\r\n"
              "Id,Name,Aisle,Unit,Time,Qty,Cost,Expires,Vendor,Priority,Group\r\n"
              "11,Y,0,u,2,1,1,0,,2,1000\r\n10,X,1,u,2,1,1,0,,1,1000\r\n"
              "[Pantry]\r\n[Item],10\r\n[Item],11\r\n");
}

TEST_F(PantryFileTest, ReadsEveryFieldBackInItsOrder)
{
    PlanDocument doc;
    std::string reason;
    ASSERT_TRUE(doc.OnOpenDocument(kData + "written.pvo", &reason)) << reason;
    // Opening a file must not mark the plan as changed. The title becomes the bare file name,
    // while the path name keeps the full path.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "written.pvo");
    EXPECT_EQ(doc.GetPathName(), kData + "written.pvo");
    EXPECT_EQ(doc.GetMarket().m_version, 3);
    EXPECT_EQ(doc.GetGoal().m_weeks, 52);
    EXPECT_EQ(doc.GetGoal().m_haveBy, Ymd(2027, 12, 16));
    EXPECT_EQ(doc.GetGoal().m_interval, 1);
    EXPECT_EQ(doc.GetShownPriorities(), 3);

    const Family& family = doc.GetFamily();
    ASSERT_EQ(family.GetMemberCount(), 2u);
    EXPECT_EQ(family.GetMemberAt(0)->m_id, 512);
    EXPECT_EQ(family.GetMemberAt(0)->m_name, "Ann");
    EXPECT_EQ(family.GetMemberAt(0)->m_gender, 1);
    EXPECT_EQ(family.GetMemberAt(0)->m_birthday, Ymd(1960, 5, 1));
    // Ann's row has no custom factor, whereas Bob's 1.25 must come back flagged as custom.
    EXPECT_FALSE(family.GetMemberAt(0)->m_customFactor);
    EXPECT_EQ(family.GetMemberAt(1)->m_name, "Smith, Bob");
    EXPECT_EQ(family.GetMemberAt(1)->m_gender, 0);
    EXPECT_TRUE(family.GetMemberAt(1)->m_customFactor);
    EXPECT_DOUBLE_EQ(family.GetMemberAt(1)->m_factor, 1.25);

    const Market& market = doc.GetMarket();
    EXPECT_EQ(market.FindAisle(7)->m_name, "Dairy \"Fresh\"");
    const Foodstuff* salt = market.FindFoodstuff(-5);
    ASSERT_NE(salt, nullptr);
    // Salt was filed under aisle 0, and reading must keep it there even though no aisle 0 was
    // added to the plan.
    EXPECT_EQ(market.FindAisleOfFoodstuff(-5)->m_id, 0);
    EXPECT_EQ(salt->m_vendor, "Walmart, Inc.");
    EXPECT_EQ(salt->m_group, 512);

    const PantryItem* wheat = doc.GetPantry().Find(101);
    ASSERT_NE(wheat, nullptr);
    EXPECT_EQ(Quantities(wheat), (std::vector<std::uint32_t>{50, 20, 4}));
    EXPECT_EQ(wheat->GetPurchaseAt(0)->m_expires, Ymd(2036, 1, 5));
    EXPECT_TRUE(wheat->GetPurchaseAt(1)->m_expires.IsNull());
    // The oldest purchase is listed last, matching the order the comment in BuildWrittenPlan
    // gives.
    EXPECT_EQ(wheat->GetPurchaseAt(2)->m_purchased, Ymd(2026, 3, 1));
    EXPECT_EQ(doc.GetPantry().Find(102)->GetPurchaseCount(), 0u);
    EXPECT_EQ(doc.GetPantry().GetItemCount(), 3u);
}

TEST_F(PantryFileTest, OpenSaveOpenSaveGivesIdenticalFiles)
{
    // The first save may rewrite a fixture into the current form; version1.pvo, for example, is
    // upgraded. Saving a second time must then change nothing. Only written.pvo is already in that
    // form, so only it must match its source exactly.
    for (const char* fixture : {"written.pvo", "quirks.pvo", "version1.pvo"}) {
        PlanDocument first;
        ASSERT_TRUE(first.OnOpenDocument(kData + fixture)) << fixture;
        std::string reason;
        ASSERT_TRUE(first.OnSaveDocument(Path("one.pvo"), &reason)) << reason;
        PlanDocument second;
        ASSERT_TRUE(second.OnOpenDocument(Path("one.pvo"))) << fixture;
        ASSERT_TRUE(second.OnSaveDocument(Path("two.pvo"), &reason)) << reason;
        EXPECT_EQ(ReadBytes(Path("one.pvo")), ReadBytes(Path("two.pvo"))) << fixture;
        if (std::string(fixture) == "written.pvo") {
            EXPECT_EQ(ReadBytes(Path("one.pvo")), ReadBytes(kData + fixture)) << "a saved plan reads back as it was";
        }
    }
}

TEST_F(PantryFileTest, QuantitiesBeyondTheSignedRangeSurviveARoundTrip)
{
    PlanDocument doc;
    BuildWrittenPlan(doc);
    // 4000000000 is above the largest signed 32-bit value, 2147483647, so reading the quantity as
    // a signed number would change it.
    doc.GetPantry().AddPurchase(102, kNow, 4000000000u, Date::Null());
    ASSERT_TRUE(doc.OnSaveDocument(Path("big.pvo")));
    PlanDocument back;
    ASSERT_TRUE(back.OnOpenDocument(Path("big.pvo")));
    EXPECT_EQ(Quantities(back.GetPantry().Find(102)), std::vector<std::uint32_t>{4000000000u});
}

TEST_F(PantryFileTest, ReadingFallsBackAndKeepsWhatItCannotPlace)
{
    PlanDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(kData + "quirks.pvo"));
    EXPECT_EQ(doc.GetGoal().m_weeks, 26);
    EXPECT_EQ(doc.GetGoal().m_haveBy, kNow) << "an unreadable goal date reads as now";
    EXPECT_EQ(doc.GetGoal().m_interval, 0);
    EXPECT_EQ(doc.GetShownPriorities(), 6);

    const Family& family = doc.GetFamily();
    ASSERT_EQ(family.GetMemberCount(), 3u);
    const FamilyMember* zero = family.GetMemberAt(0);
    // This member's file row gives no usable id, so one is generated in the range 500 to 550. The
    // fixed Random seed keeps the value steady, and the next generated id must differ from it.
    EXPECT_GE(zero->m_id, 500);
    EXPECT_LE(zero->m_id, 550);
    EXPECT_EQ(zero->m_gender, 1) << "only a capital M reads as male";
    EXPECT_EQ(zero->m_birthday, kNow);
    EXPECT_FALSE(zero->m_customFactor);
    const FamilyMember* empty = family.GetMemberAt(1);
    EXPECT_GE(empty->m_id, 500);
    EXPECT_NE(empty->m_id, zero->m_id);
    EXPECT_EQ(empty->m_gender, 1);
    EXPECT_TRUE(empty->m_customFactor);
    // A factor cell that is present but empty counts as custom and reads as 0.0.
    EXPECT_EQ(empty->m_factor, 0.0);
    EXPECT_EQ(family.GetMemberAt(2)->m_id, 520);
    EXPECT_EQ(family.GetMemberAt(2)->m_gender, 0);
    EXPECT_EQ(family.GetMemberAt(2)->m_factor, 2.0);

    EXPECT_EQ(doc.GetMarket().FindAisle(5)->m_name, "First");
    EXPECT_EQ(doc.GetMarket().FindAisle(0)->m_name, "");
    const Foodstuff* shortRow = doc.GetMarket().FindFoodstuff(101);
    ASSERT_NE(shortRow, nullptr);
    EXPECT_EQ(shortRow->m_priority, 0);
    EXPECT_EQ(shortRow->m_group, 0);

    const Pantry& pantry = doc.GetPantry();
    // Items: 0 (its purchase row is dropped), 101, 102 (from the catalog), 777 (no foodstuff).
    ASSERT_EQ(pantry.GetItemCount(), 4u);
    EXPECT_EQ(pantry.GetItemAt(0)->m_id, 0);
    EXPECT_EQ(pantry.GetItemAt(0)->GetPurchaseCount(), 0u);
    const PantryItem* item = pantry.Find(101);
    EXPECT_EQ(Quantities(item), (std::vector<std::uint32_t>{5, 7, 6})) << "both groups of rows, in row order";
    // The middle purchase of 101 has an unreadable date, which reads as kNow, and no expiry.
    EXPECT_EQ(item->GetPurchaseAt(1)->m_purchased, kNow);
    EXPECT_TRUE(item->GetPurchaseAt(1)->m_expires.IsNull());
    EXPECT_EQ(Quantities(pantry.Find(777)), std::vector<std::uint32_t>{1});
    EXPECT_EQ(pantry.Find(102)->GetPurchaseCount(), 0u);
    // Item 777 keeps its purchase even though no foodstuff has that id, and the plan requires 0 of
    // it.
    EXPECT_EQ(doc.GetRequired(777), 0u);
}

TEST_F(PantryFileTest, AFileCutShortAnywhereOpensOrFailsCleanlyAndThenSavesStably)
{
    for (const char* fixture : {"written.pvo", "quirks.pvo"}) {
        const std::string full = ReadBytes(kData + fixture);
        // Tries every length from an empty file to the whole file, so that every byte position is
        // a possible cut.
        for (std::size_t cut = 0; cut <= full.size(); ++cut) {
            // Fresh files each time: rewriting one in place makes some file systems flush it.
            fs::remove(Path("cut.pvo"));
            fs::remove(Path("a.pvo"));
            WriteBytes(Path("cut.pvo"), full.substr(0, cut));
            PlanDocument doc;
            if (!doc.OnOpenDocument(Path("cut.pvo"))) {
                // Only a file of fewer than 10 rows is refused.
                EXPECT_LT(std::count(full.begin(), full.begin() + static_cast<long>(cut), '\r'), 10) << cut;
                continue;
            }
            // Saved as text only: a thousand flushes to disk would make this test crawl.
            const std::string saved = PantryFile::ToText(doc);
            WriteBytes(Path("a.pvo"), saved);
            PlanDocument again;
            ASSERT_TRUE(again.OnOpenDocument(Path("a.pvo"))) << cut;
            // Whatever a cut file reads as, writing it and reading that text back must give the
            // same text. In other words, one pass through the reader settles the plan.
            ASSERT_EQ(PantryFile::ToText(again), saved) << fixture << " cut at " << cut;
        }
    }
}

// One short fixture: how many members and foodstuffs it should give, and the pantry item ids it
// should give, in order.
struct ShortFileCase {
    const char* file;
    std::size_t members;
    std::int32_t foodstuffs;
    std::vector<std::int32_t> items;
};

// Lets gtest name a failing case by its file instead of dumping the struct's bytes.
void PrintTo(const ShortFileCase& c, std::ostream* os)
{
    *os << c.file;
}

// Reuses the fixture's clock pinning and temporary folder for each parameter.
class PantryFileShort : public PantryFileTest, public ::testing::WithParamInterface<ShortFileCase> {};

TEST_P(PantryFileShort, ReadsWhatThereIsAndNoPurchases)
{
    const ShortFileCase& c = GetParam();
    PlanDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(kData + c.file));
    EXPECT_EQ(doc.GetFamily().GetMemberCount(), c.members);
    EXPECT_EQ(doc.GetMarket().GetFoodstuffCount(), c.foodstuffs);
    std::vector<std::int32_t> items;
    for (std::size_t i = 0; const PantryItem* item = doc.GetPantry().GetItemAt(i); ++i) {
        items.push_back(item->m_id);
        EXPECT_EQ(item->GetPurchaseCount(), 0u);
    }
    EXPECT_EQ(items, c.items);
}

// no-pantry.pvo has no pantry section, yet it still gives items 0 and 101 alongside its one
// foodstuff.
INSTANTIATE_TEST_SUITE_P(Files, PantryFileShort,
                         ::testing::Values(ShortFileCase{"family-only.pvo", 3, 0, {}},
                                           ShortFileCase{"no-pantry.pvo", 0, 1, {0, 101}}));

// A factor reads as the C library reads a decimal number: the rest of a cell after
// the number is ignored, a second sign or no finite number reads as 0.
TEST_F(PantryFileTest, FactorsReadAsTheLeadingDecimalNumber)
{
    PlanDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(kData + "factors.pvo"));
    // Listed in file order. "Decimal comma" reads 1.0 because reading stops at the comma, and
    // "Exponent" reads 1.25 because the exponent is part of a C decimal number.
    const std::pair<const char*, double> expected[] = {
        {"Plus and minus", 0.0}, {"Two minus signs", 0.0}, {"Blanks first", 1.5},
        {"Minus", -0.75},        {"Exponent", 1.25},       {"Decimal comma", 1.0},
        {"Too large", 0.0},      {"Not a number", 0.0},    {"Words after", 2.25}};
    ASSERT_EQ(doc.GetFamily().GetMemberCount(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const FamilyMember* member = doc.GetFamily().GetMemberAt(i);
        EXPECT_EQ(member->m_name, expected[i].first);
        EXPECT_TRUE(member->m_customFactor) << member->m_name;
        EXPECT_DOUBLE_EQ(member->m_factor, expected[i].second) << member->m_name;
    }
}

// ---------------------------------------------------------------- versions

struct VersionCase {
    // The text written over the version digit of version1.pvo.
    const char* version;
    // The version the plan is expected to hold after opening.
    int readAs;
    // Whether the opened plan should show the changed times of the two listed foodstuffs.
    bool goalPeriodFixed;
};

void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << "version " << c.version;
}

class PantryFileVersion : public PantryFileTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(PantryFileVersion, UpgradesOlderFiles)
{
    const VersionCase& c = GetParam();
    std::string text = ReadBytes(kData + "version1.pvo");
    // "[Version]\r\n" takes 11 bytes (9 characters plus CRLF), so offset 11 is the version digit.
    ASSERT_EQ(text.substr(11, 3), "1\r\n");
    text.replace(11, 1, c.version);
    WriteBytes(Path("in.pvo"), text);

    PlanDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("in.pvo")));
    // Versions 1, 2 and 3 all come out as 3, while 7 stays 7.
    EXPECT_EQ(doc.GetMarket().m_version, c.readAs);
    EXPECT_FALSE(doc.IsModified()) << "the upgrade reaches the disk with the next save";
    const Market& m = doc.GetMarket();
    // Only version 1 rewrites these two times to 3. From version 2 on, they read as stored: 2 and
    // 0.
    EXPECT_EQ(m.FindFoodstuff(33045)->m_time, c.goalPeriodFixed ? 3 : 2);
    EXPECT_EQ(m.FindFoodstuff(33122)->m_time, c.goalPeriodFixed ? 3 : 0);
    EXPECT_EQ(m.FindFoodstuff(40000)->m_time, 2) << "not one of the listed foodstuffs";

    ASSERT_TRUE(doc.OnSaveDocument(Path("out.pvo")));
    // The saved version digits plus CRLF. For readAs 3 that is the 3 bytes "3\r\n" at offset 11.
    EXPECT_EQ(ReadBytes(Path("out.pvo")).substr(11, std::to_string(c.readAs).size() + 2),
              std::to_string(c.readAs) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Versions, PantryFileVersion,
                         ::testing::Values(VersionCase{"1", 3, true}, VersionCase{"2", 3, false},
                                           VersionCase{"3", 3, false}, VersionCase{"7", 7, false}));

// ---------------------------------------------------------------- failures to open

TEST_F(PantryFileTest, OpenFailuresNameTheFileAndLeaveTheDocumentAlone)
{
    // Gives the open a path that exists but is a folder, which must be reported as "is a
    // directory".
    fs::create_directories(m_dir / "folder");
    struct Case {
        std::string path;
        const char* what;
    } cases[] = {
        {kData + "nine-rows.pvo", "is not a pantry file"},
        {Path("missing.pvo"), "cannot be read"},
        {Path("folder"), "is a directory"},
    };
    for (const auto& c : cases) {
        PlanDocument doc;
        doc.SetTitle("Before");
        doc.GetGoal().m_weeks = 9;
        std::string reason;
        EXPECT_FALSE(doc.OnOpenDocument(c.path, &reason)) << c.path;
        // A result of 0 from rfind with a start of 0 means the reason begins with the path, ": "
        // and the expected phrase.
        EXPECT_EQ(reason.rfind(c.path + ": " + c.what, 0), 0u) << reason;
        // A failed open leaves the title, goal and family exactly as they were set before it.
        EXPECT_EQ(doc.GetTitle(), "Before");
        EXPECT_EQ(doc.GetGoal().m_weeks, 9);
        EXPECT_EQ(doc.GetFamily().GetMemberCount(), 0u);
    }
}

// ---------------------------------------------------------------- saving

class RecordingReportWindow : public ReportWindow {
public:
    void SetTitle(const std::string& title) override { m_title = title; }
    void Close() override {}
    std::string m_title = "untouched";
};

class RecordingFactory : public ReportWindowFactory {
public:
    // The factory owns every window it opens and returns a raw pointer. The initial title lets the
    // test tell whether a later retitle happened.
    ReportWindow* OpenReportWindow(PlanDocument&, ReportWindowKind, const std::string& title) override
    {
        m_windows.push_back(std::make_unique<RecordingReportWindow>());
        m_windows.back()->m_title = title;
        return m_windows.back().get();
    }
    std::vector<std::unique_ptr<RecordingReportWindow>> m_windows;
};

TEST_F(PantryFileTest, ASuccessfulSaveRetitlesTheOpenReportWindows)
{
    PlanDocument doc;
    BuildWrittenPlan(doc);
    doc.SetTitle("Provisio1");
    RecordingFactory factory;
    doc.SetReportWindowFactory(&factory);
    doc.OnViewSummary();
    doc.OnViewRotation();
    // Marks the plan changed, so the save has a flag to clear.
    doc.SetModifiedFlag(true);

    ASSERT_TRUE(doc.OnSaveDocument(Path("home.pvo")));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "home.pvo");
    EXPECT_EQ(doc.GetPathName(), Path("home.pvo"));
    EXPECT_EQ(factory.m_windows[0]->m_title, "home.pvo: Summary");
    EXPECT_EQ(factory.m_windows[1]->m_title, "home.pvo: Rotation");
    EXPECT_EQ(ReadBytes(Path("home.pvo")), ReadBytes(kData + "written.pvo"));
    // Nothing but the plan is left in the folder.
    std::vector<std::string> names;
    // The folder must end up holding only the saved plan, with no temporary or backup file beside
    // it.
    for (const auto& e : fs::directory_iterator(m_dir))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"home.pvo"});
}

struct SaveFailureCase {
    const char* name;
    // Prepares the situation; returns the target path, or "" to skip the case.
    std::function<std::string(const fs::path& dir)> prepare;
    // Set for cases that rely on file permissions, which root can ignore.
    bool needsNonRoot;
};

void PrintTo(const SaveFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class PantryFileSaveFailure : public PantryFileTest, public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(PantryFileSaveFailure, ReportsWhyAndChangesNothing)
{
    const SaveFailureCase& c = GetParam();
    if (c.needsNonRoot && ::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    const std::string target = c.prepare(m_dir);
    if (target.empty())
        GTEST_SKIP() << "not available here";
    // Only a regular file has bytes to compare; a folder or a missing file is left out of the
    // check.
    const bool existed = fs::exists(target) && fs::is_regular_file(target);
    const std::string before = existed ? ReadBytes(target) : std::string();

    PlanDocument doc;
    BuildWrittenPlan(doc);
    doc.SetTitle("Provisio1");
    // A path other than the target, so the test can see that a failed save does not take over the
    // target's name.
    doc.SetPathName("/somewhere/else.pvo");
    RecordingFactory factory;
    doc.SetReportWindowFactory(&factory);
    doc.OnViewShoppingList();
    doc.SetModifiedFlag(true);

    std::string reason;
    EXPECT_FALSE(doc.OnSaveDocument(target, &reason));
    // The reason must begin with the target and ": ", carry some text after that, and stay on one
    // line.
    EXPECT_EQ(reason.rfind(target + ": ", 0), 0u) << reason;
    EXPECT_GT(reason.size(), target.size() + 2);
    EXPECT_EQ(reason.find('\n'), std::string::npos);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "Provisio1");
    EXPECT_EQ(doc.GetPathName(), "/somewhere/else.pvo");
    EXPECT_EQ(factory.m_windows[0]->m_title, "Provisio1: Shopping List");
    if (existed) {
        EXPECT_EQ(ReadBytes(target), before);
    }
    // No temporary file is left behind in the test folder.
    std::error_code ec;
    // Iterates with an error code so that an unreadable folder does not throw. The check treats
    // any name starting with a dot as a leftover temporary file.
    for (const auto& e : fs::recursive_directory_iterator(m_dir, ec))
        EXPECT_NE(e.path().filename().string().rfind(".", 0), 0u) << e.path();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PantryFileSaveFailure,
    ::testing::Values(
        SaveFailureCase{"MissingFolder", [](const fs::path& d) { return (d / "no-such-folder" / "plan.pvo").string(); },
                        false},
        SaveFailureCase{"TargetIsAFolder",
                        [](const fs::path& d) {
                            // A folder stands where the plan file would go.
                            fs::create_directories(d / "plan.pvo");
                            return (d / "plan.pvo").string();
                        },
                        false},
        SaveFailureCase{
            "FullDevice",
            [](const fs::path&) { return fs::exists("/dev/full") ? std::string("/dev/full") : std::string(); }, false},
        SaveFailureCase{"ReadOnlyFile",
                        [](const fs::path& d) {
                            WriteBytes((d / "plan.pvo").string(), "previous plan\r\n");
                            // Only the owner can read the file, and nobody can write it, so
                            // writing over it must fail while its old contents stay.
                            fs::permissions(d / "plan.pvo", fs::perms::owner_read);
                            return (d / "plan.pvo").string();
                        },
                        true},
        SaveFailureCase{"ReadOnlyFolder",
                        [](const fs::path& d) {
                            fs::create_directories(d / "locked");
                            WriteBytes((d / "locked" / "plan.pvo").string(), "previous plan\r\n");
                            // Without write permission on the folder, nothing can be created in it
                            // or replaced within it, although the old plan can still be read.
                            fs::permissions(d / "locked", fs::perms::owner_read | fs::perms::owner_exec);
                            return (d / "locked" / "plan.pvo").string();
                        },
                        true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PantryFileTest, SavingThroughALinkReplacesItsTargetAndKeepsPermissions)
{
    WriteBytes(Path("real.pvo"), "old\r\n");
    fs::permissions(Path("real.pvo"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The link's target is relative, so it resolves inside the test folder.
    fs::create_symlink("real.pvo", Path("link.pvo"));
    PlanDocument doc;
    BuildWrittenPlan(doc);
    std::string reason;
    ASSERT_TRUE(doc.OnSaveDocument(Path("link.pvo"), &reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(Path("link.pvo")));
    EXPECT_EQ(ReadBytes(Path("real.pvo")), ReadBytes(kData + "written.pvo"));
    // Masking with perms::all compares only the permission bits: the saved file must keep
    // read-write for the owner and read for the group.
    EXPECT_EQ(fs::status(Path("real.pvo")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
