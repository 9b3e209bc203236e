// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/Clock.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "model/Random.h"

using namespace provisio;

namespace {

// 15 June 2026, 2:24 pm: a time of day that makes fractions of days visible.
const Date kNow = Date::FromDays(Date::FromYmd(2026, 6, 15).Days() + 0.6);

// Takes fractional days back from the pinned clock, so 0.6 keeps the 2:24 pm time of day; a
// negative argument gives a birthday still to come.
Date DaysAgo(double days)
{
    return Date::FromDays(kNow.Days() - days);
}

// Pins the clock before each test, so every age and factor is worked out against kNow. It also
// resets the generator, so the drawn ids 500, 528, 509 repeat in every test. Unpinning in TearDown
// gives later tests the running clock again.
class FamilyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(kNow);
        Random::Reset();
    }
    void TearDown() override { Clock::Unpin(); }

    // An id of 0 leaves the family to draw one from its range; any other id is stored as given.
    // The returned pointer is null when the family refuses the member.
    FamilyMember* Add(const std::string& name, std::int32_t gender, const Date& birthday, std::int32_t id = 0)
    {
        auto member = std::make_unique<FamilyMember>(name, gender, birthday);
        member->m_id = id;
        return family.AddMember(std::move(member));
    }

    // Snapshots (id, name) pairs in the family's own order, so a whole roster, including its
    // order, can be compared before and after an edit.
    std::vector<std::pair<std::int32_t, std::string>> Members() const
    {
        std::vector<std::pair<std::int32_t, std::string>> out;
        for (std::size_t i = 0; i < family.GetMemberCount(); ++i)
            out.emplace_back(family.GetMemberAt(i)->m_id, family.GetMemberAt(i)->m_name);
        return out;
    }

    // Fills every id the family draws from, 500..550.
    void FillAllIds()
    {
        for (std::int32_t id = Family::kFirstMemberId; id <= Family::kLastMemberId; ++id)
            ASSERT_NE(Add("M" + std::to_string(id), 0, kNow, id), nullptr);
    }

    Family family;
};

// ---- Factor and age ---------------------------------------------------------------

struct AgeCase {
    // Label that PrintTo shows in place of the raw struct.
    const char* what;
    // Negative values put the birthday in the future.
    double daysAgo;
    std::int32_t gender;
    double factor;
    int age;
};

void PrintTo(const AgeCase& c, std::ostream* os)
{
    *os << c.what;
}

class MemberAge : public FamilyTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(MemberAge, FactorCountsWhole365DayYearsAgeCounts365QuarterDayYears)
{
    const auto& c = GetParam();
    const FamilyMember member("X", c.gender, DaysAgo(c.daysAgo));
    EXPECT_DOUBLE_EQ(member.GetFactor(), c.factor);
    EXPECT_EQ(member.GetAge(), c.age);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MemberAge,
    ::testing::Values(AgeCase{"newborn", 0, 0, 0.5, 0}, AgeCase{"a day short of 7 years", 7 * 365 - 1, 1, 0.5, 6},
                      AgeCase{"fraction of a day does not round the factor up", 7 * 365 - 0.1, 0, 0.5, 6},
                      AgeCase{"7 factor years, age still 6", 7 * 365, 0, 0.75, 6},
                      AgeCase{"boy at 12 factor years", 12 * 365, 0, 1.5, 11},
                      AgeCase{"girl 4382 days: factor 12 years, age 11", 4382, 1, 1.25, 11},
                      AgeCase{"boy 4382 days", 4382, 0, 1.5, 11}, AgeCase{"girl of 15", 15 * 365.25 + 30, 1, 1.25, 15},
                      AgeCase{"boy of 15", 15 * 365.25 + 30, 0, 1.5, 15},
                      AgeCase{"boy a day short of 19 factor years", 19 * 365 - 1, 0, 1.5, 18},
                      AgeCase{"girl at 19 factor years", 19 * 365, 1, 1.0, 18},
                      AgeCase{"age counts the fraction of the day", 7670.3, 0, 1.0, 21},
                      AgeCase{"just short of 21", 7670.0, 0, 1.0, 20},
                      AgeCase{"adult of 30", 30 * 365.25 + 30, 1, 1.0, 30},
                      // A birthday still to come counts as born now, not as a very old person.
                      AgeCase{"born tomorrow", -1, 0, 0.5, 0}, AgeCase{"born in two days", -2, 1, 0.5, 0},
                      AgeCase{"born in 20 years", -20 * 365.25, 0, 0.5, 0}));

// The custom factor replaces only the factor. Age still comes from the birthday: 1095 / 365.25 =
// 2.998 gives age 2.
TEST_F(FamilyTest, CustomFactorOverridesAgeAndGender)
{
    FamilyMember toddler("T", 0, DaysAgo(3 * 365));
    toddler.m_customFactor = true;
    toddler.m_factor = 2.0;
    EXPECT_DOUBLE_EQ(toddler.GetFactor(), 2.0);
    EXPECT_EQ(toddler.GetAge(), 2);
}

// A Null date and an Invalid date are treated alike, as a birthday of now.
TEST_F(FamilyTest, MemberWithoutValidBirthdayCountsAsNewborn)
{
    const FamilyMember noDate("N", 0, Date::Null());
    const FamilyMember badDate("B", 0, Date::Invalid());
    for (const auto* m : {&noDate, &badDate}) {
        EXPECT_DOUBLE_EQ(m->GetFactor(), 0.5);
        EXPECT_EQ(m->GetAge(), 0);
    }
}

// With the clock pinned, a default birthday of "now" compares equal to kNow exactly.
TEST_F(FamilyTest, DefaultMemberIsAMaleBornNowWithoutId)
{
    const FamilyMember m;
    EXPECT_EQ(m.m_id, 0);
    EXPECT_EQ(m.m_name, "");
    EXPECT_EQ(m.m_gender, FamilyMember::kMale);
    EXPECT_EQ(m.m_birthday, kNow);
    EXPECT_FALSE(m.m_customFactor);
    EXPECT_DOUBLE_EQ(m.m_factor, 0.0);
}

TEST_F(FamilyTest, AgeFollowsTheClock)
{
    // The birthday is 4317.75 days back: 11.83 factor years gives 0.75. After the clock moves 100
    // days, 4417.75 days is 12.1 factor years (1.5 for a boy) and 12.09 years of age.
    const FamilyMember m("M", 0, DaysAgo(11 * 365.25 + 300));
    EXPECT_EQ(m.GetAge(), 11);
    EXPECT_DOUBLE_EQ(m.GetFactor(), 0.75);
    Clock::Pin(Date::FromDays(kNow.Days() + 100));
    EXPECT_EQ(m.GetAge(), 12);
    EXPECT_DOUBLE_EQ(m.GetFactor(), 1.5);
}

TEST_F(FamilyTest, CloneCopiesEveryField)
{
    FamilyMember m("Ann", 1, DaysAgo(1000));
    m.m_id = 512;
    m.m_customFactor = true;
    m.m_factor = 1.75;
    const auto copy = m.Clone();
    // A distinct object, so later edits to the original cannot show through the copy.
    ASSERT_NE(copy.get(), &m);
    EXPECT_EQ(copy->m_id, 512);
    EXPECT_EQ(copy->m_name, "Ann");
    EXPECT_EQ(copy->m_gender, 1);
    EXPECT_EQ(copy->m_birthday, m.m_birthday);
    EXPECT_TRUE(copy->m_customFactor);
    EXPECT_DOUBLE_EQ(copy->m_factor, 1.75);
}

// ---- Groups and counting ----------------------------------------------------------

TEST_F(FamilyTest, NineBuiltInGroups)
{
    const std::vector<std::pair<std::int32_t, std::string>> expected = {
        {1000, "Each Person by Factor"}, {1001, "Each Person over 21"}, {1002, "Each Person over 12"},
        {1003, "Each Female over 12"},   {1004, "Each Child under 12"}, {1005, "Each Child under 3"},
        {1006, "Each Infant under 1"},   {1007, "One per Pantry"},      {1008, "One per Person"}};
    for (const auto& [id, name] : expected) {
        const Group* group = family.GetGroup(id);
        ASSERT_NE(group, nullptr) << id;
        EXPECT_EQ(group->m_id, id);
        EXPECT_EQ(group->m_name, name);
    }
    EXPECT_EQ(family.GetGroup(999), nullptr);
    EXPECT_EQ(family.GetGroup(1009), nullptr);
    // With no members, the choice list is exactly the nine (id, name) group pairs in id order.
    EXPECT_EQ(family.GetGroupChoices(), expected) << "an empty family offers the groups only";
}

TEST_F(FamilyTest, GroupChoicesListGroupsThenMembersInInsertionOrder)
{
    const auto* ann = Add("Ann", 1, DaysAgo(40 * 365.25));
    const auto* bob = Add("Bob", 0, DaysAgo(38 * 365.25));
    const auto choices = family.GetGroupChoices();
    // Nine groups come first, then one entry per member, giving 11.
    ASSERT_EQ(choices.size(), 11u);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(choices[i].first, static_cast<std::int32_t>(1000 + i));
    EXPECT_EQ(choices[9], std::make_pair(ann->m_id, std::string("Ann")));
    EXPECT_EQ(choices[10], std::make_pair(bob->m_id, std::string("Bob")));
}

struct CountCase {
    std::int32_t group;  // 0 stands for the boy's own id
    double expected;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << "group " << c.group;
}

class CountGroup : public FamilyTest, public ::testing::WithParamInterface<CountCase> {};

// Each adult is factor 1.0 and over 21. The boy is 3662.5 days old, 10.03 factor years, so 0.75,
// giving 1.0 + 1.0 + 0.75 = 2.75 for group 1000. Id 42 is neither a group nor a member and counts
// 0.
TEST_P(CountGroup, TwoAdultsAndABoyOfTen)
{
    Add("Dad", 0, DaysAgo(30 * 365.25 + 10));
    Add("Mum", 1, DaysAgo(30 * 365.25 + 10));
    const auto* boy = Add("Son", 0, DaysAgo(10 * 365.25 + 10));
    const std::int32_t group = GetParam().group == 0 ? boy->m_id : GetParam().group;
    EXPECT_DOUBLE_EQ(family.CountGroup(group), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CountGroup,
                         ::testing::Values(CountCase{1000, 2.75}, CountCase{1001, 2}, CountCase{1002, 2},
                                           CountCase{1003, 1}, CountCase{1004, 1}, CountCase{1005, 0},
                                           CountCase{1006, 0}, CountCase{1007, 1}, CountCase{1008, 3},
                                           CountCase{0, 0.75}, CountCase{42, 0}));

// One per Pantry is 1 even with nobody in the family; 520 is a member id no one holds.
TEST_F(FamilyTest, EmptyFamilyCountsNobodyButOnePerPantry)
{
    for (std::int32_t g = 1000; g <= 1008; ++g)
        EXPECT_DOUBLE_EQ(family.CountGroup(g), g == 1007 ? 1.0 : 0.0) << g;
    EXPECT_DOUBLE_EQ(family.CountGroup(520), 0.0);
}

// Both the newborn and the one due in 40 days are age 0 and factor 0.5. Factors sum to 1.0, and
// each falls in every under-12, under-3 and under-1 group.
TEST_F(FamilyTest, NewbornAndUnbornCountAsInfants)
{
    Add("Baby", 1, kNow);
    Add("Due", 0, Date::FromDays(kNow.Days() + 40));
    struct {
        std::int32_t group;
        double expected;
    } cases[] = {{1000, 1.0}, {1001, 0}, {1002, 0}, {1003, 0}, {1004, 2}, {1005, 2}, {1006, 2}, {1007, 1}, {1008, 2}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(family.CountGroup(c.group), c.expected) << c.group;
}

TEST_F(FamilyTest, CustomFactorCountsForFactorGroupAndOwnId)
{
    auto* m = Add("Big eater", 0, DaysAgo(3 * 365));
    m->m_customFactor = true;
    m->m_factor = 2.0;
    Add("Adult", 1, DaysAgo(40 * 365.25));
    // The custom 2.0 plus the adult's 1.0.
    EXPECT_DOUBLE_EQ(family.CountGroup(1000), 3.0);
    EXPECT_DOUBLE_EQ(family.CountGroup(m->m_id), 2.0);
}

TEST_F(FamilyTest, RemovedMembersIdCountsZero)
{
    auto* m = Add("Gone", 0, DaysAgo(40 * 365.25));
    const std::int32_t id = m->m_id;
    EXPECT_DOUBLE_EQ(family.CountGroup(id), 1.0);
    family.RemoveMember(m);
    EXPECT_EQ(family.GetMemberCount(), 0u);
    EXPECT_DOUBLE_EQ(family.CountGroup(id), 0.0);
}

// ---- Members and ids --------------------------------------------------------------

TEST_F(FamilyTest, FreshIdsComeFromTheOneGenerator)
{
    // The generator's first draws are 41, 18467, 6334: ids 500, 528, 509.
    EXPECT_EQ(Add("A", 0, kNow)->m_id, 500);
    EXPECT_EQ(Add("B", 0, kNow)->m_id, 528);
    EXPECT_EQ(Add("C", 0, kNow)->m_id, 509);
}

TEST_F(FamilyTest, DrawSkipsIdsInUse)
{
    // Taking 500 by hand makes the first draw collide, so the family draws again.
    Add("Has 500", 0, kNow, 500);
    // 41 gives 500, which is taken; the next draw, 18467, gives 528.
    EXPECT_EQ(Add("New", 0, kNow)->m_id, 528);
}

// Neither duplicates nor ids outside 500..550 (such as 7) are rejected when the id is given.
TEST_F(FamilyTest, GivenIdsAreKeptUnchecked)
{
    Add("A", 0, kNow, 512);
    Add("B", 0, kNow, 512);
    Add("C", 0, kNow, 7);
    EXPECT_EQ(Members(), (std::vector<std::pair<std::int32_t, std::string>>{{512, "A"}, {512, "B"}, {7, "C"}}));
}

TEST_F(FamilyTest, DrawnIdsStayInRangeAndNeverRepeat)
{
    std::set<std::int32_t> ids;
    // The loop ends when Add returns null. The ASSERT caps it once more than 51 distinct ids
    // appear.
    while (FamilyMember* m = Add("X", 0, kNow)) {
        EXPECT_GE(m->m_id, 500);
        EXPECT_LE(m->m_id, 550);
        EXPECT_TRUE(ids.insert(m->m_id).second) << m->m_id;
        ASSERT_LE(ids.size(), 51u);
    }
    // 550 comes only from the top draw, so the family may give up one short of all 51.
    EXPECT_GE(ids.size(), 50u);
    // Every member added holds one of the distinct ids, so none was added without a fresh id.
    EXPECT_EQ(family.GetMemberCount(), ids.size());
}

TEST_F(FamilyTest, FullFamilyRefusesAnotherMemberInsteadOfHanging)
{
    FillAllIds();
    // Every drawn id is taken, so the draw gives up and returns null rather than retrying forever.
    EXPECT_EQ(Add("One too many", 0, kNow), nullptr);
    EXPECT_EQ(family.GetMemberCount(), 51u);
    // 900 lies outside the drawn range and is still accepted.
    EXPECT_NE(Add("Own id", 0, kNow, 900), nullptr) << "a given id needs no draw";
}

TEST_F(FamilyTest, NullMemberIsIgnored)
{
    EXPECT_EQ(family.AddMember(nullptr), nullptr);
    EXPECT_EQ(family.GetMemberCount(), 0u);
}

TEST_F(FamilyTest, RemoveMemberComparesIdentity)
{
    auto* a = Add("A", 0, kNow);
    Add("B", 0, kNow);
    // Same id and name, but a different object, so removal by pointer must leave the family
    // unchanged.
    const FamilyMember lookalike = *a;
    family.RemoveMember(&lookalike);
    family.RemoveMember(nullptr);
    EXPECT_EQ(family.GetMemberCount(), 2u);
    family.RemoveMember(a);
    ASSERT_EQ(family.GetMemberCount(), 1u);
    EXPECT_EQ(family.GetMemberAt(0)->m_name, "B");
    // Indexing past the end yields null.
    EXPECT_EQ(family.GetMemberAt(1), nullptr);
}

// ---- Editing with a way back ------------------------------------------------------

TEST_F(FamilyTest, CancelEditRestoresMembersIdsAndOrder)
{
    Add("Ann", 1, DaysAgo(40 * 365.25));
    auto* bob = Add("Bob", 0, DaysAgo(38 * 365.25));
    Add("Cy", 0, DaysAgo(8 * 365.25));
    const auto before = Members();

    // BeginEdit keeps copies of the members as they stand. CancelEdit puts them back: Ann's name,
    // Bob's place between Ann and Cy, and no Dee or Eve.
    family.BeginEdit();
    const std::int32_t dee = Add("Dee", 1, kNow)->m_id;
    const std::int32_t eve = Add("Eve", 1, kNow)->m_id;
    family.RemoveMember(bob);
    family.GetMemberAt(0)->m_name = "Anne";
    family.CancelEdit();

    EXPECT_EQ(Members(), before);
    EXPECT_FALSE(family.IsMemberIdUsed(dee));
    EXPECT_FALSE(family.IsMemberIdUsed(eve));
    // Nothing of the edit lingers: a second cancel has nothing to go back to.
    family.CancelEdit();
    EXPECT_EQ(Members(), before);
}

TEST_F(FamilyTest, CommitEditKeepsTheEditAndForgetsTheCopies)
{
    Add("Ann", 1, DaysAgo(40 * 365.25), 510);
    auto* bob = Add("Bob", 0, DaysAgo(38 * 365.25), 511);
    family.BeginEdit();
    family.RemoveMember(bob);
    // Ids of removed members stay reserved until the edit ends.
    EXPECT_TRUE(family.IsMemberIdUsed(511)) << "the copy still holds the id during the edit";
    Add("Cy", 0, kNow, 512);
    family.CommitEdit();
    EXPECT_FALSE(family.IsMemberIdUsed(511));
    EXPECT_EQ(Members(), (std::vector<std::pair<std::int32_t, std::string>>{{510, "Ann"}, {512, "Cy"}}));
}

TEST_F(FamilyTest, MemberAddedDuringEditNeverTakesAnIdRemovedInIt)
{
    FillAllIds();
    family.BeginEdit();
    // FillAllIds added ids 500..550 in order, so index 20 holds 520.
    family.RemoveMember(family.GetMemberAt(20));  // id 520
    EXPECT_EQ(Add("New", 0, kNow), nullptr) << "520 still belongs to the copy";
    family.CommitEdit();
    const auto* added = Add("New", 0, kNow);
    ASSERT_NE(added, nullptr);
    // After the commit, 520 is the only free id, so the draw must land on it.
    EXPECT_EQ(added->m_id, 520);
}

TEST_F(FamilyTest, SecondBeginEditKeepsTheFirstCopies)
{
    Add("Ann", 1, kNow, 510);
    family.BeginEdit();
    Add("Bob", 0, kNow, 511);
    // The nested BeginEdit does not replace the first copies, so the cancel drops Bob too.
    family.BeginEdit();
    family.CancelEdit();
    EXPECT_EQ(Members(), (std::vector<std::pair<std::int32_t, std::string>>{{510, "Ann"}}));
}

TEST_F(FamilyTest, CancelWithoutBeginEditKeepsTheFamily)
{
    Add("Ann", 1, kNow, 510);
    // With no copies kept, a cancel changes nothing.
    family.CancelEdit();
    EXPECT_EQ(Members(), (std::vector<std::pair<std::int32_t, std::string>>{{510, "Ann"}}));
}

}  // namespace
