// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlanItem.h"

#include <algorithm>

#include "cli/CliSupport.h"
#include "document/PlanDocument.h"
#include "model/NameFolding.h"

namespace provisio {

namespace {

// The foodstuffs a text names, by path ("Aisle/Item") and by name alone.
struct NameHits {
    std::vector<std::int32_t> byPath;
    std::vector<std::int32_t> byName;

    // A full "Aisle/Item" wins over a name that happens to hold a slash.
    std::vector<std::int32_t> Ids() const { return byPath.size() == 1 || byName.empty() ? byPath : byName; }
};

std::string AisleName(const Aisle& aisle)
{
    return aisle.m_id == 0 ? std::string() : aisle.m_name;
}

}  // namespace

std::string PlanItemPath(const PlanDocument& doc, std::int32_t id)
{
    const Aisle* pAisle = doc.GetMarket().FindAisleOfFoodstuff(id);
    const Foodstuff* pFood = doc.GetMarket().FindFoodstuff(id);
    if (pAisle == nullptr || pFood == nullptr)
        return std::string();
    return AisleName(*pAisle) + "/" + pFood->m_name;
}

PlanItemMatch FindPlanItem(const PlanDocument& doc, const std::string& text)
{
    NameHits exact;
    NameHits folded;
    const std::string foldedText = FoldName(text);
    // The aisle and item parts of an "Aisle/Item" text, each folded on its own, so
    // that blanks around the slash do not matter either.
    const std::size_t slash = text.find('/');
    const bool hasSlash = slash != std::string::npos;
    const std::string foldedAisle = hasSlash ? FoldName(text.substr(0, slash)) : std::string();
    const std::string foldedItem = hasSlash ? FoldName(text.substr(slash + 1)) : foldedText;
    std::vector<std::string> similar;
    for (const auto& pAisle : doc.GetMarket().Aisles()) {
        const std::string aisleName = AisleName(*pAisle);
        const std::string foldedAisleName = FoldName(aisleName);
        for (const auto& pFood : pAisle->Foodstuffs()) {
            const std::string path = aisleName + "/" + pFood->m_name;
            const std::string foldedName = FoldName(pFood->m_name);
            if (pFood->m_name == text)
                exact.byName.push_back(pFood->m_id);
            if (path == text)
                exact.byPath.push_back(pFood->m_id);
            if (foldedName == foldedText)
                folded.byName.push_back(pFood->m_id);
            if (hasSlash && foldedAisleName == foldedAisle && foldedName == foldedItem)
                folded.byPath.push_back(pFood->m_id);
            if (!foldedItem.empty() && foldedName.find(foldedItem) != std::string::npos)
                similar.push_back(path);
        }
    }
    PlanItemMatch match;
    match.ids = exact.Ids();
    if (match.ids.empty())
        match.ids = folded.Ids();
    if (match.ids.size() > 1)
        for (const std::int32_t id : match.ids)
            match.candidates.push_back(PlanItemPath(doc, id));
    else if (match.ids.empty())
        match.candidates = std::move(similar);
    std::sort(match.candidates.begin(), match.candidates.end());
    return match;
}

std::string PlanItemProblem(const std::string& text, const PlanItemMatch& match, const std::string& indent)
{
    std::string message;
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

int OpenPlanItem(const CliCommand& command, const std::string& path, const std::string& text, PlanDocument& doc,
                 std::int32_t& id)
{
    if (!OpenPlan(path, doc))
        return kExitFileError;
    const PlanItemMatch match = FindPlanItem(doc, text);
    if (match.ids.size() != 1)
        return PlanItemError(command, text, match);
    id = match.ids.front();
    return -1;
}

bool ParseQuantity(const std::string& text, std::uint32_t& quantity)
{
    if (text.empty() || text.size() > 10)
        return false;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value == 0 || value > 4294967295u)
        return false;
    quantity = static_cast<std::uint32_t>(value);
    return true;
}

}  // namespace provisio
