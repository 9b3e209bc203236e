// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the foodstuff a provisio-cli command names: by its name, or as
// "Aisle/Item" when the name alone matches several.

#include <cstdint>
#include <string>
#include <vector>

namespace provisio {

class PlanDocument;

struct PlanItemMatch {
    // The foodstuffs the text names; exactly one for a usable match.
    std::vector<std::int32_t> ids;
    // "Aisle/Item" for each foodstuff to offer the user: the matches when there are
    // several, else those whose name contains the text (any case).
    std::vector<std::string> candidates;
};

PlanItemMatch FindPlanItem(const PlanDocument& doc, const std::string& text);

// "Aisle/Item" of a foodstuff; the top level has no aisle name: "/Item".
std::string PlanItemPath(const PlanDocument& doc, std::int32_t id);

// The usage error for a text that names no foodstuff or several, listing the
// candidates; returns the exit status.
struct CliCommand;
int PlanItemError(const CliCommand& command, const std::string& text, const PlanItemMatch& match);

// A quantity as the commands take it: a whole number from 1 to 4294967295, digits only.
bool ParseQuantity(const std::string& text, std::uint32_t& quantity);

}  // namespace provisio
