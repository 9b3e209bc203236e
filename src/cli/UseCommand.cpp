// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli use: records usage as Record Usage does (earliest-expiring
// purchases first), and saves the plan in place.

#include <iostream>

#include "cli/CliSupport.h"
#include "cli/JsonText.h"
#include "cli/PlanItem.h"
#include "document/PlanDocument.h"

namespace provisio {

namespace {

int RunUse(const CliCommand& self, const std::vector<std::string>& args)
{
    CliArgs cli;
    // Three positionals are required: the plan, the item and the quantity.
    if (const int status =
            ParseCommandLine(self, args, {{"--json", false}, {"--spoiled", false}, kForceOption}, 3, cli);
        status >= 0)
        return status;
    const std::string& path = cli.Positionals()[0];
    const std::string& item = cli.Positionals()[1];
    std::uint32_t quantity = 0;
    if (!ParseQuantity(cli.Positionals()[2], quantity))
        return UsageError(self, "use: the quantity must be a whole number above 0, not '" + cli.Positionals()[2] + "'");

    PlanDocument doc;
    std::int32_t id = 0;
    // As with ParseCommandLine, a status of 0 or more means stop with it; otherwise doc is open
    // and id names the foodstuff.
    if (const int status = OpenPlanItem(self, path, item, cli.Has("--force"), doc, id); status >= 0)
        return status;
    const bool spoiled = cli.Has("--spoiled");
    // Both return how much of quantity could not be taken from storage: asking for 5 with 3 stored
    // leaves 2, so 3 are recorded.
    const std::uint32_t left = spoiled ? doc.GetEditor().RecordSpoiled(nullptr, id, quantity)
                                       : doc.GetEditor().RecordUsage(nullptr, id, quantity);
    // Nothing was taken, so the plan is not saved, yet the command still ends with kExitOk.
    if (left == quantity) {
        // Nothing stored, nothing to change: the file stays as it was.
        std::cerr << "provisio-cli: use: none of " << PlanItemPath(doc, id) << " is stored\n";
    } else {
        if (left != 0)
            // Worded as Record Usage asks it in the window.
            std::cerr << "provisio-cli: use: only " << quantity - left << " of " << PlanItemPath(doc, id)
                      << " is stored; all that is stored is " << (spoiled ? "thrown away" : "used") << "\n";
        // A partial recording is saved, after the warning above.
        if (const int status = SavePlan(doc, path); status != kExitOk)
            return status;
    }
    // have is read after recording, so it already reflects what was used; used is 0 when nothing
    // was stored.
    if (cli.Has("--json"))
        std::cout << "{\"id\": " << id << ", \"item\": " << JsonString(PlanItemPath(doc, id))
                  << ", \"quantity\": " << quantity << ", \"used\": " << quantity - left
                  << ", \"have\": " << doc.GetFoodstuffFigures(id).m_have << "}\n";
    return kExitOk;
}

const CliCommandRegistrar kRegistrar(
    {"use", "use PLAN.pvo ITEM QTY [--spoiled] [--json] [--force]",
     "Record that QTY of ITEM (a foodstuff's name, or Aisle/Item) was used, "
     "earliest-expiring purchases first, and save PLAN.pvo in place; --spoiled records it as thrown away.",
     &RunUse});

}  // namespace

}  // namespace provisio
