// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A provisio-cli command and the table of commands. Each command lives in its own
// file and registers itself with a static CliCommandRegistrar, so adding a command
// needs no change anywhere else.

#include <string>
#include <string_view>
#include <vector>

namespace provisio {

// Exit statuses of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;   // a file cannot be read, is not a pantry file or cannot be written
inline constexpr int kExitUsageError = 2;  // bad command line; the usage text follows the message

struct CliCommand {
    std::string_view name;
    // The usage line(s) after "provisio-cli ", e.g. "plan IN.pvo [--show MASK] [--json]".
    std::string_view usage;
    // One line for the general usage text.
    std::string_view summary;
    // Runs the command with the arguments after its name; returns the exit status.
    int (*run)(const CliCommand& self, const std::vector<std::string>& args);
};

class CliCommandTable {
public:
    static void Register(const CliCommand& command);
    // The command of that name, or null.
    static const CliCommand* Find(std::string_view name);
    // Every command, sorted by name.
    static std::vector<CliCommand> All();
};

struct CliCommandRegistrar {
    explicit CliCommandRegistrar(const CliCommand& command) { CliCommandTable::Register(command); }
};

}  // namespace provisio
