// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlanItem.h"

#include "cli/CliSupport.h"
#include "cli/FoodstuffNames.h"
#include "document/PlanDocument.h"

namespace provisio {

std::string PlanItemPath(const PlanDocument& doc, std::int32_t id)
{
    // Both lookups must succeed; otherwise the result is an empty string, which cannot be confused
    // with "/Item".
    const Aisle* pAisle = doc.GetMarket().FindAisleOfFoodstuff(id);
    const Foodstuff* pFood = doc.GetMarket().FindFoodstuff(id);
    if (pAisle == nullptr || pFood == nullptr)
        return std::string();
    // The top level's name is left out, so its foodstuffs read "/Item".
    return (pAisle->m_id == 0 ? std::string() : pAisle->m_name) + "/" + pFood->m_name;
}

PlanItemMatch FindPlanItem(const PlanDocument& doc, const std::string& text)
{
    // A FoodstuffNames index is built over the whole plan on every call, so code that looks up
    // many texts should keep one index instead.
    return FoodstuffNames(doc).Find(text);
}

std::string PlanItemProblem(const std::string& text, const PlanItemMatch& match, const std::string& indent)
{
    std::string message;
    // The checks run in this order: several matches first, then no match with near candidates,
    // then no match with nothing to offer.
    if (match.ids.size() > 1)
        message = "'" + text + "' names " + std::to_string(match.ids.size()) + " foodstuffs; name one as Aisle/Item:";
    else if (!match.candidates.empty())
        message = "no foodstuff is named '" + text + "'; did you mean:";
    else
        message = "no foodstuff is named '" + text + "'";
    for (const std::string& candidate : match.candidates)
        message += "\n" + indent + "  " + candidate;
    return message;
}

int PlanItemError(const CliCommand& command, const std::string& text, const PlanItemMatch& match)
{
    return UsageError(command, std::string(command.name) + ": " + PlanItemProblem(text, match));
}

int OpenPlanItem(const CliCommand& command, const std::string& path, const std::string& text, bool force,
                 PlanDocument& doc, std::int32_t& id)
{
    if (!OpenPlanToChange(path, doc, force))
        return kExitFileError;
    const PlanItemMatch match = FindPlanItem(doc, text);
    // No match and several matches both end as a usage error with exit status 2.
    if (match.ids.size() != 1)
        return PlanItemError(command, text, match);
    id = match.ids.front();
    // The value -1 means carry on. id is written only on this path.
    return -1;
}

bool ParseQuantity(const std::string& text, std::uint32_t& quantity)
{
    // The length test comes before the loop, so value stays far below the uint64 limit: ten digits
    // are at most 9999999999.
    if (text.empty() || text.size() > 10)
        return false;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Zero is rejected, and so is "4294967296", which passes the length test but is one more than
    // the uint32 maximum.
    if (value == 0 || value > 4294967295u)
        return false;
    quantity = static_cast<std::uint32_t>(value);
    return true;
}

}  // namespace provisio
