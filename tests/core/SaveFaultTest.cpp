// SPDX-License-Identifier: GPL-3.0-or-later
// Saving must never cost the user the file already on disk: whatever stops a save
// of the plan or an export of a report (no folder, no permission, no room, a
// folder in the way, a write that fails half-way), it reports why, the previous
// file keeps every byte, nothing is left behind in the folder, and the plan stays
// marked as modified.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../support/TestPaths.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "document/UpdateHint.h"
#include "document/WindowHooks.h"
#include "model/Clock.h"
#include "model/Random.h"
#include "reports/ExportReport.h"
#include "reports/SummaryRows.h"

using namespace provisio;

namespace {

namespace fs = std::filesystem;

const std::string kFaultData = std::string(TestPaths::Data()) + "/faults/";

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void Spill(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every path below the folder with the bytes of each regular file.
std::map<std::string, std::string> Snapshot(const fs::path& dir)
{
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const bool regular = it->is_regular_file(ec);
        entries[it->path().lexically_relative(dir).string()] = regular ? Slurp(it->path()) : "<folder>";
    }
    return entries;
}

class TitleRecorder : public ReportWindow {
public:
    void SetTitle(const std::string& strTitle) override { m_title = strTitle; }
    void Close() override {}
    std::string m_title;
};

class RecorderFactory : public ReportWindowFactory {
public:
    ReportWindow* OpenReportWindow(PlanDocument&, ReportWindowKind, const std::string& strTitle) override
    {
        m_windows.push_back(std::make_unique<TitleRecorder>());
        m_windows.back()->SetTitle(strTitle);
        return m_windows.back().get();
    }
    std::vector<std::unique_ptr<TitleRecorder>> m_windows;
};

// What a failing save must leave alone.
struct Situation {
    std::string target;           // the path handed to the save
    fs::path previous;            // a file whose bytes must survive, or empty
    const char* cause = nullptr;  // the system's words for the failure, or null for any
};

struct FaultCase {
    const char* name;
    std::function<Situation(const fs::path& dir)> prepare;  // empty target: not available here
    bool bindsOnlyNonRoot;                                  // permissions that root ignores
};

// The two ways the program writes a file the user chose.
enum class Writer { SavePlan, ExportSummary };

bool WriteWith(Writer writer, PlanDocument& doc, const std::string& path, std::string& reason)
{
    if (writer == Writer::SavePlan)
        return doc.OnSaveDocument(path, &reason);
    const SummaryRows rows(doc);
    return ExportReport::WriteFile(rows, path, reason);
}

std::string BytesOf(Writer writer, const PlanDocument& doc)
{
    if (writer == Writer::SavePlan)
        return PantryFile::ToText(doc);
    const SummaryRows rows(doc);
    return ExportReport::ToBytes(rows);
}

const char* NameOf(Writer writer)
{
    return writer == Writer::SavePlan ? "Save" : "Export";
}

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}
void PrintTo(Writer writer, std::ostream* os)
{
    *os << NameOf(writer);
}

const std::string kPrevious = "[Version]\r\n3\r\nthe plan saved last week\r\n";

class SaveFaultFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(Date::FromYmd(2026, 12, 16, 9, 0));
        Random::Reset();
        char tmpl[] = "/tmp/provisio-savefault-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override
    {
        std::error_code ec;
        // Undo the permission changes first so the folder can be removed.
        for (auto it = fs::recursive_directory_iterator(m_dir, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir, ec);
        Clock::Unpin();
    }

    // A plan opened from its file and then changed, with a report window open.
    void OpenChangedPlan(PlanDocument& doc)
    {
        std::string reason;
        ASSERT_TRUE(doc.OnOpenDocument(kFaultData + "plan.pvo", &reason)) << reason;
        doc.SetReportWindowFactory(&m_factory);
        doc.OnViewSummary();
        ASSERT_EQ(m_factory.m_windows.size(), 1u);
        doc.GetPantry().AddPurchase(101, Date::FromYmd(2026, 12, 1), 3, Date::FromYmd(2036, 12, 1));
        doc.UpdateAllViews(nullptr, HintType::ItemChanged, 101);
        ASSERT_TRUE(doc.IsModified());
    }

    // Checks what a refused save must leave as it was.
    void ExpectUntouched(const PlanDocument& doc, const Situation& s, const std::string& previousBytes,
                         const std::map<std::string, std::string>& folderBefore, const std::string& reason)
    {
        // Shown in the test log; the reliability notes quote these reasons.
        std::printf("[ reason   ] %s\n", reason.c_str());
        EXPECT_EQ(reason.rfind(s.target + ": ", 0), 0u) << "the reason names the file: " << reason;
        EXPECT_GT(reason.size(), s.target.size() + 2) << "and says what went wrong";
        EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
        if (s.cause != nullptr) {
            EXPECT_NE(reason.find(s.cause), std::string::npos) << reason;
        }
        if (!s.previous.empty()) {
            EXPECT_EQ(Slurp(s.previous), previousBytes) << s.previous;
        }
        EXPECT_EQ(Snapshot(m_dir), folderBefore) << "nothing is added, removed or changed in the folder";
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.GetPathName(), kFaultData + "plan.pvo");
        EXPECT_EQ(doc.GetTitle(), "plan.pvo");
        EXPECT_EQ(m_factory.m_windows[0]->m_title, "plan.pvo: Summary");
    }

    fs::path m_dir;
    RecorderFactory m_factory;
};

class SaveFaultTest : public SaveFaultFixture, public ::testing::WithParamInterface<std::tuple<FaultCase, Writer>> {};

TEST_P(SaveFaultTest, ReportsWhyAndKeepsThePreviousFile)
{
    const FaultCase& c = std::get<0>(GetParam());
    const Writer writer = std::get<1>(GetParam());
    if (c.bindsOnlyNonRoot && ::geteuid() == 0)
        GTEST_SKIP() << "root writes regardless of permissions";
    const Situation s = c.prepare(m_dir);
    if (s.target.empty())
        GTEST_SKIP() << "not available on this system";
    const std::string previousBytes = s.previous.empty() ? std::string() : Slurp(s.previous);
    const auto folderBefore = Snapshot(m_dir);

    PlanDocument doc;
    OpenChangedPlan(doc);
    std::string reason;
    EXPECT_FALSE(WriteWith(writer, doc, s.target, reason));
    ExpectUntouched(doc, s, previousBytes, folderBefore, reason);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaultTest,
    ::testing::Combine(::testing::Values(
        FaultCase{"FolderDoesNotExist",
                  [](const fs::path& d) { return Situation{(d / "gone" / "plan.pvo").string(), {}, "No such file"}; },
                  false},
        FaultCase{"FolderIsAFile",
                  [](const fs::path& d) {
                      Spill(d / "plans", kPrevious);
                      return Situation{(d / "plans" / "plan.pvo").string(), d / "plans", "Not a directory"};
                  },
                  false},
        FaultCase{"TargetIsADirectory",
                  [](const fs::path& d) {
                      fs::create_directory(d / "plan.pvo");
                      Spill(d / "plan.pvo" / "inside.pvo", kPrevious);
                      return Situation{(d / "plan.pvo").string(), d / "plan.pvo" / "inside.pvo", "directory"};
                  },
                  false},
        FaultCase{"FullDevice",
                  [](const fs::path&) {
                      if (!fs::exists("/dev/full")) return Situation{};
                      return Situation{"/dev/full", {}, "No space left on device"};
                  },
                  false},
        FaultCase{"ReadOnlyFile",
                  [](const fs::path& d) {
                      Spill(d / "plan.pvo", kPrevious);
                      fs::permissions(d / "plan.pvo", fs::perms::owner_read | fs::perms::group_read);
                      return Situation{(d / "plan.pvo").string(), d / "plan.pvo", "Permission denied"};
                  },
                  true},
        FaultCase{"ReadOnlyFolder",
                  [](const fs::path& d) {
                      fs::create_directory(d / "locked");
                      Spill(d / "locked" / "plan.pvo", kPrevious);
                      fs::permissions(d / "locked", fs::perms::owner_read | fs::perms::owner_exec);
                      return Situation{(d / "locked" / "plan.pvo").string(), d / "locked" / "plan.pvo",
                                       "Permission denied"};
                  },
                  true},
        // Files and folders that not even root may replace or add to.
        FaultCase{"FileNobodyMayReplace",
                  [](const fs::path&) {
                      if (!fs::is_regular_file("/proc/version")) return Situation{};
                      return Situation{"/proc/version", "/proc/version", nullptr};
                  },
                  false},
        FaultCase{"FolderNobodyMayWrite",
                  [](const fs::path&) {
                      if (!fs::is_directory("/proc/self")) return Situation{};
                      return Situation{"/proc/provisio-plan.pvo", {}, nullptr};
                  },
                  false}),
                       ::testing::Values(Writer::SavePlan, Writer::ExportSummary)),
    [](const auto& info) {
        return std::string(NameOf(std::get<1>(info.param))) + std::get<0>(info.param).name;
    });

// The file-size limit makes the write fail once part of the new file is out, the
// way a disk filling up during the save does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { Lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    void Lift()
    {
        if (m_set)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        m_set = false;
        if (m_oldHandler != SIG_ERR)
            std::signal(SIGXFSZ, m_oldHandler);
        m_oldHandler = SIG_ERR;
    }
    bool IsSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
    void (*m_oldHandler)(int) = SIG_ERR;
};

class SaveInterruptedTest : public SaveFaultFixture, public ::testing::WithParamInterface<Writer> {};

TEST_P(SaveInterruptedTest, AWriteFailingHalfWayKeepsThePreviousFileAndLeavesNoTemporaryFile)
{
    const Writer writer = GetParam();
    PlanDocument doc;
    OpenChangedPlan(doc);
    // Enough purchases that the new file is much larger than the limit below.
    for (int i = 0; i < 500; ++i)
        doc.GetPantry().AddPurchase(102, Date::FromYmd(2020, 1, 1).AddDays(i), 1, Date::Null());
    const std::string full = BytesOf(writer, doc);
    const std::size_t fullSize = full.size();
    ASSERT_GT(fullSize, 100u);
    const fs::path target = m_dir / "plan.pvo";
    Spill(target, kPrevious);
    const auto folderBefore = Snapshot(m_dir);

    std::string reason;
    bool saved = true;
    {
        FileSizeLimit limit(fullSize / 2);
        ASSERT_TRUE(limit.IsSet());
        saved = WriteWith(writer, doc, target.string(), reason);
    }
    EXPECT_FALSE(saved);
    ExpectUntouched(doc, Situation{target.string(), target, "File too large"}, kPrevious, folderBefore, reason);

    // The same file is written complete once there is room again.
    ASSERT_TRUE(WriteWith(writer, doc, target.string(), reason)) << reason;
    EXPECT_EQ(Slurp(target), full);
}

INSTANTIATE_TEST_SUITE_P(Writers, SaveInterruptedTest, ::testing::Values(Writer::SavePlan, Writer::ExportSummary),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
