// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery writer's own thread: a newer copy of a plan replaces one still
// waiting, a file being removed waits for its write under way and never comes back,
// and the writer's end lets the write under way finish and drops the rest.

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

#include "UiTestSupport.h"
#include "desktop/RecoveryWriter.h"
#include "document/RecoveryFile.h"

using namespace provisio;

namespace {

using namespace std::chrono_literals;

// Holds the writer's thread in its report of each finished write until opened, so a
// test knows which write is under way while it queues others.
class Gate {
public:
    // Records the result and wakes any waiter before blocking, so WaitForReports sees a write as
    // finished while the writer's thread is still held inside this call.
    void Report(const RecoveryWriter::Result& result)
    {
        std::unique_lock lock(m_mutex);
        m_results.push_back(result);
        m_changed.notify_all();
        // Once opened the gate stays open, so every later report passes straight through without
        // waiting.
        m_changed.wait(lock, [this] { return m_open; });
    }
    // Waits until n writes have reported.
    bool WaitForReports(std::size_t n)
    {
        std::unique_lock lock(m_mutex);
        // Bounded at 20 seconds so a stuck writer fails the test rather than hanging it; returns
        // false on timeout, which callers turn into an ASSERT.
        return m_changed.wait_for(lock, 20s, [&] { return m_results.size() >= n; });
    }
    void Open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Returns a copy taken under the lock, so callers can loop over it while the writer's thread
    // keeps appending.
    std::vector<RecoveryWriter::Result> Results()
    {
        std::lock_guard lock(m_mutex);
        return m_results;
    }
    // Counts reports for one path; three queued copies of a file of which two were replaced should
    // count 1, not 3.
    int CountOf(const QString& strFile)
    {
        int n = 0;
        for (const RecoveryWriter::Result& result : Results())
            n += result.strFile == strFile ? 1 : 0;
        return n;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Only ever goes from false to true.
    bool m_open = false;
    std::vector<RecoveryWriter::Result> m_results;
};

class RecoveryWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        std::string strError;
        ASSERT_TRUE(m_plan.OnOpenDocument(TestDataPath(QStringLiteral("catalog.pvo")).toStdString(), &strError))
            << strError;
        m_writer = std::make_unique<RecoveryWriter>([this](const RecoveryWriter::Result& r) { m_gate.Report(r); });
    }
    void TearDown() override
    {
        // Opened before the writer is destroyed: its end waits for the write under way, whose
        // report would otherwise block here forever.
        m_gate.Open();
        m_writer.reset();
    }
    QString File(const char* pszName) const { return m_dir.filePath(QString::fromLatin1(pszName)); }
    // The snapshot is taken at the call, so a rename made afterwards must not reach the copy
    // already queued.
    void Write(const QString& strFile) { m_writer->Write(strFile, RecoveryFile::Snapshot(m_plan), m_written); }
    // Renames Wheat, so each state of the plan can be told from the others.
    void Rename(const std::string& strName) { m_plan.GetMarket().FindFoodstuff(101)->m_name = strName; }
    // Uses the same fixed time as every Write, so the expected text matches the written bytes
    // exactly.
    std::string Expected() const { return RecoveryFile::ToText(m_plan, m_written); }
    static std::string Bytes(const QString& strFile)
    {
        QFile file(strFile);
        // An empty string stands for a file that could not be opened, so a missing file fails the
        // comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    QTemporaryDir m_dir;
    PlanDocument m_plan;
    // A fixed time keeps the expected text the same on every run.
    const Date m_written = Date::FromYmd(2026, 12, 16, 22, 0, 0);
    Gate m_gate;
    std::unique_ptr<RecoveryWriter> m_writer;
};

}  // namespace

TEST_F(RecoveryWriterTest, ANewerCopyReplacesOneStillWaitingAndThePlanMayChangeMeanwhile)
{
    const QString strBusy = File("busy.recovery");
    const QString strFile = File("plan.recovery");
    // This write is held in its report, keeping the writer busy so the writes below queue behind
    // it.
    Write(strBusy);
    ASSERT_TRUE(m_gate.WaitForReports(1));
    for (const char* pszName : {"Spelt", "Emmer", "Durum"}) {
        Rename(pszName);
        Write(strFile);
    }
    // Taken after the last rename ("Durum"), matching the last queued snapshot before the plan
    // changes again.
    const std::string expected = Expected();
    Rename("Changed after the last copy");
    m_gate.Open();
    const RecoveryWriter::Result result = m_writer->Wait(strFile);
    EXPECT_TRUE(result.bWritten) << result.strReason.toStdString();
    EXPECT_EQ(Bytes(strFile), expected);
    EXPECT_EQ(m_gate.CountOf(strFile), 1) << "a copy that was replaced was written too";
    EXPECT_EQ(m_gate.CountOf(strBusy), 1);
}

TEST_F(RecoveryWriterTest, RemoveWaitsForTheWriteUnderWayAndTheFileNeverComesBack)
{
    const QString strFile = File("plan.recovery");
    Write(strFile);
    ASSERT_TRUE(m_gate.WaitForReports(1));  // under way: its report has not returned
    Rename("Spelt");
    Write(strFile);  // waiting behind it
    // Run on its own thread because Remove blocks while the write under way is held; 300 ms
    // without finishing shows it waits.
    auto removed = std::async(std::launch::async, [&] { m_writer->Remove(strFile); });
    EXPECT_EQ(removed.wait_for(300ms), std::future_status::timeout) << "removed while still being written";
    m_gate.Open();
    ASSERT_EQ(removed.wait_for(20s), std::future_status::ready);
    EXPECT_FALSE(QFile::exists(strFile));
    // After removal, waiting on the file reports nothing written and no later write brings it
    // back.
    EXPECT_FALSE(m_writer->Wait(strFile).bWritten);
    EXPECT_FALSE(QFile::exists(strFile));
    EXPECT_EQ(m_gate.CountOf(strFile), 1) << "the waiting copy was written after all";
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "a temporary file was left";
}

TEST_F(RecoveryWriterTest, TheEndFinishesTheWriteUnderWayAndDropsTheRest)
{
    const QString strFirst = File("first.recovery");
    const QString strSecond = File("second.recovery");
    const std::string expected = Expected();
    Write(strFirst);
    ASSERT_TRUE(m_gate.WaitForReports(1));
    Write(strSecond);
    // Destroyed on another thread because the writer's end blocks until the held write's report
    // returns.
    auto ended = std::async(std::launch::async, [&] { m_writer.reset(); });
    EXPECT_EQ(ended.wait_for(300ms), std::future_status::timeout) << "ended without waiting for the write";
    m_gate.Open();
    ASSERT_EQ(ended.wait_for(20s), std::future_status::ready);
    EXPECT_EQ(Bytes(strFirst), expected);
    EXPECT_FALSE(QFile::exists(strSecond));
    // One report only: the queued second write was dropped, not written.
    EXPECT_EQ(m_gate.Results().size(), 1u);
}

TEST_F(RecoveryWriterTest, AFailedWriteSaysWhyAndNamesTheFile)
{
    // Opened first, so the failing write's report returns at once and Wait does not block on the
    // gate.
    m_gate.Open();
    const QString strFile = File("no-such-folder/plan.recovery");
    Write(strFile);
    const RecoveryWriter::Result result = m_writer->Wait(strFile);
    EXPECT_FALSE(result.bWritten);
    EXPECT_TRUE(result.strReason.contains(strFile)) << result.strReason.toStdString();
    ASSERT_EQ(m_gate.Results().size(), 1u);
    EXPECT_FALSE(m_gate.Results()[0].bWritten);
}
