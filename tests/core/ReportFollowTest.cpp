// SPDX-License-Identifier: GPL-3.0-or-later
// Reports that follow changes row by row must end exactly where a rebuild ends:
// a few hundred random changes of every kind, made as a person makes them (the
// plan's editor, Show commands, Setup, Undo and Redo), with every report open in
// several orders, each compared after every change with a report built afresh. The list
// edits they announce, replayed on a copy, must give the same rows too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "document/DocumentView.h"
#include "document/PlanDocument.h"
#include "document/PlanEditor.h"
#include "document/SetupSnapshot.h"
#include "model/Clock.h"
#include "model/Date.h"
#include "model/FamilyMember.h"
#include "model/Group.h"
#include "reports/PantryListRows.h"
#include "reports/ReportRowEdits.h"
#include "reports/ReportRows.h"
#include "reports/ReportTouchedRows.h"
#include "reports/RotationRows.h"
#include "reports/ShoppingListRows.h"
#include "reports/SummaryRows.h"

using namespace provisio;

namespace {

// A row as the list shows it: its foodstuff and its texts.
std::string RowText(const ReportRows& rows, std::size_t r)
{
    std::string line = std::to_string(rows.GetRowId(r));
    for (int c = 0; c < rows.GetColumnCount(); ++c)
        line.append(1, '|').append(rows.GetCell(r, c));
    return line;
}

std::vector<std::string> AllRows(const ReportRows& rows)
{
    std::vector<std::string> out;
    for (std::size_t r = 0; r < rows.GetRowCount(); ++r)
        out.push_back(RowText(rows, r));
    return out;
}

// A list that knows only what it is told: it replays every announced edit on its
// own copy of the rows, reading the texts of new and changed rows when told.
class ReplayedList : public ReportRowEdits {
public:
    explicit ReplayedList(const ReportRows& rows)
        : m_rows(rows)
        , m_shown(AllRows(rows))
    {
    }

    void BeginReset() override { ++m_resets; }
    void EndReset() override { m_shown = AllRows(m_rows); }
    void BeginRemove(std::size_t first, std::size_t last) override
    {
        ASSERT_LE(first, last);
        ASSERT_LT(last, m_shown.size());
        m_shown.erase(m_shown.begin() + static_cast<std::ptrdiff_t>(first),
                      m_shown.begin() + static_cast<std::ptrdiff_t>(last + 1));
    }
    void EndRemove() override {}
    void BeginInsert(std::size_t first, std::size_t last) override
    {
        ASSERT_LE(first, m_shown.size());
        m_pending = {first, last};
    }
    void EndInsert() override
    {
        for (std::size_t r = m_pending.first; r <= m_pending.second; ++r)
            m_shown.insert(m_shown.begin() + static_cast<std::ptrdiff_t>(r), RowText(m_rows, r));
    }
    void RowsChanged(std::size_t first, std::size_t last) override
    {
        for (std::size_t r = first; r <= last && r < m_shown.size(); ++r)
            m_shown[r] = RowText(m_rows, r);
    }

    void BeginRearrange() override {}
    void EndRearrange(const std::vector<std::size_t>& dropped, const std::vector<std::size_t>& arrived) override
    {
        ASSERT_TRUE(std::is_sorted(dropped.begin(), dropped.end()));
        ASSERT_TRUE(std::is_sorted(arrived.begin(), arrived.end()));
        for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) {
            ASSERT_LT(*it, m_shown.size());
            m_shown.erase(m_shown.begin() + static_cast<std::ptrdiff_t>(*it));
        }
        for (std::size_t r : arrived) {
            ASSERT_LE(r, m_shown.size());
            m_shown.insert(m_shown.begin() + static_cast<std::ptrdiff_t>(r), RowText(m_rows, r));
        }
        ++m_rearranges;
    }

    const std::vector<std::string>& Shown() const { return m_shown; }
    int Resets() const { return m_resets; }
    int Rearranges() const { return m_rearranges; }

private:
    const ReportRows& m_rows;
    std::vector<std::string> m_shown;
    std::pair<std::size_t, std::size_t> m_pending{0, 0};
    int m_resets = 0;
    int m_rearranges = 0;
};

// One open report: its rows follow the document's hints as a report window's do,
// and, like a window fitting its columns to its first rows, it is told which of
// its first kFitted rows to measure again.
class OpenReport : public DocumentView {
public:
    static constexpr std::size_t kFitted = 12;

    OpenReport(std::string name, std::unique_ptr<ReportRows> pRows)
        : m_name(std::move(name))
        , m_rows(std::move(pRows))
        , m_list(*m_rows)
    {
    }
    void OnUpdate(DocumentView*, const UpdateHint* pHint) override
    {
        const std::vector<std::string> before = m_list.Shown();
        ReportTouchedRows touched(&m_list, kFitted);
        m_rows->Follow(pHint, &touched);
        if (touched.WasReset())
            return;
        // Every text among the first rows that was not there before is measured.
        const std::vector<std::size_t> measured = touched.GetRows();
        const auto seenEnd = before.begin() + static_cast<std::ptrdiff_t>(std::min(before.size(), kFitted));
        for (std::size_t r = 0; r < std::min(m_rows->GetRowCount(), kFitted); ++r) {
            const std::string text = RowText(*m_rows, r);
            if (std::find(before.begin(), seenEnd, text) != seenEnd)
                continue;
            EXPECT_TRUE(std::binary_search(measured.begin(), measured.end(), r))
                << m_name << ": row " << r << " (" << text << ") is new among the first rows but not measured";
        }
    }

    const std::string m_name;
    std::unique_ptr<ReportRows> m_rows;
    ReplayedList m_list;
};

// The same report (kind, inputs, order) built from scratch.
std::unique_ptr<ReportRows> Rebuilt(const PlanDocument& doc, const ReportRows& open)
{
    auto pFresh = ReportRows::Create(open.GetKind(), doc);
    if (auto* pShop = dynamic_cast<const ShoppingListRows*>(&open)) {
        auto* pFreshShop = static_cast<ShoppingListRows*>(pFresh.get());
        pFreshShop->SetShowAll(pShop->GetShowAll());
        pFreshShop->SetBudget(pShop->GetBudget());
    }
    if (auto* pRot = dynamic_cast<const RotationRows*>(&open))
        static_cast<RotationRows*>(pFresh.get())->SetMonths(pRot->GetMonths());
    if (open.IsSortable())
        pFresh->AssignSortKeys(open.GetSortKeys().GetKeys());
    return pFresh;
}

class ReportFollowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_now = Date::FromYmd(2026, 12, 16, 12, 0, 0);
        Clock::Pin(m_now);
        BuildPlan();
        OpenReports();
    }
    void TearDown() override
    {
        for (auto& p : m_reports)
            m_doc.RemoveView(p.get());
        Clock::Unpin();
    }

    // Names, units and vendors drawn from short lists so that many rows tie on a
    // key and only their place orders them.
    std::string Pick(const std::vector<std::string>& from) { return from[Draw(from.size())]; }
    std::size_t Draw(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_rng); }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    void RandomFields(Foodstuff& food)
    {
        food.m_name = Pick({"Rice", "Beans", "Oats", "Salt", "Honey", "Flour", "Oil"});
        food.m_unit = Pick({"lb", "can", "jar"});
        food.m_vendor = Pick({"", "Costco", "Aldi", "Sams"});
        food.m_quantity = static_cast<std::uint32_t>(Between(0, 60));
        food.m_time = Between(0, 3);
        food.m_shelfLife = Pick({0, 6, 12, 18, 24});
        food.m_cost = static_cast<std::uint32_t>(Pick({0, 99, 150, 400, 1299}));
        food.m_priority = Pick({1, 2, 4});
        food.m_group = Pick({GROUP_BY_FACTOR, GROUP_OVER_21, GROUP_CHILD_UNDER_12, GROUP_ONE_PER_PANTRY,
                             GROUP_INFANT_UNDER_1, m_memberId});
    }
    int Pick(const std::vector<int>& from) { return from[Draw(from.size())]; }

    Date RandomPurchaseDate() { return Date::FromYmd(2026, 1 + Between(0, 10), 1 + Between(0, 27)); }
    Date RandomExpiration()
    {
        // Expiration dates are whole days, as the purchase dialog and files give
        // them; one in five never expires.
        return Draw(5) == 0 ? Date::Null() : Date::FromDays(std::floor(m_now.Days()) + Between(-20, 400));
    }
    std::uint32_t RandomCount(int hi) { return static_cast<std::uint32_t>(Between(0, hi)); }

    // Part of the plan as it stands before the reports open.
    void AddRandomPurchase(std::int32_t id)
    {
        m_doc.GetPantry().AddPurchase(id, RandomPurchaseDate(), RandomCount(30), RandomExpiration());
    }

    Foodstuff& NewFoodstuff(Aisle& aisle)
    {
        const std::int32_t id = *m_doc.GetMarket().NewFoodstuffId(Draw(3) == 0);
        auto pFood = std::make_unique<Foodstuff>(id);
        RandomFields(*pFood);
        Foodstuff& food = *pFood;
        m_doc.GetMarket().AddFoodstuff(std::move(pFood), &aisle);
        m_doc.GetPantry().GetOrCreate(id);
        for (int n = Between(0, 4); n > 0; --n)
            AddRandomPurchase(id);
        return food;
    }

    void BuildPlan()
    {
        m_doc.GetGoal().m_weeks = 52;
        Family& family = m_doc.GetFamily();
        family.AddMember(std::make_unique<FamilyMember>("Ann", 1, Date::FromYmd(1980, 3, 4)));
        family.AddMember(std::make_unique<FamilyMember>("Bob", 0, Date::FromYmd(2015, 12, 17)));
        // Turns one year older at midnight: a day later the Factor of every row changes.
        family.AddMember(std::make_unique<FamilyMember>("Cid", 0, Date::FromYmd(2019, 12, 17)));
        m_memberId = family.GetMemberAt(0)->m_id;
        Market& market = m_doc.GetMarket();
        for (int a = 0; a < 6; ++a) {
            const std::int32_t id = *market.NewAisleId(a % 2 == 0);
            market.AddAisle(std::make_unique<Aisle>(id, a < 3 ? "Grains" : "Aisle " + std::to_string(a)));
        }
        for (int n = 0; n < 60; ++n)
            NewFoodstuff(*RandomAisle());
        m_doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL | Foodstuff::PRIORITY_STANDARD);
    }

    Aisle* RandomAisle()
    {
        const Market& market = m_doc.GetMarket();
        return market.GetAisleAt(static_cast<std::int32_t>(Draw(static_cast<std::size_t>(market.GetAisleCount()))));
    }
    Foodstuff* RandomFoodstuff()
    {
        for (int tries = 0; tries < 50; ++tries) {
            Aisle* pAisle = RandomAisle();
            if (pAisle->GetFoodstuffCount() > 0)
                return pAisle->GetFoodstuffAt(
                    static_cast<std::int32_t>(Draw(static_cast<std::size_t>(pAisle->GetFoodstuffCount()))));
        }
        return nullptr;
    }

    void Open(const std::string& name, std::unique_ptr<ReportRows> pRows)
    {
        m_reports.push_back(std::make_unique<OpenReport>(name, std::move(pRows)));
        m_doc.AddView(m_reports.back().get());
    }

    void OpenReports()
    {
        for (ReportWindowKind kind :
             {ReportWindowKind::Summary, ReportWindowKind::ShoppingList, ReportWindowKind::PantryList}) {
            const int menuCount = static_cast<int>(ReportRows::DefinitionOf(kind).m_sortMenu.size());
            for (int i = 0; i < menuCount; i += 2) {
                auto pRows = ReportRows::Create(kind, m_doc);
                pRows->SortBy(i);
                Open(std::string(ReportWindowTitleSuffix(kind)) + " menu " + std::to_string(i), std::move(pRows));
            }
            // Header clicks: Cost descending, then Item in front of it.
            auto pRows = ReportRows::Create(kind, m_doc);
            const int cost =
                kind == ReportWindowKind::ShoppingList ? int{ShoppingListRows::Cost} : int{SummaryRows::Cost};
            pRows->OnColumnClick(cost);
            pRows->OnColumnClick(cost);
            pRows->OnColumnClick(SummaryRows::Item);
            Open(std::string(ReportWindowTitleSuffix(kind)) + " headers", std::move(pRows));
        }
        auto pBudget = std::make_unique<ShoppingListRows>(m_doc);
        pBudget->SetShowAll(false);
        pBudget->SetBudget(2500);
        pBudget->SortBy(2);
        Open("Shopping List with $25.00", std::move(pBudget));
        for (std::uint32_t months : {0u, 1u, 6u}) {
            auto pRotation = std::make_unique<RotationRows>(m_doc);
            pRotation->SetMonths(months);
            Open("Rotation over " + std::to_string(months), std::move(pRotation));
        }
        for (ReportWindowKind kind : {ReportWindowKind::Forecast, ReportWindowKind::Progress})
            Open(std::string(ReportWindowTitleSuffix(kind)), ReportRows::Create(kind, m_doc));
    }

    // Every open report as a fresh build gives it, and its list as told.
    void ExpectReportsAsRebuilt(const std::string& change)
    {
        for (const auto& p : m_reports) {
            const std::vector<std::string> now = AllRows(*p->m_rows);
            ASSERT_EQ(now, AllRows(*Rebuilt(m_doc, *p->m_rows))) << p->m_name << " after " << change;
            ASSERT_EQ(p->m_list.Shown(), now) << p->m_name << "'s list after " << change;
        }
    }
    // ... and the cached lacking cost as a fresh sum gives it (another period
    // than -1 never reads the cache).
    void ExpectAllAsRebuilt(const std::string& change)
    {
        ExpectReportsAsRebuilt(change);
        ASSERT_EQ(m_doc.GetLackingCost(), m_doc.GetLackingCost(m_doc.GetGoal().m_weeks)) << change;
    }

    PlanEditor& Editor() { return m_doc.GetEditor(); }

    // Every field of a foodstuff as the detail form sets them, one edit each.
    void EditEveryField(std::int32_t id)
    {
        Foodstuff probe(id);
        RandomFields(probe);
        Editor().SetUnit(nullptr, id, probe.m_unit);
        Editor().SetVendor(nullptr, id, probe.m_vendor);
        Editor().SetQuantity(nullptr, id, probe.m_quantity);
        Editor().SetTimeUnit(nullptr, id, probe.m_time);
        Editor().SetShelfLife(nullptr, id, probe.m_shelfLife);
        Editor().SetUnitCost(nullptr, id, probe.m_cost);
        Editor().SetPriority(nullptr, id, probe.m_priority);
        Editor().SetGroup(nullptr, id, probe.m_group);
    }

    // One random change as a person makes it, through the plan's editor, the Show
    // commands, Setup, Undo and Redo, with the hints those send.
    std::string RandomChange()
    {
        Foodstuff* pFood = RandomFoodstuff();
        const int kind = Between(0, 17);
        if (pFood == nullptr || kind == 0) {
            const std::optional<std::int32_t> id = Editor().NewItem(nullptr);
            if (!id) {
                m_doc.OnShowStandard();
                return "no priority shown for a new item: Standard shown";
            }
            ExpectReportsAsRebuilt("a new item");
            Editor().Rename(nullptr, *id, Pick({"Rice", "Beans", "Oats", "Salt"}));
            EditEveryField(*id);
            for (int n = Between(0, 3); n > 0; --n)
                Editor().RecordPurchase(nullptr, *id, RandomPurchaseDate(), RandomCount(30), RandomExpiration());
            return "a new item filled in";
        }
        const std::int32_t id = pFood->m_id;
        const PantryItem* pItem = m_doc.GetPantry().Find(id);
        const std::size_t nPurchases = pItem != nullptr ? pItem->GetPurchaseCount() : 0;
        switch (kind) {
        case 1: Editor().SetQuantity(nullptr, id, RandomCount(80)); return "a quantity";
        case 2: EditEveryField(id); return "every field";
        case 3:
            Editor().RecordPurchase(nullptr, id, RandomPurchaseDate(), RandomCount(30), RandomExpiration());
            return "a purchase";
        case 4:
            if (nPurchases == 0)
                return "nothing";
            Editor().ChangePurchase(nullptr, id, Draw(nPurchases), RandomPurchaseDate(), RandomCount(30),
                                    RandomExpiration());
            return "a purchase changed";
        case 5:
            if (nPurchases == 0)
                return "nothing";
            Editor().DeletePurchase(nullptr, id, Draw(nPurchases));
            return "a purchase deleted";
        case 6: Editor().RecordUsage(nullptr, id, static_cast<std::uint32_t>(Between(1, 20))); return "usage";
        case 7:
            Editor().Rename(nullptr, id, Pick({"Rice", "Beans", "Zucchini", "Apples", "Oil"}));
            return "a foodstuff renamed";
        case 8: Editor().MoveFoodstuff(nullptr, id, RandomAisle()->m_id); return "a foodstuff moved";
        case 9: Editor().DeleteItem(id); return "a foodstuff deleted";
        case 10: {
            const Aisle* pAisle = RandomAisle();
            if (pAisle->m_id == 0)
                return "nothing";
            Editor().Rename(nullptr, pAisle->m_id, Pick({"Grains", "Cans", "Baking"}));
            return "an aisle renamed";
        }
        case 11:
            switch (Between(0, 2)) {
            case 0: m_doc.OnShowSurvival(); break;
            case 1: m_doc.OnShowStandard(); break;
            default: m_doc.OnShowLuxury(); break;
            }
            return "a Show command";
        case 12: Editor().NewAisle(nullptr); return "an aisle added";
        case 13: {
            // Rarely, or the catalog runs out of aisles.
            const Aisle* pAisle = RandomAisle();
            if (pAisle->m_id == 0 || Draw(3) != 0)
                return "nothing";
            Editor().DeleteAisle(pAisle->m_id);
            return "an aisle deleted";
        }
        case 14: {
            const SetupSnapshot before = Editor().SnapshotSetup();
            m_doc.GetGoal().m_weeks = Between(4, 104);
            Editor().RecordSetup(before);
            return "Setup";
        }
        case 15: Editor().Undo(); return "Undo";
        case 16: Editor().Redo(); return "Redo";
        default:
            // Hours pass (a birthday, midnight, purchases nearing their horizon),
            // then an ordinary edit.
            m_now = Date::FromDays(m_now.Days() + 0.3);
            Clock::Pin(m_now);
            Editor().SetUnitCost(nullptr, id, static_cast<std::uint32_t>(Between(0, 900)));
            return "time passing, then a cost";
        }
    }

    PlanDocument m_doc;
    Date m_now;
    std::mt19937 m_rng{2112};
    std::int32_t m_memberId = 0;
    std::vector<std::unique_ptr<OpenReport>> m_reports;
};

TEST_F(ReportFollowTest, RandomChangesLeaveEveryReportAsARebuildWould)
{
    ExpectAllAsRebuilt("opening");
    for (int step = 0; step < 400; ++step) {
        const std::string change = RandomChange();
        ExpectAllAsRebuilt("change " + std::to_string(step) + ", " + change);
    }
}

TEST_F(ReportFollowTest, AnEditThatKeepsTheOrderChangesOneRowInPlace)
{
    OpenReport& summary = *m_reports.front();  // Summary by Aisle, Item
    ASSERT_GT(summary.m_rows->GetRowCount(), 2u);
    const std::int32_t id = summary.m_rows->GetRowId(1);
    Foodstuff* pFood = m_doc.GetMarket().FindFoodstuff(id);
    const int resetsBefore = summary.m_list.Resets();
    Editor().SetQuantity(nullptr, id, pFood->m_quantity + 7);
    EXPECT_EQ(summary.m_rows->GetRowId(1), id);
    EXPECT_EQ(summary.m_list.Resets(), resetsBefore);
    ExpectAllAsRebuilt("a quantity");
}

TEST_F(ReportFollowTest, AShowCommandRearrangesTheListsInsteadOfResettingThem)
{
    // Luxury shown, then Standard hidden: rows arrive, then rows go, each told as
    // one rearrangement that the replayed lists follow exactly.
    for (auto pShow : {&PlanDocument::OnShowLuxury, &PlanDocument::OnShowStandard}) {
        std::vector<int> resets, rearranges;
        for (const auto& p : m_reports) {
            resets.push_back(p->m_list.Resets());
            rearranges.push_back(p->m_list.Rearranges());
        }
        (m_doc.*pShow)();
        ExpectAllAsRebuilt("a Show command");
        for (std::size_t i = 0; i < m_reports.size(); ++i) {
            const OpenReport& report = *m_reports[i];
            const ReportWindowKind kind = report.m_rows->GetKind();
            if (kind != ReportWindowKind::Summary && kind != ReportWindowKind::PantryList)
                continue;
            EXPECT_EQ(report.m_list.Resets(), resets[i]) << report.m_name;
            // The Pantry List lists every priority and is left alone.
            const int told = kind == ReportWindowKind::Summary ? 1 : 0;
            EXPECT_EQ(report.m_list.Rearranges(), rearranges[i] + told) << report.m_name;
        }
    }
}

TEST_F(ReportFollowTest, PurchasesExpiringAtATimeOfDayStillListAsARebuildWould)
{
    // The Rotation stops at the first purchase beyond the horizon. At noon with one
    // month (30.42 days) a purchase expiring 31 days ahead at 23:00 is 31 whole days
    // away and stops the list; one expiring that day at 01:00 is 30 days away but,
    // coming after it, is not listed either.
    // The first of two foodstuffs in catalog order gets the 23:00 purchase.
    Foodstuff* pFirst = RandomFoodstuff();
    Foodstuff* pSecond = RandomFoodstuff();
    while (pSecond == pFirst)
        pSecond = RandomFoodstuff();
    const Market& market = m_doc.GetMarket();
    auto place = [&market](const Foodstuff* p) { return std::pair(market.FindAisleOfFoodstuff(p)->m_id, p->m_id); };
    if (place(pSecond) < place(pFirst))
        std::swap(pFirst, pSecond);
    Editor().SetPriority(nullptr, pFirst->m_id, Foodstuff::PRIORITY_SURVIVAL);
    Editor().SetPriority(nullptr, pSecond->m_id, Foodstuff::PRIORITY_SURVIVAL);
    Editor().RecordPurchase(nullptr, pFirst->m_id, m_now, 3, Date::FromYmd(2027, 1, 16, 23, 0, 0));
    ExpectAllAsRebuilt("an expiration at 23:00");
    Editor().RecordPurchase(nullptr, pSecond->m_id, m_now, 4, Date::FromYmd(2027, 1, 16, 1, 0, 0));
    ExpectAllAsRebuilt("an expiration at 01:00 the same day");
    for (int step = 0; step < 40; ++step)
        ExpectAllAsRebuilt(RandomChange());
}

}  // namespace
