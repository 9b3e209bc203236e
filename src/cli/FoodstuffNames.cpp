// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FoodstuffNames.h"

#include <algorithm>

#include "document/PlanDocument.h"
#include "model/NameFolding.h"

namespace provisio {

namespace {

// The entries a text names, by path ("Aisle/Item") and by name alone.
struct NameHits {
    std::vector<std::size_t> byPath;
    std::vector<std::size_t> byName;

    // A full "Aisle/Item" wins over a name that happens to hold a slash.
    const std::vector<std::size_t>& Entries() const { return byPath.size() == 1 || byName.empty() ? byPath : byName; }
};

}  // namespace

FoodstuffNames::FoodstuffNames(const PlanDocument& doc)
{
    m_entries.reserve(static_cast<std::size_t>(doc.GetMarket().GetFoodstuffCount()));
    for (const auto& aisle : doc.GetMarket().Aisles()) {
        const std::string aisleName = aisle->m_id == 0 ? std::string() : aisle->m_name;
        const std::string foldedAisle = FoldName(aisleName);
        for (const auto& food : aisle->Foodstuffs())
            m_entries.push_back(
                {food->m_id, food->m_name, aisleName + "/" + food->m_name, FoldName(food->m_name), foldedAisle});
    }
}

PlanItemMatch FoodstuffNames::Find(const std::string& text) const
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
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        if (entry.name == text)
            exact.byName.push_back(i);
        if (entry.path == text)
            exact.byPath.push_back(i);
        if (entry.foldedName == foldedText)
            folded.byName.push_back(i);
        if (hasSlash && entry.foldedAisle == foldedAisle && entry.foldedName == foldedItem)
            folded.byPath.push_back(i);
    }
    const std::vector<std::size_t>& found = exact.Entries().empty() ? folded.Entries() : exact.Entries();
    PlanItemMatch match;
    for (const std::size_t i : found)
        match.ids.push_back(m_entries[i].id);
    if (found.size() > 1) {
        for (const std::size_t i : found)
            match.candidates.push_back(m_entries[i].path);
    } else if (found.empty() && !foldedItem.empty()) {
        for (const Entry& entry : m_entries)
            if (entry.foldedName.find(foldedItem) != std::string::npos)
                match.candidates.push_back(entry.path);
    }
    std::sort(match.candidates.begin(), match.candidates.end());
    return match;
}

}  // namespace provisio
