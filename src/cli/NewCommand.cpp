// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli new: a plan as File > New makes it, without the Setup dialog.

#include <filesystem>

#include "cli/CliSupport.h"
#include "document/CatalogFile.h"
#include "document/PlanDocument.h"
#include "model/Market.h"

namespace provisio {

namespace {

int RunNew(const CliCommand& self, const std::vector<std::string>& args)
{
    CliArgs cli;
    // Only --catalog takes a value; the single positional argument is the output path.
    if (const int status = ParseCommandLine(self, args, {{"--catalog", true}}, 1, cli); status >= 0)
        return status;
    const std::string& out = cli.Positionals()[0];

    std::string catalogPath;
    if (const std::string* named = cli.Value("--catalog")) {
        catalogPath = *named;
    } else {
        // The first candidate that is a regular file is used. The error_code overload does not
        // throw, so a path that cannot be checked counts as not found.
        const auto candidates = CatalogCandidates();
        for (const auto& candidate : candidates) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) {
                catalogPath = candidate;
                break;
            }
        }
        // When no candidate exists, the error names every place that was looked in, separated by
        // commas.
        if (catalogPath.empty()) {
            std::string where;
            for (const auto& candidate : candidates)
                where += (where.empty() ? "" : ", ") + candidate;
            return FileError(std::string(CatalogFile::kTemplateFileName) + ": not found (looked for " + where + ")");
        }
    }

    Market catalog;
    if (!LoadCatalog(catalogPath, catalog))
        return kExitFileError;
    PlanDocument doc;
    // The new plan is built from the loaded catalog and then written to OUT. SavePlan's result is
    // the command's exit status.
    doc.OnNewDocument(catalog);
    return SavePlan(doc, out);
}

const CliCommandRegistrar kRegistrar(
    {"new", "new OUT.pvo [--catalog FILE]",
     "Make a new plan from the catalog (default: supermarket.pvm) and write it to OUT.pvo.", &RunNew});

}  // namespace

}  // namespace provisio
