// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of one provisio-cli command: positional arguments and options.
// Options may stand anywhere after the command name, as "--name VALUE" or
// "--name=VALUE"; "--" ends the options; "--help" and "-h" are always known.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace provisio {

struct CliOptionSpec {
    std::string_view name;  // with its dashes: "--show", "-o"
    bool takesValue;
};

class CliArgs {
public:
    // Parses args. Returns an empty text on success, else what is wrong (an unknown
    // option, a missing value, an option given twice).
    std::string Parse(const std::vector<std::string>& args, const std::vector<CliOptionSpec>& optionSpecs);

    bool WantsHelp() const { return m_help; }
    const std::vector<std::string>& Positionals() const { return m_positionals; }
    bool Has(std::string_view name) const { return m_options.count(std::string(name)) != 0; }
    // The option's value, or null when it was not given.
    const std::string* Value(std::string_view name) const;

private:
    bool m_help = false;
    std::vector<std::string> m_positionals;
    std::map<std::string, std::string> m_options;
};

}  // namespace provisio
