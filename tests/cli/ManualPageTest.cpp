// SPDX-License-Identifier: GPL-3.0-or-later
// The manual page of provisio-cli against the tool's own --help: the page gives
// every command's usage line as --help prints it and names the same options, so
// neither can change without the other.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "../support/CliRun.h"
#include "../support/TempDir.h"
#include "../support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

using Names = std::set<std::string>;

// The page's lines without scdoc's comment lines (";") and with its bold (*) and
// underline (_) marks taken out, so they read as the rendered page does.
std::vector<std::string> PlainPageLines(const std::string& source)
{
    std::vector<std::string> lines;
    std::istringstream in(source);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(";"))
            continue;
        std::string plain;
        for (char c : line)
            if (c != '*' && c != '_')
                plain += c;
        lines.push_back(plain);
    }
    return lines;
}

// The usage lines of --help: the lines under "Commands:" indented by exactly two
// spaces (their descriptions are indented further).
Names HelpUsageLines(const std::string& help)
{
    Names usages;
    std::istringstream in(help);
    bool inCommands = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "Commands:")
            inCommands = true;
        else if (line.empty())
            inCommands = false;
        else if (inCommands && line.starts_with("  ") && line[2] != ' ')
            usages.insert(line.substr(2));
    }
    return usages;
}

// The command headings of the page's COMMANDS section: its lines that start at the
// margin (the text under a heading is indented by tabs).
Names PageUsageLines(const std::vector<std::string>& lines)
{
    Names usages;
    bool inCommands = false;
    for (const std::string& line : lines) {
        if (line.starts_with("# "))
            inCommands = line == "# COMMANDS";
        else if (inCommands && !line.empty() && line[0] != '\t')
            usages.insert(line);
    }
    return usages;
}

// Every option a text names: "-x" or "--word" at the start of a word or after "["
// (not the "-" of "tab-delimited" or of a descending sort key such as "-Cost").
Names OptionsNamed(const std::string& text)
{
    static const std::regex option(R"((^|[\s\[|'"(])(--?[a-z][a-z0-9-]*))");
    Names options;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        options.insert((*it)[2].str());
    return options;
}

std::string Join(const Names& names)
{
    std::string text;
    for (const auto& n : names)
        text += "\n  " + n;
    return text;
}

// What a has that b lacks, for a readable failure message.
Names Missing(const Names& a, const Names& b)
{
    Names missing;
    for (const auto& n : a)
        if (!b.contains(n))
            missing.insert(n);
    return missing;
}

class ManualPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = MakeTestDir("provisio-cli-manual");
        const CliResult help = RunCli({"--help"}, m_dir, m_dir);
        ASSERT_EQ(help.status, 0) << help.err;
        m_help = help.out;
        m_page = PlainPageLines(ReadBytes(fs::path(TestPaths::Manuals()) / "provisio-cli.1.scd"));
        ASSERT_FALSE(m_page.empty());
    }
    void TearDown() override { RemoveTestDir(m_dir); }

    fs::path m_dir;
    std::string m_help;
    std::vector<std::string> m_page;
};

TEST_F(ManualPageTest, GivesEveryCommandsUsageAsHelpPrintsIt)
{
    const Names help = HelpUsageLines(m_help);
    const Names page = PageUsageLines(m_page);
    ASSERT_FALSE(help.empty()) << "no usage lines found in --help:\n" << m_help;
    EXPECT_EQ(help, page) << "in --help, not in the page:" << Join(Missing(help, page))
                          << "\nin the page, not in --help:" << Join(Missing(page, help));
}

TEST_F(ManualPageTest, NamesTheSameOptionsAsHelp)
{
    std::string pageText;
    for (const auto& line : m_page)
        pageText += line + "\n";
    const Names help = OptionsNamed(m_help);
    const Names page = OptionsNamed(pageText);
    ASSERT_TRUE(help.contains("--help")) << m_help;
    EXPECT_EQ(help, page) << "in --help, not in the page:" << Join(Missing(help, page))
                          << "\nin the page, not in --help:" << Join(Missing(page, help));
}

TEST(ManualPageOptions, AreToldApartFromHyphenatedWordsAndSortKeys)
{
    EXPECT_EQ(OptionsNamed("export [-o OUT.txt] [--sort-menu N | --sort KEYS] tab-delimited Vendor,-Cost - x"),
              (Names{"-o", "--sort-menu", "--sort"}));
    EXPECT_EQ(OptionsNamed("Run 'provisio-cli COMMAND --help' (--json prints)"), (Names{"--help", "--json"}));
}

}  // namespace
