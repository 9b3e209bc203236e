// SPDX-License-Identifier: GPL-3.0-or-later
// provisio-cli buy killed at random moments of reading and saving a large plan:
// the plan's file is always either the old bytes or the new ones, never a mix,
// and the temporary files the killed saves left beside it go with the next save.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/Random.h"

using namespace provisio;

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(TestPaths::Data()) + "/cli/buy-use.pvo";

// Starts `provisio-cli buy plan.pvo Salt 1 --date 2026-03-01` in dir, its output
// thrown away.
pid_t StartBuy(const fs::path& dir)
{
    const std::string plan = (dir / "plan.pvo").string();
    std::vector<std::string> args = {TestPaths::Cli(), "buy", plan, "Salt", "1", "--date", "2026-03-01"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The temporary files a save of plan.pvo makes beside it: ".plan.pvo.XXXXXX".
std::vector<fs::path> Leftovers(const fs::path& dir)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".plan.pvo.") && name.size() == 16)
            found.push_back(entry.path());
    }
    return found;
}

TEST(SaveKillTest, AKilledBuyLeavesTheOldOrTheNewPlanAndTheNextSaveTidiesUp)
{
    const fs::path dir = MakeTestDir("provisio-cli-kill");
    const fs::path plan = dir / "plan.pvo";
    // A plan of some megabytes, so that a save takes long enough to be hit.
    std::string before;
    {
        Clock::Pin(Date::FromYmd(2026, 12, 16, 10, 0, 0));
        Random::Reset();
        PlanDocument doc;
        std::string reason;
        WriteBytes(plan, ReadBytes(kFixture));
        ASSERT_TRUE(doc.OnOpenDocument(plan.string(), &reason)) << reason;
        PantryItem& wheat = doc.GetPantry().GetOrCreate(11);
        for (int i = 0; i < 80000; ++i)
            wheat.AppendPurchase(Date::FromYmd(2026, 1 + i % 12, 1 + i % 28), 1 + i % 50,
                                 Date::FromYmd(2028, 1 + i % 12, 1 + i % 28));
        ASSERT_TRUE(doc.OnSaveDocument(plan.string(), &reason)) << reason;
        Clock::Unpin();
        before = ReadBytes(plan);
    }

    // The new bytes, and how long a whole run takes.
    const auto start = std::chrono::steady_clock::now();
    const pid_t first = StartBuy(dir);
    ASSERT_GT(first, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto runTime = std::chrono::steady_clock::now() - start;
    const std::string after = ReadBytes(plan);
    ASSERT_NE(after, before);

    std::mt19937 random(20261217);
    int oldFiles = 0;
    int newFiles = 0;
    int leftBehind = 0;
    for (int kill = 0; kill < 30; ++kill) {
        const std::size_t leftovers = Leftovers(dir).size();
        WriteBytes(plan, before);
        const pid_t pid = StartBuy(dir);
        ASSERT_GT(pid, 0);
        std::uniform_int_distribution<long long> moment(
            0, std::chrono::duration_cast<std::chrono::microseconds>(runTime).count());
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, SIGKILL);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const std::string now = ReadBytes(plan);
        ASSERT_TRUE(now == before || now == after) << "kill " << kill << ": a file of " << now.size() << " bytes";
        (now == before ? oldFiles : newFiles) += 1;
        leftBehind += Leftovers(dir).size() > leftovers ? 1 : 0;
    }
    std::cout << "[          ] 30 kills over " << std::chrono::duration_cast<std::chrono::milliseconds>(runTime).count()
              << " ms runs: " << oldFiles << " old files, " << newFiles << " new, " << leftBehind
              << " kills left a temporary file, " << Leftovers(dir).size() << " of them still there\n";

    // The next save of the plan removes what the killed ones left.
    WriteBytes(plan, before);
    const pid_t last = StartBuy(dir);
    ASSERT_GT(last, 0);
    ASSERT_EQ(::waitpid(last, &status, 0), last);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadBytes(plan), after);
    EXPECT_TRUE(Leftovers(dir).empty());
    RemoveTestDir(dir);
}

}  // namespace
