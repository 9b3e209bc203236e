// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli resave: open a plan as File > Open does and write it as File > Save does.

#include "cli/CliSupport.h"
#include "document/PlanDocument.h"

namespace provisio {

namespace {

int RunResave(const CliCommand& self, const std::vector<std::string>& args)
{
    CliArgs cli;
    if (const int status = ParseCommandLine(self, args, {}, 2, cli); status >= 0)
        return status;
    PlanDocument doc;
    if (!OpenPlan(cli.Positionals()[0], doc))
        return kExitFileError;
    return SavePlan(doc, cli.Positionals()[1]);
}

const CliCommandRegistrar kRegistrar({"resave", "resave IN.pvo OUT.pvo",
                                      "Open IN.pvo (older versions upgraded) and save it as OUT.pvo.", &RunResave});

}  // namespace

}  // namespace provisio
