// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommand.h"

#include <algorithm>

namespace provisio {

namespace {
// A function-local table: registrars in other files may run before this file's
// statics are initialised.
std::vector<CliCommand>& Table()
{
    static std::vector<CliCommand> table;
    return table;
}
}  // namespace

void CliCommandTable::Register(const CliCommand& command)
{
    auto& table = Table();
    auto it = std::find_if(table.begin(), table.end(), [&](const CliCommand& c) { return c.name == command.name; });
    if (it != table.end())
        *it = command;
    else
        table.push_back(command);
}

const CliCommand* CliCommandTable::Find(std::string_view name)
{
    for (const auto& c : Table())
        if (c.name == name)
            return &c;
    return nullptr;
}

std::vector<CliCommand> CliCommandTable::All()
{
    std::vector<CliCommand> all = Table();
    std::sort(all.begin(), all.end(), [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    return all;
}

}  // namespace provisio
