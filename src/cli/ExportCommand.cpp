// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli export: a report's tab-delimited export, the same bytes the report
// window's File > Export writes, for the report as it opens or in a given order.

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/CliSupport.h"
#include "cli/PurchaseEntry.h"
#include "document/PlanDocument.h"
#include "model/Money.h"
#include "reports/ExportReport.h"
#include "reports/ForecastRows.h"
#include "reports/HistoryRows.h"
#include "reports/ReportRows.h"
#include "reports/ReportSortKeys.h"
#include "reports/RotationRows.h"
#include "reports/ShoppingListRows.h"
#include "reports/ShoppingTripRows.h"

namespace provisio {

namespace {

// Maps the REPORT argument to a report kind. The usage text and the "no report" message spell
// these names out separately from this table.
struct ReportName {
    std::string_view name;
    ReportWindowKind kind;
};
constexpr ReportName kReports[] = {
    {"summary", ReportWindowKind::Summary},   {"shopping", ReportWindowKind::ShoppingList},
    {"pantry", ReportWindowKind::PantryList}, {"rotation", ReportWindowKind::Rotation},
    {"forecast", ReportWindowKind::Forecast}, {"progress", ReportWindowKind::Progress},
    {"trip", ReportWindowKind::ShoppingTrip}, {"history", ReportWindowKind::History}};

std::optional<ReportWindowKind> FindReport(std::string_view name)
{
    // The match is exact and case-sensitive: "Summary" is not found.
    for (const auto& r : kReports)
        if (r.name == name)
            return r.kind;
    return std::nullopt;
}

// "Vendor,-Cost": key names as the "Sorted: " text spells them, any case, each
// descending with a leading "-". Returns an error text, empty on success.
std::string ParseSortKeys(std::string_view text, const ReportDefinition& def, std::vector<ReportSortKey>& keys)
{
    // Key lookup, with the "any case" matching the comment above describes, is done by
    // ReportSortKeys over the report's own key names.
    const ReportSortKeys names(def.m_keyNames);
    std::string allNames;
    // Builds "A, B, C" from every key name; it is quoted in each error so the user sees what is
    // allowed.
    for (std::string_view n : def.m_keyNames)
        allNames += (allNames.empty() ? "" : ", ") + std::string(n);
    keys.clear();
    std::size_t start = 0;
    // Splits at every comma and trims spaces only, not tabs. "Vendor, -Cost" gives Vendor
    // ascending, then Cost descending. A trailing comma, ",,", or a lone "-" leaves an empty item
    // and is refused.
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::string_view item =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        bool ascending = true;
        if (!item.empty() && item.front() == '-') {
            ascending = false;
            item.remove_prefix(1);
        }
        if (item.empty())
            return "--sort needs key names separated by commas (" + allNames + ")";
        const std::optional<int> key = names.FindKey(item);
        if (!key)
            return "--sort: no key '" + std::string(item) + "' in this report (" + allNames + ")";
        // A key is refused the second time whatever its direction, so "Cost,-Cost" fails.
        for (const auto& k : keys)
            if (k.m_key == *key)
                return "--sort: key '" + std::string(item) + "' given twice";
        keys.push_back({*key, ascending});
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return {};
}

bool ParseIndex(const std::string& text, int count, int& index)
{
    // At most nine digits keeps value*10 within int, since 999,999,999 fits. Leading zeros are
    // allowed ("007" is 7), and any sign is refused.
    if (text.empty() || text.size() > 9)
        return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // The index must be below count. With three Sort menu entries, only 0, 1 and 2 pass, and with
    // none, every index fails. index is unchanged on failure.
    if (value >= count)
        return false;
    index = value;
    return true;
}

int RunExport(const CliCommand& self, const std::vector<std::string>& args)
{
    CliArgs cli;
    const std::vector<CliOptionSpec> optionSpecs = {{"-o", true},     {"--show", true},   {"--sort-menu", true},
                                                    {"--sort", true}, {"--budget", true}, {"--months", true},
                                                    {"--from", true}, {"--to", true},     {"--as-eaten", false}};
    // The two positionals are REPORT and IN.pvo, in that order.
    if (const int status = ParseCommandLine(self, args, optionSpecs, 2, cli); status >= 0)
        return status;
    auto usage = [&self](const std::string& message) { return UsageError(self, "export: " + message); };

    const std::string& reportName = cli.Positionals()[0];
    const std::optional<ReportWindowKind> kind = FindReport(reportName);
    if (!kind)
        return usage("no report '" + reportName +
                     "' (summary, shopping, pantry, rotation, forecast, progress, trip or history)");
    const ReportDefinition& def = ReportRows::DefinitionOf(*kind);

    // Every refusal comes before the plan is read.
    int mask = -1;
    // mask stays -1 when --show is absent, and -1 means the plan's own shown priorities are kept.
    if (const std::string* show = cli.Value("--show"); show && !ParseShownMask(*show, mask))
        return usage("--show takes a mask from 0 to 7, not '" + *show + "'");
    const std::string* sortMenu = cli.Value("--sort-menu");
    const std::string* sort = cli.Value("--sort");
    if (sortMenu && sort)
        return usage("--sort-menu and --sort cannot be combined");
    // A report with no key names has a fixed order, so both sort options are refused for it.
    if ((sortMenu || sort) && def.m_keyNames.empty())
        return usage(std::string(sortMenu ? "--sort-menu" : "--sort") + " does not apply to the " + reportName +
                     " report, whose order is fixed");
    int menuIndex = -1;
    if (sortMenu && !ParseIndex(*sortMenu, static_cast<int>(def.m_sortMenu.size()), menuIndex))
        return usage("--sort-menu takes a Sort menu index from 0 to " + std::to_string(def.m_sortMenu.size() - 1) +
                     " for the " + reportName + " report, not '" + *sortMenu + "'");
    // Only the ShoppingTrip kind is singled out here; its order can be chosen by --sort-menu
    // alone.
    if (sort && *kind == ReportWindowKind::ShoppingTrip)
        return usage("--sort does not apply to the trip report; --sort-menu chooses its order");
    std::vector<ReportSortKey> keys;
    if (sort) {
        if (const std::string error = ParseSortKeys(*sort, def, keys); !error.empty())
            return usage(error);
    }
    const std::string* budget = cli.Value("--budget");
    if (budget && *kind != ReportWindowKind::ShoppingList && *kind != ReportWindowKind::ShoppingTrip)
        return usage("--budget applies to the shopping and trip reports only");
    // Only the text's form is checked here. The amount itself is applied by EnterAmount after the
    // plan is open.
    if (budget && !Money::IsAmountText(*budget))
        return usage("--budget takes an amount in dollars such as 100 or 42.50, not '" + *budget + "'");
    const std::string* months = cli.Value("--months");
    if (months && *kind != ReportWindowKind::Rotation)
        return usage("--months applies to the rotation report only");
    // The default of 1 is never used on its own, since SetMonths is called only when --months was
    // given.
    std::uint32_t monthCount = 1;
    if (months && !RotationRows::ParseMonths(*months, monthCount))
        return usage("--months takes a whole number of months, not '" + *months + "'");

    Date from;
    Date to;
    // Both date options go through the same two checks. A Date left unset stays invalid, which
    // decides at the filter step below whether a filter is set at all.
    for (const auto& [option, day] : {std::pair{"--from", &from}, std::pair{"--to", &to}}) {
        const std::string* text = cli.Value(option);
        if (text && *kind != ReportWindowKind::History)
            return usage(std::string(option) + " applies to the history report only");
        if (text && !ParseDay(*text, *day))
            return usage(DayProblem(option, *text));
    }
    if (cli.Has("--as-eaten") && *kind != ReportWindowKind::Forecast)
        return usage("--as-eaten applies to the forecast report only");

    PlanDocument doc;
    // OpenPlan is used rather than OpenPlanToChange because export never writes the plan: a
    // damaged file only earns a warning.
    if (!OpenPlan(cli.Positionals()[1], doc))
        return kExitFileError;
    // Applied before the rows are created, so the report is built with the chosen priorities.
    if (mask >= 0)
        doc.SetShownPriorities(mask);

    std::unique_ptr<ReportRows> rows = ReportRows::Create(*kind, doc);
    // Each cast below is reached only for the kind whose option passed the checks above. The else
    // branch can only be ShoppingList, because --budget was allowed for two kinds only.
    if (budget && *kind == ReportWindowKind::ShoppingTrip) {
        static_cast<ShoppingTripRows&>(*rows).EnterAmount(*budget);
    } else if (budget) {
        auto& shopping = static_cast<ShoppingListRows&>(*rows);
        // Show-all is turned off before the amount is entered, so the listing is of what the
        // budget buys.
        shopping.SetShowAll(false);
        shopping.EnterAmount(*budget);
    }
    if (months)
        static_cast<RotationRows&>(*rows).SetMonths(monthCount);
    if (from.IsValid() || to.IsValid())
        static_cast<HistoryRows&>(*rows).SetFilter(std::string(), from, to);
    if (cli.Has("--as-eaten"))
        static_cast<ForecastRows&>(*rows).SetAsEaten(true);
    // At most one of these runs, since --sort-menu with --sort was refused earlier.
    if (sortMenu)
        rows->SortBy(menuIndex);
    if (sort)
        rows->AssignSortKeys(keys);

    if (const std::string* out = cli.Value("-o")) {
        std::string reason;
        if (!ExportReport::WriteFile(*rows, *out, reason))
            return FileError(reason);
        return kExitOk;
    }
    const std::string bytes = ExportReport::ToBytes(*rows);
    // write sends the exact bytes with no stream formatting. The flush, followed by the state
    // check, catches an output that cannot be written, such as a closed pipe.
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
    if (!std::cout)
        return FileError("standard output: cannot be written");
    return kExitOk;
}

// A namespace-scope object, so the command enters the table during static initialisation, before
// main runs.
const CliCommandRegistrar kRegistrar(
    {"export",
     "export REPORT IN.pvo [-o OUT.txt] [--show MASK] [--sort-menu N | --sort KEYS] [--budget DOLLARS] [--months N] "
     "[--from DATE] [--to DATE] [--as-eaten]",
     "Write the tab-delimited export of REPORT (summary, shopping, pantry, rotation, forecast, progress, trip or "
     "history) to "
     "OUT.txt or standard output. --sort-menu N is the report's Sort menu command N (from 0); --sort takes key names "
     "such as "
     "Vendor,-Cost (- for descending); --budget (shopping, trip) lists what that amount buys; --months (rotation) sets "
     "the coming months; --from and --to (history) bound the days shown; --as-eaten (forecast) takes each daily use "
     "from what the history says was eaten in the last 91 days.",
     &RunExport});

}  // namespace

}  // namespace provisio
