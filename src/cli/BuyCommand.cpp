// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli buy: records a purchase as the Purchase button does, and saves the
// plan in place.

#include "cli/CliSupport.h"
#include "cli/PlanItem.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/ShelfLife.h"

namespace provisio {

namespace {

bool ParseDay(const std::string& text, Date& date)
{
    Date parsed;
    if (!Date::Parse(text, parsed) || !parsed.IsValid())
        return false;
    date = parsed.DatePart();
    return true;
}

int RunBuy(const CliCommand& self, const std::vector<std::string>& args)
{
    CliArgs cli;
    if (const int status = ParseCommandLine(self, args, {{"--date", true}, {"--expires", true}, kForceOption}, 3, cli);
        status >= 0)
        return status;
    const std::string& path = cli.Positionals()[0];
    const std::string& item = cli.Positionals()[1];
    std::uint32_t quantity = 0;
    if (!ParseQuantity(cli.Positionals()[2], quantity))
        return UsageError(self, "buy: the quantity must be a whole number above 0, not '" + cli.Positionals()[2] + "'");
    Date purchased = Clock::Now().DatePart();
    if (const std::string* date = cli.Value("--date"); date && !ParseDay(*date, purchased))
        return UsageError(self, "buy: --date takes a date such as 3/7/2026 or 2026-03-07, not '" + *date + "'");
    Date expires;
    const std::string* expiresText = cli.Value("--expires");
    if (expiresText && !ParseDay(*expiresText, expires))
        return UsageError(self,
                          "buy: --expires takes a date such as 3/7/2026 or 2026-03-07, not '" + *expiresText + "'");

    PlanDocument doc;
    if (!OpenPlanToChange(path, doc, cli.Has("--force")))
        return kExitFileError;
    const PlanItemMatch match = FindPlanItem(doc, item);
    if (match.ids.size() != 1)
        return PlanItemError(self, item, match);
    const std::int32_t id = match.ids.front();
    const std::int32_t months = doc.GetMarket().FindFoodstuff(id)->m_shelfLife;
    if (months == 0) {
        if (expiresText)
            return UsageError(self, "buy: " + PlanItemPath(doc, id) + " does not expire; leave out --expires");
        expires = Date::Null();
    } else if (!expiresText) {
        expires = ExpirationAfter(purchased, months);
    }
    doc.GetEditor().RecordPurchase(nullptr, id, purchased, quantity, expires);
    return SavePlan(doc, path);
}

const CliCommandRegistrar kRegistrar({"buy", "buy PLAN.pvo ITEM QTY [--date DATE] [--expires DATE] [--force]",
                                      "Record a purchase of QTY of ITEM (a foodstuff's name, or Aisle/Item) in "
                                      "PLAN.pvo and save it in place; bought today and expiring after the shelf "
                                      "life unless --date and --expires say otherwise.",
                                      &RunBuy});

}  // namespace

}  // namespace provisio
