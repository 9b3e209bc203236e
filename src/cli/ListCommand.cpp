// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli list: the plan's foodstuffs, one to a line: a table for a person,
// JSON lines for a program, or the names ITEM takes for the shell's completion.

#include <algorithm>
#include <iostream>
#include <sstream>

#include "cli/CliSupport.h"
#include "cli/JsonText.h"
#include "cli/PlanItem.h"
#include "document/PlanDocument.h"
#include "model/NameFolding.h"

namespace provisio {

namespace {

// Only the table uses this label for the top level (aisle id 0); --names and --json give that
// aisle an empty name.
constexpr std::string_view kNoAisle = "(no aisle)";

// The aisles NAME means: the one so named, else those whose name folds the same
// (any case, accents left out, blanks around it).
std::vector<const Aisle*> FindAisles(const PlanDocument& doc, const std::string& name)
{
    // Exact matches win: if any aisle's name equals NAME byte for byte, folded matches are
    // dropped. So "Dairy" picks that aisle even when another aisle folds to the same text.
    std::vector<const Aisle*> exact;
    std::vector<const Aisle*> folded;
    const std::string foldedName = FoldName(name);
    for (const auto& aisle : doc.GetMarket().Aisles()) {
        // Id 0 is the top level, which has no name of its own, so it can never be picked with
        // --aisle.
        if (aisle->m_id == 0)
            continue;
        if (aisle->m_name == name)
            exact.push_back(aisle.get());
        if (FoldName(aisle->m_name) == foldedName)
            folded.push_back(aisle.get());
    }
    return exact.empty() ? folded : exact;
}

int AisleError(const CliCommand& self, const PlanDocument& doc, const std::string& name,
               const std::vector<const Aisle*>& found)
{
    std::string message = "list: ";
    std::vector<std::string> offered;
    // For several matches, each is listed with its id so that aisles whose names fold alike can be
    // told apart. For no match, every named aisle is offered, sorted.
    if (found.size() > 1) {
        message += "'" + name + "' names " + std::to_string(found.size()) + " aisles:";
        for (const Aisle* aisle : found)
            offered.push_back(aisle->m_name + " (id " + std::to_string(aisle->m_id) + ")");
    } else {
        message += "no aisle is named '" + name + "'; the aisles are:";
        for (const auto& aisle : doc.GetMarket().Aisles())
            if (aisle->m_id != 0)
                offered.push_back(aisle->m_name);
        std::sort(offered.begin(), offered.end());
    }
    for (const std::string& line : offered)
        message += "\n  " + line;
    return UsageError(self, message);
}

// Characters, not bytes, so that accented names line up.
std::size_t Utf8Width(std::string_view text)
{
    // This counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "Café" is 5 bytes
    // but counts as 4.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void WriteTable(const std::vector<std::vector<std::string>>& rows, std::ostream& out)
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            // widths grows to the longest row seen so far. New entries start at zero, so rows of
            // different lengths are handled.
            widths.resize(std::max(widths.size(), row.size()));
            widths[c] = std::max(widths[c], Utf8Width(row[c]));
        }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size())
                line += std::string(widths[c] - Utf8Width(row[c]) + 2, ' ');
        }
        // An empty last cell (no vendor) leaves no blanks at the end of the line.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << "\n";
    }
}

int RunList(const CliCommand& self, const std::vector<std::string>& args)
{
    CliArgs cli;
    // A non-negative result is an exit status to return at once (an error or a finished request);
    // a negative one means carry on.
    if (const int status = ParseCommandLine(
            self, args,
            {{"--aisle", true}, {"--lacking", false}, {"--show", true}, {"--json", false}, {"--names", false}}, 1, cli);
        status >= 0)
        return status;
    if (cli.Has("--json") && cli.Has("--names"))
        return UsageError(self, "list: --json and --names cannot be combined");
    // The value -1 stands for no --show, which keeps the shown priorities the plan was saved with.
    int mask = -1;
    if (const std::string* show = cli.Value("--show"); show && !ParseShownMask(*show, mask))
        return UsageError(self, "list: --show takes a mask from 0 to 7, not '" + *show + "'");

    PlanDocument doc;
    if (!OpenPlan(cli.Positionals()[0], doc))
        return kExitFileError;
    // The mask is set before any figures are read, so --lacking and the "shown" member reflect the
    // mask given on the command line.
    if (mask >= 0)
        doc.SetShownPriorities(mask);
    std::vector<const Aisle*> aisles;
    if (const std::string* name = cli.Value("--aisle")) {
        aisles = FindAisles(doc, *name);
        // Both no match and more than one match end with a usage error.
        if (aisles.size() != 1)
            return AisleError(self, doc, *name, aisles);
    } else {
        // Without --aisle, every aisle is walked, the top level included.
        for (const auto& aisle : doc.GetMarket().Aisles())
            aisles.push_back(aisle.get());
    }

    // All output is built in memory first and written in one go, so a write failure can be
    // detected once, at the end.
    std::ostringstream text;
    std::vector<std::vector<std::string>> table = {{"Aisle", "Item", "Unit", "Have/Required", "Vendor"}};
    for (const Aisle* aisle : aisles) {
        // The top level gets an empty name, so a --names line for it reads "/Item", the form
        // PlanItemPath gives.
        const std::string aisleName = aisle->m_id == 0 ? std::string() : aisle->m_name;
        for (const auto& food : aisle->Foodstuffs()) {
            const FoodstuffFigures fig = doc.GetFoodstuffFigures(food->m_id);
            // What the Shopping List lists: shown foodstuffs that lack something.
            if (cli.Has("--lacking") && !(fig.m_shown && fig.m_lacking > 0))
                continue;
            if (cli.Has("--names")) {
                text << aisleName << "/" << food->m_name << "\n";
            } else if (cli.Has("--json")) {
                text << "{\"id\": " << food->m_id << ", \"name\": " << JsonString(food->m_name)
                     << ", \"aisle_id\": " << aisle->m_id << ", \"aisle\": " << JsonString(aisleName)
                     << ", \"unit\": " << JsonString(food->m_unit) << ", \"have\": " << fig.m_have
                     << ", \"required\": " << fig.m_required << ", \"lacking\": " << fig.m_lacking
                     << ", \"vendor\": " << JsonString(food->m_vendor)
                     << ", \"shown\": " << (fig.m_shown ? "true" : "false") << "}\n";
            } else {
                table.push_back({aisle->m_id == 0 ? std::string(kNoAisle) : aisleName, food->m_name, food->m_unit,
                                 std::to_string(fig.m_have) + "/" + std::to_string(fig.m_required), food->m_vendor});
            }
        }
    }
    // The header row is always present, so a selection with no foodstuffs still prints the header
    // line.
    if (!cli.Has("--names") && !cli.Has("--json"))
        WriteTable(table, text);
    std::cout << text.str() << std::flush;
    // A failed write to standard output, for example to a closed pipe, is reported as a file error
    // instead of returning success.
    if (!std::cout)
        return FileError("standard output: cannot be written");
    return kExitOk;
}

// The command is registered while static objects are initialised, before main runs.
const CliCommandRegistrar kRegistrar(
    {"list", "list PLAN.pvo [--aisle AISLE] [--lacking] [--show MASK] [--json | --names]",
     "Print the foodstuffs (aisle, name, unit, have/required, vendor) as a table, or one JSON object a line "
     "(--json), or one Aisle/Item a line (--names); --aisle keeps one aisle, --lacking what the Shopping List "
     "lists.",
     &RunList});

}  // namespace

}  // namespace provisio
