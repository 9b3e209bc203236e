// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli trip: what to buy on this trip within its budget, as readable text,
// or recorded as bought (every listed row one purchase, as the window's Record
// Purchases with every row ticked) and saved in place.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "cli/PlanItem.h"
#include "cli/PurchaseEntry.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/Money.h"
#include "reports/ReportCells.h"
#include "reports/ShoppingTripRows.h"

namespace provisio {

namespace {

// One listed row: "  3 can  Canned/Beans  $4.50  (total $9.00)".
void PrintRow(std::ostream& out, const PlanDocument& doc, const ShoppingTripRows& rows, std::size_t row)
{
    using K = ShoppingTripRows::Key;
    out << "  " << rows.GetCell(row, K::Quantity) << " " << rows.GetCell(row, K::Unit) << "  "
        << PlanItemPath(doc, rows.GetRowId(row)) << "  " << rows.GetCell(row, K::Cost) << "  (total "
        << rows.GetCell(row, K::Total) << ")\n";
}

int RunTrip(const CliCommand& self, const std::vector<std::string>& args)
{
    CliArgs cli;
    if (const int status = ParseCommandLine(
            self, args, {{"--budget", true}, {"--record", false}, {"--date", true}, kForceOption}, 1, cli);
        status >= 0)
        return status;
    auto usage = [&self](const std::string& message) { return UsageError(self, "trip: " + message); };
    const std::string* budget = cli.Value("--budget");
    if (budget && !Money::IsAmountText(*budget))
        return usage("--budget takes an amount in dollars such as 100 or 42.50, not '" + *budget + "'");
    const bool record = cli.Has("--record");
    const std::string* dateText = cli.Value("--date");
    if (dateText && !record)
        return usage("--date applies to --record only");
    if (cli.Has("--force") && !record)
        return usage("--force applies to --record only");
    Date purchased = Clock::Now().DatePart();
    if (dateText && !ParseDay(*dateText, purchased))
        return usage(DayProblem("--date", *dateText));

    const std::string& path = cli.Positionals()[0];
    PlanDocument doc;
    // Recording writes the plan back in place, which a damaged plan only allows with --force.
    if (!(record ? OpenPlanToChange(path, doc, cli.Has("--force")) : OpenPlan(path, doc)))
        return kExitFileError;
    ShoppingTripRows rows(doc);
    if (budget)
        rows.EnterAmount(*budget);

    if (!record) {
        std::cout << "Shopping trip with " << ReportDollarText(rows.GetBudget()) << ":\n";
        for (std::size_t row = 0; row < rows.GetRowCount(); ++row)
            PrintRow(std::cout, doc, rows, row);
        std::cout << rows.GetSummaryText() << "\n";
        return kExitOk;
    }
    const std::vector<PlanEditor::NewPurchase> purchases = rows.GetPurchases(purchased, true);
    if (purchases.empty()) {
        std::cout << "Nothing to record: the trip lists nothing.\n";
        return kExitOk;
    }
    // What is printed is the trip as it stood before it was recorded.
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < rows.GetRowCount(); ++row) {
        std::ostringstream line;
        PrintRow(line, doc, rows, row);
        lines.push_back(line.str());
    }
    const std::string summary = rows.GetSummaryText();
    doc.GetEditor().RecordPurchases(nullptr, purchases, "Shopping Trip");
    if (const int status = SavePlan(doc, path); status != kExitOk)
        return status;
    std::cout << "Recorded " << purchases.size() << " purchases on " << purchased.Format() << ":\n";
    for (const std::string& line : lines)
        std::cout << line;
    std::cout << summary << "\n";
    return kExitOk;
}

const CliCommandRegistrar kRegistrar(
    {"trip", "trip PLAN.pvo [--budget DOLLARS] [--record] [--date DATE] [--force]",
     "Show what to buy on this trip within the plan's budget per purchase interval (or --budget), most important "
     "and least complete first; --record records every listed row as bought (today, or --date) and saves "
     "PLAN.pvo in place.",
     &RunTrip});

}  // namespace

}  // namespace provisio
