// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the foodstuff a provisio-cli command names: by its name, or as
// "Aisle/Item" when the name alone matches several; exactly as written first, then
// as people type names (any case, accents left out, blanks around it).

#include <cstdint>
#include <string>
#include <vector>

namespace provisio {

class PlanDocument;

struct PlanItemMatch {
    // The foodstuffs the text names; exactly one for a usable match.
    std::vector<std::int32_t> ids;
    // "Aisle/Item" for each foodstuff to offer the user: the matches when there are
    // several, else those whose name contains the text (any case and accents).
    std::vector<std::string> candidates;
};

// The foodstuffs text names, for a command that looks up one text
// (FoodstuffNames looks up many).
PlanItemMatch FindPlanItem(const PlanDocument& doc, const std::string& text);

// "Aisle/Item" of a foodstuff; the top level has no aisle name: "/Item".
std::string PlanItemPath(const PlanDocument& doc, std::int32_t id);

// What is wrong with a text that names no foodstuff or several, with the
// candidates on lines of their own, each after indent and two spaces.
std::string PlanItemProblem(const std::string& text, const PlanItemMatch& match, const std::string& indent = {});

// The usage error for a text that names no foodstuff or several, listing the
// candidates; returns the exit status.
struct CliCommand;
int PlanItemError(const CliCommand& command, const std::string& text, const PlanItemMatch& match);

// Opens the plan at path to change it (a damaged plan only with force) and finds
// the one foodstuff text names, as buy and use do. Returns -1 to go on, else the
// exit status after the message: 1 when the plan cannot be opened or is damaged,
// 2 when the text names no foodstuff or several.
int OpenPlanItem(const CliCommand& command, const std::string& path, const std::string& text, bool force,
                 PlanDocument& doc, std::int32_t& id);

// A quantity as the commands take it: a whole number from 1 to 4294967295, digits only.
bool ParseQuantity(const std::string& text, std::uint32_t& quantity);

}  // namespace provisio
