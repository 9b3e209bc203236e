// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli plan: the plan's figures, for a person or (--json) for a program.

#include <cstdio>
#include <iostream>
#include <sstream>

#include "cli/CliSupport.h"
#include "cli/JsonText.h"
#include "document/PlanDocument.h"
#include "model/FamilyMember.h"
#include "model/Goal.h"
#include "model/Priority.h"
#include "reports/ReportCells.h"

namespace provisio {

namespace {

// Names are collected in the order of kPriorities, and each one is added only when its bit is in
// the mask. A mask of 0 gives "nothing".
std::string ShownNames(std::int32_t mask)
{
    std::string names;
    for (const Priority priority : kPriorities)
        if (mask & PriorityBit(priority))
            names += (names.empty() ? "" : ", ") + std::string(PriorityName(PriorityBit(priority)));
    return names.empty() ? "nothing" : names;
}

// A JSON string, or null for an empty text (a code with no name).
std::string JsonNameOrNull(std::string_view name)
{
    return name.empty() ? std::string("null") : JsonString(name);
}

using GroupChoices = std::vector<std::pair<std::int32_t, std::string>>;

// The group's name: a built-in group's or the family member's; empty for neither.
std::string_view GroupName(const GroupChoices& groups, std::int32_t group)
{
    // This is a linear search, and the first entry with the id wins.
    for (const auto& [id, name] : groups)
        if (id == group)
            return name;
    return {};
}

// Everything a foodstuff is and holds, after its figures: the catalog fields (codes
// with their names) and the purchases in the plan's order.
void WriteFoodstuffDetails(const PlanDocument& doc, const GroupChoices& groups, const Foodstuff& food,
                           std::ostream& out)
{
    // Each coded field is written twice: as its raw number and as its name. The name is null when
    // the code has no name.
    out << ", \"unit\": " << JsonString(food.m_unit) << ", \"vendor\": " << JsonString(food.m_vendor)
        << ", \"priority\": " << food.m_priority
        << ", \"priority_name\": " << JsonNameOrNull(PriorityName(food.m_priority))
        << ", \"shelf_life_months\": " << food.m_shelfLife << ", \"unit_cost_cents\": " << food.m_cost
        << ", \"quantity\": " << food.m_quantity << ", \"time_unit\": " << food.m_time
        << ", \"time_unit_name\": " << JsonNameOrNull(TimeUnitName(food.m_time)) << ", \"group\": " << food.m_group
        << ", \"group_name\": " << JsonNameOrNull(GroupName(groups, food.m_group)) << ", \"purchases\": [";
    // A foodstuff that has no pantry entry gets an empty purchases array.
    if (const PantryItem* item = doc.GetPantry().Find(food.m_id))
        for (std::size_t i = 0; i < item->GetPurchaseCount(); ++i)
            out << (i ? ", " : "") << "{" << JsonPurchaseMembers(*item->GetPurchaseAt(i)) << "}";
    out << "]";
}

void WriteJson(const PlanDocument& doc, std::ostream& out)
{
    const Goal& goal = doc.GetGoal();
    out << "{\n";
    // The JSON is written by hand with fixed indentation; commas are placed by hand too, so adding
    // a member means adding its separator.
    out << "  \"version\": " << doc.GetMarket().m_version << ",\n";
    out << "  \"goal\": {\"weeks\": " << goal.m_weeks << ", \"have_by\": " << JsonString(goal.m_haveBy.Format())
        << ", \"interval\": " << goal.m_interval << ", \"have_by_iso\": " << JsonString(goal.m_haveBy.FormatIso())
        << "},\n";
    out << "  \"shown_priorities\": " << doc.GetShownPriorities() << ",\n";

    const Family& family = doc.GetFamily();
    out << "  \"members\": [";
    for (std::size_t i = 0; i < family.GetMemberCount(); ++i) {
        const FamilyMember* m = family.GetMemberAt(i);
        // Any nonzero gender is written as "F"; only 0 gives "M".
        out << (i ? ",\n    " : "\n    ") << "{\"id\": " << m->m_id << ", \"name\": " << JsonString(m->m_name)
            << ", \"gender\": \"" << (m->m_gender != 0 ? "F" : "M")
            << "\", \"birthday\": " << JsonString(m->m_birthday.Format()) << ", \"age\": " << m->GetAge()
            << ", \"factor\": " << JsonReal(m->GetFactor())
            << ", \"birthday_iso\": " << JsonString(m->m_birthday.FormatIso()) << "}";
    }
    // An empty family prints "[]" on one line, not an opening and closing bracket on separate
    // lines.
    out << (family.GetMemberCount() ? "\n  ],\n" : "],\n");

    out << "  \"lacking_cost_cents\": " << doc.GetLackingCost() << ",\n";
    out << "  \"interval_count\": " << doc.GetIntervalCount(goal.m_haveBy, goal.m_interval) << ",\n";
    out << "  \"budget_per_interval_cents\": [";
    // The budget is given for every interval code from 0 to kIntervalCount - 1, not only the
    // goal's own interval, so a program can compare them.
    for (std::int32_t code = 0; code < Goal::kIntervalCount; ++code)
        out << (code ? ", " : "") << doc.GetBudgetPerInterval(-1, goal.m_haveBy, code);
    out << "],\n";

    out << "  \"foodstuffs\": [";
    const GroupChoices groups = family.GetGroupChoices();
    // first decides whether a comma comes before the next object. It runs across all aisles,
    // because the foodstuffs form one flat list in the market's aisle order.
    bool first = true;
    for (const auto& aisle : doc.GetMarket().Aisles()) {
        for (const auto& food : aisle->Foodstuffs()) {
            const FoodstuffFigures fig = doc.GetFoodstuffFigures(food->m_id);
            out << (first ? "\n    " : ",\n    ") << "{\"id\": " << food->m_id
                << ", \"name\": " << JsonString(food->m_name) << ", \"aisle_id\": " << aisle->m_id
                << ", \"shown\": " << (fig.m_shown ? "true" : "false") << ", \"required\": " << fig.m_required
                << ", \"have\": " << fig.m_have << ", \"lacking\": " << fig.m_lacking
                << ", \"lacking_value_cents\": " << fig.m_lackingValue << ", \"percent\": " << fig.PercentComplete();
            WriteFoodstuffDetails(doc, groups, *food, out);
            out << "}";
            first = false;
        }
    }
    // With no foodstuffs at all, the array closes as "[]" on the same line.
    out << (first ? "],\n" : "\n  ],\n");
    // Every aisle, the top level (id 0, no name) too, so that each aisle_id finds its name.
    out << "  \"aisles\": [";
    first = true;
    for (const auto& aisle : doc.GetMarket().Aisles()) {
        out << (first ? "\n    " : ",\n    ") << "{\"id\": " << aisle->m_id
            << ", \"name\": " << JsonString(aisle->m_id == 0 ? std::string() : aisle->m_name) << "}";
        first = false;
    }
    out << "\n  ]\n";
    out << "}\n";
}

void WriteSummary(const PlanDocument& doc, const std::string& path, std::ostream& out)
{
    const Goal& goal = doc.GetGoal();
    // An interval code without a name is shown as "interval not set".
    const std::string_view interval = GoalIntervalName(goal.m_interval);
    out << "Plan: " << path << " (version " << doc.GetMarket().m_version << ")\n";
    out << "Goal: " << goal.m_weeks << " week(s), have by " << goal.m_haveBy.Format() << ", purchase "
        << (interval.empty() ? std::string("interval not set") : std::string(interval)) << "\n";
    out << "Shown: " << ShownNames(doc.GetShownPriorities()) << "\n";

    const Family& family = doc.GetFamily();
    out << "Family: " << family.GetMemberCount() << " member(s)\n";
    for (std::size_t i = 0; i < family.GetMemberCount(); ++i) {
        const FamilyMember* m = family.GetMemberAt(i);
        out << "  " << m->m_name << " (" << m->m_id << "), " << (m->m_gender != 0 ? "female" : "male") << ", born "
            << m->m_birthday.Format() << ", age " << m->GetAge() << ", factor "
            << FamilyMember::FactorText(m->GetFactor()) << "\n";
    }

    out << "Cost of everything lacking: " << ReportDollarText(doc.GetLackingCost()) << "\n";
    out << "Purchase intervals left: " << doc.GetIntervalCount(goal.m_haveBy, goal.m_interval) << "\n";
    out << "Budget per interval:\n";
    // The summary lists the same per-interval budgets as the JSON, each under its interval name.
    for (std::int32_t code = 0; code < Goal::kIntervalCount; ++code)
        out << "  " << GoalIntervalName(code) << ": "
            << ReportDollarText(doc.GetBudgetPerInterval(-1, goal.m_haveBy, code)) << "\n";

    out << "Foodstuffs (required / have / lacking, lacking value, percent complete):\n";
    for (const auto& aisle : doc.GetMarket().Aisles()) {
        // Aisles without foodstuffs are left out of the summary, although the JSON's aisles array
        // lists every aisle.
        if (aisle->Foodstuffs().empty())
            continue;
        out << "  " << (aisle->m_id == 0 ? std::string("(no aisle)") : aisle->m_name) << "\n";
        for (const auto& food : aisle->Foodstuffs()) {
            const FoodstuffFigures fig = doc.GetFoodstuffFigures(food->m_id);
            // Foodstuffs hidden by the shown priorities are still listed, marked "(not shown)", so
            // their figures stay visible.
            out << "    " << food->m_name << ": " << fig.m_required << " / " << fig.m_have << " / " << fig.m_lacking
                << " " << food->m_unit << ", " << ReportDollarText(fig.m_lackingValue) << ", " << fig.PercentComplete()
                << "%" << (fig.m_shown ? "" : " (not shown)") << "\n";
        }
    }
}

int RunPlan(const CliCommand& self, const std::vector<std::string>& args)
{
    CliArgs cli;
    if (const int status = ParseCommandLine(self, args, {{"--show", true}, {"--json", false}}, 1, cli); status >= 0)
        return status;
    int mask = -1;
    if (const std::string* show = cli.Value("--show"); show && !ParseShownMask(*show, mask))
        return UsageError(self, "plan: --show takes a mask from 0 to 7, not '" + *show + "'");

    const std::string& path = cli.Positionals()[0];
    PlanDocument doc;
    if (!OpenPlan(path, doc))
        return kExitFileError;
    if (mask >= 0)
        doc.SetShownPriorities(mask);

    std::ostringstream text;
    // The output is either the JSON object or the readable summary, never both.
    if (cli.Has("--json"))
        WriteJson(doc, text);
    else
        WriteSummary(doc, path, text);
    // The output is written in one piece so that a failed write can be checked once, as in list.
    std::cout << text.str() << std::flush;
    if (!std::cout)
        return FileError("standard output: cannot be written");
    return kExitOk;
}

// Registered while static objects are initialised, like the other commands.
const CliCommandRegistrar kRegistrar({"plan", "plan IN.pvo [--show MASK] [--json]",
                                      "Print the plan's figures; --json prints one JSON object, --show replaces "
                                      "the shown priorities (1 Survival + 2 Standard + 4 Luxury).",
                                      &RunPlan});

}  // namespace

}  // namespace provisio
