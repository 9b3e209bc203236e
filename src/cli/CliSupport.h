// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the provisio-cli commands share: usage and error messages, opening and
// saving plans, the shown-priorities option and finding the catalog template.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliCommand.h"

namespace provisio {

class Market;
class PlanDocument;

// "Usage: provisio-cli <usage>" for one command.
void PrintCommandUsage(const CliCommand& command, std::ostream& out);
// The general usage text with every command.
void PrintGeneralUsage(std::ostream& out);

// "provisio-cli: <message>" and the command's usage on standard error; returns 2.
int UsageError(const CliCommand& command, const std::string& message);
// "provisio-cli: <message>" on standard error; returns 1. The message names the file.
int FileError(const std::string& message);

// Parses the command's arguments. Returns -1 when the command is to go on, else the
// exit status to end with (0 after printing the usage for --help, 2 after a usage
// error, also when the number of positional arguments is not `positionals`).
int ParseCommandLine(const CliCommand& command, const std::vector<std::string>& args,
                     const std::vector<CliOptionSpec>& optionSpecs, std::size_t positionals, CliArgs& out);

// Reads a shown-priorities mask 0..7 written as a plain decimal.
bool ParseShownMask(const std::string& text, int& mask);

// Opens a plan as File > Open does. Prints the error and returns false when it
// cannot be opened; a plan whose file looks cut short opens with a warning.
bool OpenPlan(const std::string& path, PlanDocument& doc);
// The --force option of every command that writes a plan back over its own file.
inline constexpr CliOptionSpec kForceOption{"--force", false};
// Opens a plan that the command will write back over its own file. A file that
// looks cut short is refused (the message printed, false returned, the file left
// as it is) unless force: writing it back would make the loss permanent.
bool OpenPlanToChange(const std::string& path, PlanDocument& doc, bool force);
// Saves a plan as File > Save does; returns the exit status (0 or 1).
int SavePlan(PlanDocument& doc, const std::string& path);

// Where the catalog template is looked for when none is named, in order: the
// working directory, <executable>/../share/provisio, the installed data folder.
std::vector<std::string> CatalogCandidates();
// Loads the catalog from path. Prints the error and returns false when the file
// cannot be read.
bool LoadCatalog(const std::string& path, Market& market);

}  // namespace provisio
