// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArgs.h"

namespace provisio {

std::string CliArgs::Parse(const std::vector<std::string>& args, const std::vector<CliOptionSpec>& optionSpecs)
{
    // Each call starts from empty, so one CliArgs can parse again; any pointer got from Value
    // before this call no longer refers to a value.
    m_help = false;
    m_positionals.clear();
    m_options.clear();
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and anything after "--" are plain arguments.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            m_positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Help is noted and parsing goes on. An error met before it returns with m_help still
        // false: "--bogus --help" gives "unknown option --bogus".
        if (arg == "--help" || arg == "-h") {
            m_help = true;
            continue;
        }
        std::string name = arg;
        std::string value;
        bool hasInlineValue = false;
        // Only a "--" option splits at its first '='. "--show=3" gives name "--show" and value
        // "3", and "--show=" gives an empty value. "-o=x" stays whole and then fails as an unknown
        // option.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasInlineValue = true;
        }
        const CliOptionSpec* optionSpec = nullptr;
        // If two specs share a name, the last one is used.
        for (const auto& s : optionSpecs)
            if (s.name == name)
                optionSpec = &s;
        if (optionSpec == nullptr)
            return "unknown option " + name;
        if (m_options.count(name) != 0)
            return name + " given more than once";
        if (optionSpec->takesValue) {
            if (!hasInlineValue) {
                if (i + 1 >= args.size())
                    return name + " needs a value";
                // The next argument is the value whatever it looks like, so "--show --json" gives
                // --show the value "--json".
                value = args[++i];
            }
        } else if (hasInlineValue) {
            return name + " takes no value";
        }
        m_options[name] = value;
    }
    return {};
}

const std::string* CliArgs::Value(std::string_view name) const
{
    const auto it = m_options.find(std::string(name));
    return it == m_options.end() ? nullptr : &it->second;
}

}  // namespace provisio
