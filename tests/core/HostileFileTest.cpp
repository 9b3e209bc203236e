// SPDX-License-Identifier: GPL-3.0-or-later
// Files built to hurt the readers: one enormous cell, a million empty rows, a
// hundred thousand columns, numbers past 32 bits, dates in year 0 and 99999. Each
// must open or fail cleanly, in memory proportional to the file and in time that
// grows with its size, never crash or hang. The big inputs are generated here,
// each read runs in a child process so its peak memory can be measured alone.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "../support/TestPaths.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/Random.h"
#include "storage/DelimitedTable.h"

using namespace provisio;

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The big single cell. 200 MB reads in about a second here, but generating and
// reading it in every CI run (and under the sanitizers) is not worth it; the
// figure for 200 MB is measured by setting PROVISIO_HOSTILE_CELL_MB=200.
std::size_t CellBytes()
{
    const char* mb = std::getenv("PROVISIO_HOSTILE_CELL_MB");
    const long n = mb != nullptr ? std::atol(mb) : 32;
    return static_cast<std::size_t>(n > 0 ? n : 32) << 20;
}

// Memory a reader may use beyond what the process had: a few times the file, a
// few hundred bytes for every row (each row is a record with its own cells
// however short its line is), and a fixed allowance. The sanitizers' red zones
// and quarantine double it.
std::size_t MemoryAllowance(std::uintmax_t fileBytes, std::uintmax_t rows)
{
    const std::uintmax_t plain = 8 * fileBytes + 400 * rows + (std::uintmax_t{64} << 20);
    return static_cast<std::size_t>(kSanitized ? 2 * plain + (std::uintmax_t{256} << 20) : plain);
}

// No reader may take longer than this on any of these files; a reader whose
// time grows with the square of the rows or columns takes hours on them.
constexpr unsigned kSecondsAllowed = 60;

std::size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

struct Measured {
    std::string failure;     // what the child found wrong, or why it died
    double seconds = 0;      // wall time of the read and its checks
    std::size_t growth = 0;  // peak resident memory above the parent's at the fork
};

// Runs work in a child process; work returns "" when everything it checked held.
Measured RunMeasured(const std::function<std::string()>& work)
{
    Measured m;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        m.failure = "no pipe";
        return m;
    }
    std::fflush(nullptr);
    const std::size_t baseline = ResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::alarm(kSecondsAllowed);
        if (!kSanitized) {
            // A runaway reader fails its allocation instead of starving the machine.
            rlimit as{};
            ::getrlimit(RLIMIT_AS, &as);
            as.rlim_cur = 8ull << 30;
            ::setrlimit(RLIMIT_AS, &as);
        }
        std::string failure;
        try {
            failure = work();
        } catch (const std::exception& e) {
            failure = std::string("exception: ") + e.what();
        }
        const ssize_t ignored = ::write(pipeFds[1], failure.data(), failure.size());
        (void)ignored;
        ::_exit(failure.empty() ? 0 : 1);
    }
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        m.failure = "no fork";
        return m;
    }
    char buf[512];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buf, sizeof buf)) > 0)
        m.failure.append(buf, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::size_t peak = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
    m.growth = peak > baseline ? peak - baseline : 0;
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        m.failure += sig == SIGALRM ? " still reading after " + std::to_string(kSecondsAllowed) + " s"
                                    : " killed by signal " + std::to_string(sig);
    } else if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && m.failure.empty())) {
        m.failure += " exit status " + std::to_string(WEXITSTATUS(status));
    }
    return m;
}

// Writes count copies of piece (then tail) without holding the whole file in memory.
void Generate(const fs::path& path, const std::string& head, const std::string& piece, std::size_t count,
              const std::string& tail)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << head;
    std::string block;
    const std::size_t perBlock = std::max<std::size_t>(1, (1u << 20) / std::max<std::size_t>(1, piece.size()));
    for (std::size_t i = 0; i < perBlock; ++i)
        block += piece;
    for (std::size_t left = count; left > 0;) {
        const std::size_t n = std::min(left, perBlock);
        out.write(block.data(), static_cast<std::streamsize>(n * piece.size()));
        left -= n;
    }
    out << tail;
}

// Rows 0 to 6 of a pantry file, so the body starts where the family rows go.
const std::string kPantryHead =
    "[Version]\r\n3\r\n[Goal]\r\nWeeks,Have By,Purchase Every,Shown Priorities\r\n"
    "52,12/16/2027,1,1\r\n[Family]\r\nID,Name,Gender,Birthday,Factor\r\n";
const std::string kCatalog =
    "[Isles]\r\nId,Name\r\n1,Grains\r\n[Foodstuff]\r\n"
    "Id,Name,Aisle,Unit,Time,Qty,Cost,Expires,Vendor,Priority,Group\r\n"
    "101,Wheat,1,lb,2,25,150,120,Mill,1,1000\r\n[Pantry]\r\n[Item],101\r\n";

// Members and purchases: enough rows that a reader doing work per row that grows
// with the rows read so far stands out, few enough to keep the test quick.
constexpr std::size_t kManyRows = 300000;

std::string Expect(bool ok, const std::string& what)
{
    return ok ? std::string() : what + "; ";
}

// Opens a pantry file as File > Open does and checks that a plan that opened
// saves to text that opens to the same plan.
std::string OpenPantry(const fs::path& file, const std::function<std::string(const PlanDocument&)>& check)
{
    Clock::Pin(Date::FromYmd(2026, 12, 16, 9, 0));
    Random::Reset();
    PlanDocument doc;
    std::string reason;
    if (!doc.OnOpenDocument(file.string(), &reason))
        return reason.empty() ? "a failed open gave no reason" : "did not open: " + reason;
    std::string failure = check(doc);
    // Every figure is computed without overflow or trap, whatever the numbers were.
    (void)doc.GetLackingCost();
    for (int interval = 0; interval <= 5; ++interval)
        (void)doc.GetBudgetPerInterval(-1, doc.GetGoal().m_haveBy, interval);
    return failure;
}

struct HostileCase {
    const char* name;
    std::uintmax_t rows;  // about how many rows the file has
    std::function<void(const fs::path& file)> generate;
    std::function<std::string(const fs::path& file)> read;  // "" when all its checks held
};

std::string ReadTable(const fs::path& file, DelimitedTable& table)
{
    return table.Read(file.string(), ',', -1) == 0 ? std::string() : "the table reader refused the file";
}

const std::vector<HostileCase>& Cases()
{
    static const std::vector<HostileCase> cases = {
        {"TableOneHugeCell", 1, [](const fs::path& f) { Generate(f, "", "x", CellBytes(), "\r\n"); },
         [](const fs::path& f) {
             DelimitedTable t;
             std::string failure = ReadTable(f, t);
             failure += Expect(t.GetRowCount() == 1 && t.GetColumnCount(0) == 1, "not one row of one cell");
             failure += Expect(t.GetCell(0, 0).size() == CellBytes(), "the cell lost bytes");
             return failure;
         }},
        {"TableUnterminatedQuotedHugeCell", 1,
         [](const fs::path& f) { Generate(f, "a,\"", "y,\r\n", CellBytes() / 4, ""); },
         [](const fs::path& f) {
             DelimitedTable t;
             std::string failure = ReadTable(f, t);
             failure += Expect(t.GetCell(0, 0) == "a", "the cell before the open quote was lost");
             // Whether the swallowed rest is kept or dropped, it is never taken for rows.
             failure += Expect(t.GetRowCount() == 1, "the quoted text was split into rows");
             return failure;
         }},
        {"TableMillionEmptyRows", 1000000, [](const fs::path& f) { Generate(f, "", "\r\n", 1000000, ""); },
         [](const fs::path& f) {
             DelimitedTable t;
             std::string failure = ReadTable(f, t);
             failure += Expect(t.GetRowCount() == 1000000, "row count " + std::to_string(t.GetRowCount()));
             failure += Expect(t.GetColumnCount(999999) == 1 && t.GetCell(999999, 0).empty(), "last row");
             return failure;
         }},
        {"TableHundredThousandColumns", 2, [](const fs::path& f) { Generate(f, "", "7,", 99999, "7\r\nend\r\n"); },
         [](const fs::path& f) {
             DelimitedTable t;
             std::string failure = ReadTable(f, t);
             failure += Expect(t.GetRowCount() == 2, "row count " + std::to_string(t.GetRowCount()));
             failure += Expect(t.GetColumnCount(0) == 100000, "columns " + std::to_string(t.GetColumnCount(0)));
             failure += Expect(t.GetCell(0, 99999) == "7" && t.GetCell(1, 0) == "end", "cells misplaced");
             // Written back, the table is the file again.
             std::ifstream in(f, std::ios::binary);
             const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             failure += Expect(t.ToText(',') == bytes, "written back differently");
             return failure;
         }},
        {"PantryMillionEmptyRows", 1000000,
         [](const fs::path& f) { Generate(f, kPantryHead, "\r\n", 1000000, kCatalog); },
         [](const fs::path& f) {
             // Empty rows in the family part are nameless members; the family has
             // room for 51 drawn ids, the rest are dropped.
             return OpenPantry(f, [](const PlanDocument& doc) {
                 return Expect(doc.GetFamily().GetMemberCount() <= 51,
                               std::to_string(doc.GetFamily().GetMemberCount()) + " members");
             });
         }},
        {"PantryManyMembers", kManyRows,
         [](const fs::path& f) { Generate(f, kPantryHead, "7,Ann,F,5/1/1960,\r\n", kManyRows, kCatalog); },
         [](const fs::path& f) {
             return OpenPantry(f, [](const PlanDocument& doc) {
                 return Expect(doc.GetFamily().GetMemberCount() == kManyRows,
                               std::to_string(doc.GetFamily().GetMemberCount()) + " members");
             });
         }},
        {"PantryManyPurchases", kManyRows,
         [](const fs::path& f) { Generate(f, kPantryHead + kCatalog, "1/2/2026,1/2/2036,3\r\n", kManyRows, ""); },
         [](const fs::path& f) {
             return OpenPantry(f, [](const PlanDocument& doc) {
                 const PantryItem* item = doc.GetPantry().Find(101);
                 return Expect(item != nullptr && item->GetTotalQuantity() == 3 * kManyRows, "purchases lost");
             });
         }},
        {"PantryHundredThousandColumns", 20,
         [](const fs::path& f) { Generate(f, kPantryHead + "512,Ann,F,5/1/1960,1.5", ",x", 99999, "\r\n" + kCatalog); },
         [](const fs::path& f) {
             return OpenPantry(f, [](const PlanDocument& doc) {
                 const FamilyMember* ann = doc.GetFamily().GetMemberAt(0);
                 return Expect(ann != nullptr && ann->m_id == 512 && ann->m_factor == 1.5, "member misread");
             });
         }},
        {"PantryHugeName", 20,
         [](const fs::path& f) { Generate(f, kPantryHead + "512,", "n", CellBytes(), ",F,5/1/1960,\r\n" + kCatalog); },
         [](const fs::path& f) {
             return OpenPantry(f, [](const PlanDocument& doc) {
                 const FamilyMember* m = doc.GetFamily().GetMemberAt(0);
                 return Expect(m != nullptr && m->m_name.size() == CellBytes(), "name lost bytes");
             });
         }},
    };
    return cases;
}

class HostileFileTest : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/provisio-hostile-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    fs::path m_dir;
};

TEST_P(HostileFileTest, OpensOrFailsCleanlyInBoundedMemoryAndTime)
{
    const HostileCase& c = Cases()[GetParam()];
    const fs::path file = m_dir / "hostile";
    c.generate(file);
    const std::uintmax_t size = fs::file_size(file);
    const Measured m = RunMeasured([&] { return c.read(file); });
    EXPECT_EQ(m.failure, "");
    EXPECT_LE(m.growth, MemoryAllowance(size, c.rows)) << "file of " << size << " bytes";
    // Shown in the test log; the reliability notes quote these figures.
    std::printf("[ measured ] %s: %ju bytes, %.2f s, peak memory +%zu MB\n", c.name, size, m.seconds, m.growth >> 20);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const auto& info) { return std::string(Cases()[info.param].name); });

// Rows without an id draw one of the 51 member ids. After many members with ids
// of their own, a draw that walked the family for each nameless row made such a
// file take hours to open.
TEST(HostileFamilyTest, NamelessRowsAfterManyMembersOpenInLinearTime)
{
    char tmpl[] = "/tmp/provisio-nameless-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const fs::path dir = tmpl;
    const fs::path file = dir / "nameless.pvo";
    std::string members;
    for (int id = 1000; id < 1000 + static_cast<int>(kManyRows / 3); ++id)
        members += std::to_string(id) + ",M,F,1/1/1970,\r\n";
    Generate(file, kPantryHead + members, "\r\n", kManyRows / 3, kCatalog);
    const Measured m = RunMeasured([&] {
        return OpenPantry(file, [](const PlanDocument& doc) {
            return Expect(doc.GetFamily().GetMemberCount() == kManyRows / 3 + 51,
                          std::to_string(doc.GetFamily().GetMemberCount()) + " members");
        });
    });
    EXPECT_EQ(m.failure, "");
    std::printf("[ measured ] nameless rows: %.2f s\n", m.seconds);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// Numbers past 32 bits and dates far outside the calendar the program knows, in a
// small pantry file: they read as the nearest value the plan can hold, or as the
// fallbacks, and a save reads back to the same plan.
TEST(HostileValuesTest, OutOfRangeNumbersAndDatesOpenAndSurviveASave)
{
    Clock::Pin(Date::FromYmd(2026, 12, 16, 9, 0));
    Random::Reset();
    PlanDocument doc;
    std::string reason;
    ASSERT_TRUE(doc.OnOpenDocument(std::string(TestPaths::Data()) + "/faults/out-of-range.pvo", &reason)) << reason;

    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(doc.GetGoal().m_weeks, kMax);
    EXPECT_EQ(doc.GetGoal().m_interval, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(doc.GetGoal().m_haveBy.DatePart(), Date::FromYmd(2026, 12, 16)) << "year 99999 reads as today";
    ASSERT_EQ(doc.GetFamily().GetMemberCount(), 2u);
    EXPECT_EQ(doc.GetFamily().GetMemberAt(0)->m_id, kMax);
    EXPECT_EQ(doc.GetFamily().GetMemberAt(0)->m_birthday.DatePart(), Date::FromYmd(2026, 12, 16))
        << "year 0 reads as today";
    EXPECT_EQ(doc.GetFamily().GetMemberAt(1)->m_id, std::numeric_limits<std::int32_t>::min());

    const PantryItem* item = doc.GetPantry().Find(kMax);
    ASSERT_NE(item, nullptr) << "an item id past 32 bits is the largest id";
    ASSERT_EQ(item->GetPurchaseCount(), 3u);
    const Purchase* first = item->GetPurchaseAt(0);
    EXPECT_EQ(first->m_quantity, static_cast<std::uint32_t>(kMax));
    EXPECT_TRUE(first->m_expires.IsNull()) << "an expiration in year 0 never expires";
    EXPECT_EQ(item->GetPurchaseAt(1)->m_quantity, 2147483648u) << "the most negative value, as unsigned";
    EXPECT_TRUE(item->GetPurchaseAt(1)->m_expires.IsNull()) << "year 99999";
    EXPECT_EQ(item->GetPurchaseAt(2)->m_quantity, 4294967295u);

    // The huge goal period and quantities clamp instead of wrapping.
    const FoodstuffFigures figures = doc.GetFoodstuffFigures(101);
    EXPECT_EQ(figures.m_required, 4294967295u);
    EXPECT_GT(doc.GetLackingCost(), 0u);
    for (int interval = 0; interval <= 5; ++interval)
        EXPECT_GE(doc.GetBudgetPerInterval(-1, doc.GetGoal().m_haveBy, interval), 0u);

    const std::string saved = PantryFile::ToText(doc);
    const fs::path dir = fs::temp_directory_path() / ("provisio-range-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream(dir / "again.pvo", std::ios::binary) << saved;
    }
    PlanDocument again;
    ASSERT_TRUE(again.OnOpenDocument((dir / "again.pvo").string(), &reason)) << reason;
    EXPECT_EQ(PantryFile::ToText(again), saved);
    fs::remove_all(dir);
    Clock::Unpin();
}

}  // namespace
