// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlanItem.h"

#include <algorithm>
#include <cctype>

#include "cli/CliSupport.h"
#include "document/PlanDocument.h"

namespace provisio {

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string PlanItemPath(const PlanDocument& doc, std::int32_t id)
{
    const Aisle* pAisle = doc.GetMarket().FindAisleOfFoodstuff(id);
    const Foodstuff* pFood = doc.GetMarket().FindFoodstuff(id);
    if (pAisle == nullptr || pFood == nullptr)
        return std::string();
    return (pAisle->m_id == 0 ? std::string() : pAisle->m_name) + "/" + pFood->m_name;
}

PlanItemMatch FindPlanItem(const PlanDocument& doc, const std::string& text)
{
    PlanItemMatch match;
    std::vector<std::int32_t> byName;
    std::vector<std::int32_t> byPath;
    const std::string lowered = Lower(text);
    const std::size_t slash = text.find('/');
    const std::string lowerItem = slash == std::string::npos ? lowered : Lower(text.substr(slash + 1));
    std::vector<std::string> similar;
    for (const auto& pAisle : doc.GetMarket().Aisles()) {
        for (const auto& pFood : pAisle->Foodstuffs()) {
            const std::string path = (pAisle->m_id == 0 ? std::string() : pAisle->m_name) + "/" + pFood->m_name;
            if (pFood->m_name == text)
                byName.push_back(pFood->m_id);
            if (path == text)
                byPath.push_back(pFood->m_id);
            if (!lowerItem.empty() && Lower(pFood->m_name).find(lowerItem) != std::string::npos)
                similar.push_back(path);
        }
    }
    // A full "Aisle/Item" wins over a name that happens to hold a slash.
    match.ids = byPath.size() == 1 ? byPath : byName;
    if (match.ids.size() > 1)
        for (const std::int32_t id : match.ids)
            match.candidates.push_back(PlanItemPath(doc, id));
    else if (match.ids.empty())
        match.candidates = std::move(similar);
    std::sort(match.candidates.begin(), match.candidates.end());
    return match;
}

int PlanItemError(const CliCommand& command, const std::string& text, const PlanItemMatch& match)
{
    std::string message = std::string(command.name) + ": ";
    if (match.ids.size() > 1)
        message += "'" + text + "' names " + std::to_string(match.ids.size()) + " foodstuffs; name one as Aisle/Item:";
    else if (!match.candidates.empty())
        message += "no foodstuff is named '" + text + "'; did you mean:";
    else
        message += "no foodstuff is named '" + text + "'";
    for (const std::string& candidate : match.candidates)
        message += "\n  " + candidate;
    return UsageError(command, message);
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
