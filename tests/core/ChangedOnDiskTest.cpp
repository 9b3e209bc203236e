// SPDX-License-Identifier: GPL-3.0-or-later
// A document notices when its plan's file was changed by another program since it
// opened or saved it, and only then; and a recovery file brings back exactly the
// state it was written from, with the plan it belongs to.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "document/FileStamp.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "document/RecoveryFile.h"
#include "document/UpdateHint.h"
#include "model/Clock.h"
#include "model/Random.h"

using namespace provisio;

namespace {

namespace fs = std::filesystem;

const std::string kPlan = std::string(TestPaths::Data()) + "/pantry/written.pvo";

// Moves a file's modification time by whole seconds, as a later write would.
void ShiftTime(const fs::path& path, int nSeconds)
{
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    const struct timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec + nSeconds, st.st_mtim.tv_nsec}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class ChangedOnDiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(Date::FromYmd(2026, 12, 16, 10, 0, 0));
        Random::Reset();
        m_dir = MakeTestDir("changed-on-disk");
        m_plan = m_dir / "plan.pvo";
        fs::copy_file(kPlan, m_plan);
        m_bytes = ReadBytes(m_plan);
        std::string strError;
        ASSERT_TRUE(m_doc.OnOpenDocument(m_plan.string(), &strError)) << strError;
    }
    void TearDown() override
    {
        RemoveTestDir(m_dir);
        Clock::Unpin();
    }
    fs::path m_dir;
    fs::path m_plan;
    std::string m_bytes;
    PlanDocument m_doc;
};

}  // namespace

TEST_F(ChangedOnDiskTest, OnlyOtherBytesCountAsAChange)
{
    const struct {
        const char* pszName;
        std::function<void(const fs::path&, std::string)> change;
        bool bChanged;
    } cases[] = {
        {"untouched", [](const fs::path&, std::string) {}, false},
        {"touched only", [](const fs::path& p, std::string) { ShiftTime(p, 5); }, false},
        {"rewritten with the same bytes",
         [](const fs::path& p, std::string b) {
             WriteBytes(p, b);
             ShiftTime(p, 7);
         },
         false},
        {"same size, one byte other",
         [](const fs::path& p, std::string b) {
             b[b.size() - 3] = b[b.size() - 3] == '1' ? '2' : '1';
             WriteBytes(p, b);
             ShiftTime(p, 9);
         },
         true},
        {"same size and time, one byte other",
         [](const fs::path& p, std::string b) {
             struct stat st {};
             ::stat(p.c_str(), &st);
             b[b.size() - 3] = b[b.size() - 3] == '1' ? '2' : '1';
             WriteBytes(p, b);
             const struct timespec times[2] = {st.st_atim, st.st_mtim};
             ::utimensat(AT_FDCWD, p.c_str(), times, 0);
         },
         false},  // indistinguishable without reading every file on every save
        {"grown", [](const fs::path& p, std::string b) { WriteBytes(p, b + "1/1/2027,,3\r\n"); }, true},
        {"emptied", [](const fs::path& p, std::string) { WriteBytes(p, ""); }, true},
        {"deleted", [](const fs::path& p, std::string) { fs::remove(p); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        WriteBytes(m_plan, m_bytes);
        std::string strError;
        ASSERT_TRUE(m_doc.OnOpenDocument(m_plan.string(), &strError)) << strError;
        c.change(m_plan, m_bytes);
        EXPECT_EQ(m_doc.HasFileChangedOnDisk(), c.bChanged);
    }
}

TEST_F(ChangedOnDiskTest, SavingTakesTheNewStateAsTheOneToCompareWith)
{
    WriteBytes(m_plan, m_bytes + "1/1/2027,,3\r\n");
    ASSERT_TRUE(m_doc.HasFileChangedOnDisk());
    std::string strError;
    ASSERT_TRUE(m_doc.OnSaveDocument(m_plan.string(), &strError)) << strError;
    EXPECT_FALSE(m_doc.HasFileChangedOnDisk());
    EXPECT_EQ(m_doc.GetFileStamp(), FileStamp::OfFile(m_plan.string()));
    // Save As elsewhere: the new file is the one watched from then on.
    const fs::path other = m_dir / "other.pvo";
    ASSERT_TRUE(m_doc.OnSaveDocument(other.string(), &strError)) << strError;
    WriteBytes(m_plan, "changed");
    EXPECT_FALSE(m_doc.HasFileChangedOnDisk());
    WriteBytes(other, "changed");
    EXPECT_TRUE(m_doc.HasFileChangedOnDisk());
}

TEST(ChangedOnDisk, APlanWithoutFileNeverHasChanged)
{
    PlanDocument doc;
    EXPECT_FALSE(doc.GetFileStamp().IsKnown());
    EXPECT_FALSE(doc.HasFileChangedOnDisk());
}

TEST_F(ChangedOnDiskTest, ARecoveryFileBringsBackTheStateAndThePlanItBelongsTo)
{
    Foodstuff* pFood = m_doc.GetMarket().FindFoodstuff(101);
    ASSERT_NE(pFood, nullptr);
    pFood->m_name = "Renamed, with \"quotes\"\r\nand a line break";
    m_doc.GetPantry().AddPurchase(pFood->m_id, Clock::Now(), 7, Date::FromYmd(2030, 1, 1));
    m_doc.UpdateAllViews(nullptr, HintType::ItemChanged, pFood->m_id);
    const Date written = Date::FromYmd(2026, 12, 16, 10, 5, 30);
    const fs::path recovery = m_dir / "x-1.recovery";
    std::string strError;
    ASSERT_TRUE(RecoveryFile::Save(m_doc, recovery.string(), written, strError)) << strError;
    EXPECT_EQ(ReadBytes(m_plan), m_bytes);  // the plan's own file is never touched

    RecoveryFile::Header header;
    ASSERT_TRUE(RecoveryFile::ReadHeader(recovery.string(), header));
    EXPECT_EQ(header.m_planPath, m_plan.string());
    EXPECT_EQ(header.m_title, "plan.pvo");
    EXPECT_NEAR(header.m_written.Days(), written.Days(), 1e-6);
    EXPECT_EQ(header.m_planStamp, m_doc.GetFileStamp());

    PlanDocument recovered;
    ASSERT_TRUE(recovered.OnRecoverDocument(recovery.string(), &strError)) << strError;
    EXPECT_EQ(PantryFile::ToText(recovered), PantryFile::ToText(m_doc));
    EXPECT_EQ(recovered.GetPathName(), m_plan.string());
    EXPECT_EQ(recovered.GetTitle(), "plan.pvo");
    EXPECT_TRUE(recovered.IsModified());
    EXPECT_FALSE(recovered.HasFileChangedOnDisk());
    // A change made to the plan's file after the crash is still noticed.
    WriteBytes(m_plan, m_bytes + "1/1/2027,,3\r\n");
    EXPECT_TRUE(recovered.HasFileChangedOnDisk());
}

TEST(RecoveryFile, AnUnsavedPlanRecoversWithoutPathAndOtherFilesAreRefused)
{
    const fs::path dir = MakeTestDir("recovery-file");
    PlanDocument doc;
    doc.SetTitle("Provisio3");
    doc.GetGoal().m_weeks = 26;
    std::string strError;
    const fs::path recovery = dir / "y-1.recovery";
    ASSERT_TRUE(RecoveryFile::Save(doc, recovery.string(), Date::FromYmd(2026, 1, 2, 3, 4, 5), strError));
    PlanDocument recovered;
    recovered.SetTitle("Provisio9");
    ASSERT_TRUE(recovered.OnRecoverDocument(recovery.string(), &strError)) << strError;
    EXPECT_EQ(recovered.GetPathName(), "");
    EXPECT_EQ(recovered.GetTitle(), "Provisio9");  // the window layer numbers it
    EXPECT_EQ(recovered.GetGoal().m_weeks, 26);
    EXPECT_TRUE(recovered.IsModified());
    EXPECT_FALSE(recovered.GetFileStamp().IsKnown());

    // A plain plan file, a missing file and a stranger are no recovery files; the
    // document is left as it was.
    RecoveryFile::Header header;
    PlanDocument untouched;
    for (const std::string& path :
         {kPlan, (dir / "missing").string(), std::string(TestPaths::Data()) + "/ui/not-a-plan.pvo"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(RecoveryFile::ReadHeader(path, header));
        EXPECT_FALSE(untouched.OnRecoverDocument(path, &strError));
        EXPECT_FALSE(strError.empty());
        EXPECT_FALSE(untouched.IsModified());
        EXPECT_EQ(untouched.GetMarket().GetFoodstuffCount(), 0);
    }
    RemoveTestDir(dir);
}

// The copy a recovery file is written from on another thread gives the same bytes as
// the plan itself, and stays as it was when the plan goes on changing.
TEST(RecoveryFile, ASnapshotGivesTheSameBytesAndKeepsThemWhileThePlanChanges)
{
    const Date dtWritten = Date::FromYmd(2026, 12, 16, 21, 30, 15);
    for (const char* pszPlan : {"pantry/written.pvo", "pantry/quirks.pvo", "pantry/family-only.pvo",
                                "pantry/version1.pvo", "reports/plan.pvo", "reports/far-dates.pvo",
                                "faults/out-of-range.pvo", "../../examples/family-of-four.pvo"}) {
        SCOPED_TRACE(pszPlan);
        PlanDocument doc;
        std::string strError;
        ASSERT_TRUE(doc.OnOpenDocument(std::string(TestPaths::Data()) + "/" + pszPlan, &strError)) << strError;
        doc.SetShownPriorities(Foodstuff::PRIORITY_SURVIVAL | Foodstuff::PRIORITY_LUXURY);
        const std::string bytes = RecoveryFile::ToText(doc, dtWritten);
        const std::unique_ptr<PlanDocument> pSnapshot = RecoveryFile::Snapshot(doc);
        EXPECT_EQ(RecoveryFile::ToText(*pSnapshot, dtWritten), bytes);

        // Changes of every kind after the copy was taken leave it alone.
        doc.SetPathName("/elsewhere/other.pvo");
        doc.SetTitle("other.pvo");
        doc.SetFileStamp(FileStamp());
        // Set, not added to: one fixture already holds the largest count of weeks.
        doc.GetGoal().m_weeks = doc.GetGoal().m_weeks == 3 ? 4 : 3;
        if (Foodstuff* pFood = doc.GetMarket().GetTopLevel()->GetFoodstuffAt(0))
            pFood->m_name += " renamed";
        if (doc.GetMarket().GetAisleCount() > 1)
            doc.GetMarket().GetAisleAt(1)->m_name += " renamed";
        if (doc.GetFamily().GetMemberCount() > 0)
            doc.GetFamily().GetMemberAt(0)->m_name += " renamed";
        if (PantryItem* pItem = doc.GetPantry().GetItemAt(0))
            pItem->AddPurchase(dtWritten, 7, Date::Null());
        doc.GetPantry().AddPurchase(99999, dtWritten, 1, Date::Null());
        EXPECT_NE(RecoveryFile::ToText(doc, dtWritten), bytes);
        EXPECT_EQ(RecoveryFile::ToText(*pSnapshot, dtWritten), bytes);
    }
}
