// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli buy: records a purchase as the Purchase button does, and saves the
// plan in place.

#include <iostream>
#include <optional>

#include "cli/CliSupport.h"
#include "cli/JsonText.h"
#include "cli/PlanItem.h"
#include "cli/PurchaseEntry.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/Purchase.h"

namespace provisio {

namespace {

// Every argument is checked before the plan is opened, so bad input never touches the file. A
// helper's status of 0 or above ends the command with that status; a negative one means carry on.
int RunBuy(const CliCommand& self, const std::vector<std::string>& args)
{
    CliArgs cli;
    if (const int status = ParseCommandLine(
            self, args, {{"--date", true}, {"--expires", true}, {"--price", true}, {"--json", false}, kForceOption}, 3,
            cli);
        status >= 0)
        return status;
    const std::string& path = cli.Positionals()[0];
    const std::string& item = cli.Positionals()[1];
    std::uint32_t quantity = 0;
    if (!ParseQuantity(cli.Positionals()[2], quantity))
        return UsageError(self, "buy: the quantity must be a whole number above 0, not '" + cli.Positionals()[2] + "'");
    // Defaults to today's date unless --date replaces it.
    Date purchased = Clock::Now().DatePart();
    if (const std::string* date = cli.Value("--date"); date && !ParseDay(*date, purchased))
        return UsageError(self, "buy: " + DayProblem("--date", *date));
    // given is only meaningful with --expires. Passing nullptr otherwise lets PurchaseExpiration
    // derive the date itself.
    Date given;
    const std::string* expiresText = cli.Value("--expires");
    if (expiresText && !ParseDay(*expiresText, given))
        return UsageError(self, "buy: " + DayProblem("--expires", *expiresText));

    // Stays empty when --price is absent, so no price is recorded.
    std::optional<std::uint32_t> price;
    if (const std::string* priceText = cli.Value("--price")) {
        std::uint32_t cents = 0;
        if (!ParsePrice(*priceText, cents))
            return UsageError(self, "buy: " + PriceProblem("--price", *priceText));
        price = cents;
    }

    PlanDocument doc;
    std::int32_t id = 0;
    // Resolves ITEM to the id that RecordPurchase needs; --force is passed through unchanged.
    if (const int status = OpenPlanItem(self, path, item, cli.Has("--force"), doc, id); status >= 0)
        return status;
    Date expires;
    if (const std::string problem =
            PurchaseExpiration(doc, id, purchased, expiresText ? &given : nullptr, "--expires", expires);
        !problem.empty())
        return UsageError(self, "buy: " + problem);
    doc.GetEditor().RecordPurchase(nullptr, id, purchased, quantity, expires, price);
    // The JSON is printed only after the save succeeds.
    if (const int status = SavePlan(doc, path); status != kExitOk)
        return status;
    if (cli.Has("--json"))
        std::cout << "{\"id\": " << id << ", \"item\": " << JsonString(PlanItemPath(doc, id)) << ", "
                  << JsonPurchaseMembers(Purchase(purchased, quantity, expires, price)) << "}\n";
    return kExitOk;
}

// Registers the command during static initialisation, before main runs.
const CliCommandRegistrar kRegistrar(
    {"buy", "buy PLAN.pvo ITEM QTY [--date DATE] [--expires DATE] [--price DOLLARS] [--json] [--force]",
     "Record a purchase of QTY of ITEM (a foodstuff's name, or Aisle/Item) in "
     "PLAN.pvo and save it in place; bought today and expiring after the shelf "
     "life unless --date and --expires say otherwise; --price is what a unit cost.",
     &RunBuy});

}  // namespace

}  // namespace provisio
