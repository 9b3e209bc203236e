// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built provisio-cli the way a shell user would and collects what it
// returned and printed.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestPaths.h"

// s in single quotes for sh, any single quote in it spelled '\''.
inline std::string ShellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct CliResult {
    int status = -1;  // the exit status; -1 when the tool did not exit normally
    std::string out;
    std::string err;
};

// Runs the tool with args in folder cwd; its output goes through files .out and .err
// in folder scratch.
inline CliResult RunCli(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                        const std::filesystem::path& scratch)
{
    std::string cmd = "cd " + ShellQuote(cwd.string()) + " && " + ShellQuote(TestPaths::Cli());
    for (const auto& a : args)
        cmd += " " + ShellQuote(a);
    cmd += " >" + ShellQuote((scratch / ".out").string()) + " 2>" + ShellQuote((scratch / ".err").string());
    CliResult r;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadBytes(scratch / ".out");
    r.err = ReadBytes(scratch / ".err");
    return r;
}
