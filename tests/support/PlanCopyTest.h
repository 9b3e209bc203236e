// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command-line test that works on a scratch copy of a fixture plan: each test
// gets its own folder holding plan.pvo, so a command that saves in place never
// touches tests/data.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "CliRun.h"
#include "TempDir.h"

class PlanCopyTest : public ::testing::Test {
protected:
    PlanCopyTest(std::string fixture, std::string folderPrefix)
        : m_fixture(std::move(fixture))
        , m_folderPrefix(std::move(folderPrefix))
    {
    }
    void SetUp() override
    {
        m_dir = MakeTestDir(m_folderPrefix);
        WriteBytes(Plan(), ReadBytes(m_fixture));
    }
    void TearDown() override { RemoveTestDir(m_dir); }
    CliResult Run(const std::vector<std::string>& args) const { return RunCli(args, m_dir, m_dir); }
    std::string Plan() const { return (m_dir / "plan.pvo").string(); }
    // The summary line of one foodstuff, as provisio-cli plan prints it:
    // "Name: required / have / lacking unit, ...".
    std::string Figures(const std::string& name) const
    {
        const CliResult r = Run({"plan", Plan()});
        EXPECT_EQ(r.status, 0) << r.err;
        const std::size_t at = r.out.find("    " + name + ": ");
        return at == std::string::npos ? std::string() : r.out.substr(at + 4, r.out.find('\n', at) - at - 4);
    }

    std::filesystem::path m_dir;

private:
    std::string m_fixture;
    std::string m_folderPrefix;
};
