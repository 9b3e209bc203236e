// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli: the plan, its figures and its exports for scripts and headless
// machines, built on the same core as the desktop program.

#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CliSupport.h"
#include "process/ProcessHeap.h"

using namespace provisio;

int main(int argc, char** argv)
{
    PrepareProcessHeap();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << "provisio-cli: no command given\n";
        PrintGeneralUsage(std::cerr);
        return kExitUsageError;
    }
    const std::string name = args.front();
    if (name == "--help" || name == "-h" || name == "help") {
        PrintGeneralUsage(std::cout);
        return kExitOk;
    }
    const CliCommand* command = CliCommandTable::Find(name);
    if (command == nullptr) {
        std::cerr << "provisio-cli: unknown command " << name << "\n";
        PrintGeneralUsage(std::cerr);
        return kExitUsageError;
    }
    args.erase(args.begin());
    return command->run(*command, args);
}
