// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary files of saves that were killed mid-way go with the next save of
// the plan, and nothing else does: not a save still under way, not a link, not a
// file of someone else's that only looks like one.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <filesystem>
#include <set>
#include <string>

#include "../support/TempDir.h"
#include "document/FileSaver.h"

using namespace provisio;

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

class FileSaverLeftoverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = MakeTestDir("file-saver-leftovers");
        WriteBytes(m_dir / "plan.pvo", "[Version]\r\n3\r\n");
    }
    void TearDown() override { RemoveTestDir(m_dir); }
    fs::path m_dir;
};

TEST_F(FileSaverLeftoverTest, KilledSavesLeftoversGoAndNothingElse)
{
    // What killed saves leave: a part of a plan, or nothing at all.
    WriteBytes(m_dir / ".plan.pvo.Ab12Cd", "[Version]\r\n3\r\n[Go");
    WriteBytes(m_dir / ".plan.pvo.000000", "");
    WriteBytes(m_dir / ".plan.pvo.zZ9yY8", "[Vers");
    // Look-alikes that are not ours.
    WriteBytes(m_dir / ".plan.pvo.backup", "my notes");    // other bytes
    WriteBytes(m_dir / ".plan.pvo.abc", "[Version]");      // not six letters
    WriteBytes(m_dir / ".plan.pvo.Ab12Cd~", "[Version]");  // a longer name
    WriteBytes(m_dir / ".other.pvo.Ab12Cd", "[Version]");  // another plan's
    WriteBytes(m_dir / "plan.pvo.Ab12Cd", "[Version]");    // not hidden
    fs::create_directory(m_dir / ".plan.pvo.Dir123");
    // A link by a temporary name: neither it nor what it points to is touched.
    WriteBytes(m_dir / "elsewhere.pvo", "[Version]\r\n");
    fs::create_symlink(m_dir / "elsewhere.pvo", m_dir / ".plan.pvo.Link12");
    // A save under way holds its temporary file locked.
    WriteBytes(m_dir / ".plan.pvo.Busy12", "[Version]\r\n");
    const int busy = ::open((m_dir / ".plan.pvo.Busy12").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    std::string reason;
    ASSERT_TRUE(FileSaver::Save((m_dir / "plan.pvo").string(), "[Version]\r\n3\r\n[Goal]\r\n", reason)) << reason;
    EXPECT_EQ(Names(m_dir), (std::set<std::string>{"plan.pvo", ".plan.pvo.backup", ".plan.pvo.abc", ".plan.pvo.Ab12Cd~",
                                                   ".other.pvo.Ab12Cd", "plan.pvo.Ab12Cd", ".plan.pvo.Dir123",
                                                   "elsewhere.pvo", ".plan.pvo.Link12", ".plan.pvo.Busy12"}));
    EXPECT_EQ(ReadBytes(m_dir / "elsewhere.pvo"), "[Version]\r\n");

    // Once the save under way is over (its program killed), the file is a leftover too.
    ::close(busy);
    EXPECT_EQ(FileSaver::RemoveLeftovers((m_dir / "plan.pvo").string()), 1);
    EXPECT_FALSE(fs::exists(m_dir / ".plan.pvo.Busy12"));
    EXPECT_EQ(ReadBytes(m_dir / "plan.pvo"), "[Version]\r\n3\r\n[Goal]\r\n");
}

TEST_F(FileSaverLeftoverTest, ALinkedPlansLeftoversAreBesideTheFileItNames)
{
    fs::create_directory(m_dir / "real");
    WriteBytes(m_dir / "real" / "home.pvo", "[Version]\r\n");
    fs::create_symlink(m_dir / "real" / "home.pvo", m_dir / "link.pvo");
    WriteBytes(m_dir / "real" / ".home.pvo.Qw3rty", "[Version]\r\n3");
    WriteBytes(m_dir / ".link.pvo.Qw3rty", "[Version]\r\n3");  // never made by a save of the link
    EXPECT_EQ(FileSaver::RemoveLeftovers((m_dir / "link.pvo").string()), 1);
    EXPECT_FALSE(fs::exists(m_dir / "real" / ".home.pvo.Qw3rty"));
    EXPECT_TRUE(fs::exists(m_dir / ".link.pvo.Qw3rty"));
    EXPECT_EQ(FileSaver::RemoveLeftovers((m_dir / "gone" / "plan.pvo").string()), 0);
}

}  // namespace
