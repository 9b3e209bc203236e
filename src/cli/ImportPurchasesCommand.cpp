// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli import-purchases: records every line of a receipt as one edit and
// saves the plan once, or, when any line is wrong, records nothing and says what
// is wrong with each.

#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "cli/CliSupport.h"
#include "cli/FoodstuffNames.h"
#include "cli/JsonText.h"
#include "cli/PlanItem.h"
#include "cli/PurchaseEntry.h"
#include "cli/Receipt.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/Money.h"
#include "model/NameFolding.h"
#include "model/Purchase.h"

namespace provisio {

namespace {

// Far more than any receipt; a larger file is a wrong argument, not a receipt.
constexpr std::size_t kMaxReceiptBytes = 16u << 20;

// Reads the whole file (a pipe too: it is read once). Prints the error and returns
// false when it cannot be read.
bool ReadReceiptText(const std::string& path, std::string& text)
{
    struct stat st {};
    std::string problem;
    // Each later step runs only while problem is still empty, so the first fault found is the one
    // reported.
    if (::stat(path.c_str(), &st) != 0)
        problem = std::string("cannot be read: ") + std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        problem = "is a directory";
    std::ifstream in;
    if (problem.empty()) {
        in.open(path, std::ios::binary);
        if (!in)
            problem = "cannot be read";
    }
    std::string bytes;
    char buffer[1 << 16];
    // A failed read of the last partial block still leaves gcount above 0, so those bytes are
    // appended before the loop ends.
    while (problem.empty() && (in.read(buffer, sizeof buffer) || in.gcount() > 0)) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // 16u << 20 is 16,777,216 bytes. Reading stops on the first block that goes past it,
        // without reading the rest.
        if (bytes.size() > kMaxReceiptBytes)
            problem = "is too large for a receipt";
    }
    // bad() separates a real read error from the normal end of file, which sets only eof and fail.
    if (problem.empty() && in.bad())
        problem = "cannot be read";
    if (!problem.empty()) {
        FileError(path + ": " + problem);
        return false;
    }
    // text is assigned only on success, so a caller's string is untouched after an error.
    text = std::move(bytes);
    return true;
}

// Keeps the receipt line number with the resolved foodstuff id, so both the JSON and the dry-run
// text can name the line.
struct ReceiptPurchase {
    std::int32_t line = 0;
    std::int32_t id = 0;
    Purchase purchase;
};

// The purchase a receipt line records, or what is wrong with it (every fault of
// the line, so that one run lists them all).
std::vector<std::string> ReadLine(const PlanDocument& doc, const FoodstuffNames& names, const Receipt::Line& line,
                                  const Date& defaultDay, ReceiptPurchase& out)
{
    using Column = Receipt::Column;
    // A line whose cells do not read (a quote left open, a cell too many) would
    // only add faults that follow from it.
    if (!line.problems.empty())
        return line.problems;
    std::vector<std::string> problems;
    const std::string& itemText = line.Cell(Column::Item);
    const PlanItemMatch match = names.Find(itemText);
    // The item must name exactly one foodstuff. A blank cell says "no item"; otherwise
    // PlanItemProblem describes the match, which may be none or several.
    if (match.ids.size() != 1)
        problems.push_back(TrimBlanks(itemText).empty() ? std::string("no item")
                                                        : PlanItemProblem(itemText, match, "  "));
    const std::string& quantityText = line.Cell(Column::Quantity);
    std::uint32_t quantity = 0;
    // The cell is trimmed before parsing. On failure quantity stays 0, but the line then has a
    // problem and nothing from the receipt is recorded.
    if (!ParseQuantity(std::string(TrimBlanks(quantityText)), quantity))
        problems.push_back("the quantity must be a whole number above 0, not '" + quantityText + "'");
    // A blank date cell keeps the --date day, or today when --date was not given.
    Date purchased = defaultDay;
    const std::string& dateText = line.Cell(Column::Date);
    if (!TrimBlanks(dateText).empty() && !ParseDay(dateText, purchased))
        problems.push_back(DayProblem("the date", dateText));
    Date given;
    const std::string& expiresText = line.Cell(Column::Expires);
    const bool hasExpires = !TrimBlanks(expiresText).empty();
    // True when there is no expires cell. It gates the expiry step below, so an unreadable date is
    // not reported a second time.
    const bool expiresRead = !hasExpires || ParseDay(expiresText, given);
    if (!expiresRead)
        problems.push_back(DayProblem("expires", expiresText));
    // The price paid per unit, when the receipt gives one.
    const std::string& priceText = line.Cell(Column::Price);
    std::optional<std::uint32_t> price;
    // A blank price leaves price empty, so no price paid is recorded, which is not the same as a
    // price of 0.
    if (std::uint32_t cents = 0; !TrimBlanks(priceText).empty()) {
        if (ParsePrice(priceText, cents))
            price = cents;
        else
            problems.push_back(PriceProblem("the price", priceText));
    }
    // Built only when the item is known and any expiry date was read. out.purchase is filled even
    // when PurchaseExpiration reports a problem, but the caller then records nothing.
    if (match.ids.size() == 1 && expiresRead) {
        out.id = match.ids.front();
        Date expires;
        if (const std::string problem =
                PurchaseExpiration(doc, out.id, purchased, hasExpires ? &given : nullptr, "expires", expires);
            !problem.empty())
            problems.push_back(problem);
        out.purchase = Purchase(purchased, quantity, expires, price);
    }
    // Set on every path past the early return for cell faults.
    out.line = line.number;
    return problems;
}

void WriteJson(const PlanDocument& doc, const std::vector<ReceiptPurchase>& purchases, bool dryRun, std::ostream& out)
{
    // The JSON is written by hand. Each element after the first is preceded by ",", and an empty
    // list closes as "[]".
    out << "{\n  \"dry_run\": " << (dryRun ? "true" : "false") << ",\n  \"purchases\": [";
    for (std::size_t i = 0; i < purchases.size(); ++i) {
        const ReceiptPurchase& p = purchases[i];
        out << (i ? ",\n    " : "\n    ") << "{\"line\": " << p.line << ", \"id\": " << p.id
            << ", \"item\": " << JsonString(PlanItemPath(doc, p.id)) << ", " << JsonPurchaseMembers(p.purchase) << "}";
    }
    out << (purchases.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

void WriteDryRun(const PlanDocument& doc, const std::vector<ReceiptPurchase>& purchases, std::ostream& out)
{
    for (const ReceiptPurchase& p : purchases) {
        const Foodstuff* food = doc.GetMarket().FindFoodstuff(p.id);
        // The unit is left empty if the id is not found in the market. An invalid expiry date
        // prints as "never expires".
        out << "line " << p.line << ": " << p.purchase.m_quantity << " " << (food ? food->m_unit : std::string())
            << " of " << PlanItemPath(doc, p.id) << ", bought " << p.purchase.m_purchased.Format() << ", "
            << (p.purchase.m_expires.IsValid() ? "expires " + p.purchase.m_expires.Format() : "never expires") << "\n";
    }
}

int RunImportPurchases(const CliCommand& self, const std::vector<std::string>& args)
{
    CliArgs cli;
    if (const int status = ParseCommandLine(
            self, args, {{"--date", true}, {"--dry-run", false}, {"--json", false}, kForceOption}, 2, cli);
        status >= 0)
        return status;
    const std::string& path = cli.Positionals()[0];
    const std::string& receiptPath = cli.Positionals()[1];
    // Today by the clock. --date is checked here, before any file is opened, so a bad date is a
    // usage error, exit status 2.
    Date defaultDay = Clock::Now().DatePart();
    if (const std::string* date = cli.Value("--date"); date && !ParseDay(*date, defaultDay))
        return UsageError(self, "import-purchases: " + DayProblem("--date", *date));

    // A dry run writes nothing, so a damaged plan only earns it the warning.
    PlanDocument doc;
    // --force matters only for a real run; a dry run opens with OpenPlan and at most warns.
    const bool opened = cli.Has("--dry-run") ? OpenPlan(path, doc) : OpenPlanToChange(path, doc, cli.Has("--force"));
    if (!opened)
        return kExitFileError;
    std::string text;
    if (!ReadReceiptText(receiptPath, text))
        return kExitFileError;
    Receipt receipt;
    // A receipt that cannot be parsed at all is a usage error, exit status 2, not a file error.
    if (!receipt.Parse(text))
        return UsageError(self, "import-purchases: " + receiptPath + ": " + receipt.Problem());

    // Built once after the plan is open, so every line is matched against the same catalog.
    const FoodstuffNames names(doc);
    std::vector<ReceiptPurchase> purchases;
    std::string faults;
    std::size_t badLines = 0;
    // Every line is read even after a fault, so one run lists all of them. badLines counts lines,
    // not faults: two lines with three faults report "2 lines are wrong".
    for (const Receipt::Line& line : receipt.Lines()) {
        ReceiptPurchase purchase;
        const std::vector<std::string> problems = ReadLine(doc, names, line, defaultDay, purchase);
        for (const std::string& problem : problems)
            faults += "\n  line " + std::to_string(line.number) + ": " + problem;
        badLines += problems.empty() ? 0 : 1;
        purchases.push_back(purchase);
    }
    if (badLines != 0)
        return UsageError(self, "import-purchases: " + receiptPath + ": " + std::to_string(badLines) +
                                    (badLines == 1 ? " line is" : " lines are") +
                                    " wrong; nothing is recorded:" + faults);
    // An empty receipt exits 0 without recording or saving, with only a note on standard error.
    if (purchases.empty()) {
        std::cerr << "provisio-cli: import-purchases: " << receiptPath << " lists no purchases; nothing is recorded\n";
    } else if (!cli.Has("--dry-run")) {
        std::vector<PlanEditor::NewPurchase> batch;
        batch.reserve(purchases.size());
        for (const ReceiptPurchase& p : purchases)
            batch.push_back(
                {p.id, p.purchase.m_purchased, p.purchase.m_quantity, p.purchase.m_expires, p.purchase.m_pricePaid});
        // The whole batch is recorded as one edit named "Import Purchases". The plan is saved only
        // if that succeeds.
        if (!doc.GetEditor().RecordPurchases(nullptr, batch, "Import Purchases"))
            return FileError(path + ": the purchases could not be recorded");
        if (const int status = SavePlan(doc, path); status != kExitOk)
            return status;
    }
    // Output is gathered first and written in one go. A successful run without --json or --dry-run
    // prints nothing to standard output.
    std::ostringstream out;
    if (cli.Has("--json"))
        WriteJson(doc, purchases, cli.Has("--dry-run"), out);
    else if (cli.Has("--dry-run"))
        WriteDryRun(doc, purchases, out);
    std::cout << out.str() << std::flush;
    return kExitOk;
}

// Registers import-purchases in the command table during static initialisation, like every command
// file.
const CliCommandRegistrar kRegistrar(
    {"import-purchases", "import-purchases PLAN.pvo FILE.csv [--date DATE] [--dry-run] [--json] [--force]",
     "Record every purchase of a receipt (comma- or tab-separated, a header naming item and quantity, and "
     "date, expires and price where wanted) as one edit and save PLAN.pvo once; when a line is wrong, record "
     "nothing and list every wrong line. --date is the day of lines without a date; --dry-run only prints.",
     &RunImportPurchases});

}  // namespace

}  // namespace provisio
