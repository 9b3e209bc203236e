// SPDX-License-Identifier: GPL-3.0-or-later
// A plan file cut short says so: the reader keeps what it could read, exactly as
// before, and tells whether the bytes end inside a row or a catalog has no pantry
// section after it. Cut through a real plan every few dozen bytes and at every row end.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "document/FileDamage.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/Random.h"
#include "storage/DelimitedTable.h"

using namespace provisio;

namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(TestPaths::Data()) + "/reports/plan.pvo";

std::size_t PurchaseCount(const PlanDocument& doc)
{
    std::size_t n = 0;
    for (std::size_t i = 0; const PantryItem* item = doc.GetPantry().GetItemAt(i); ++i)
        n += item->GetPurchaseCount();
    return n;
}

// The ends of the fixture's rows (the byte after each LF) and, between them, a
// cut every 37 bytes, so that cuts land in every section and inside cells.
std::vector<std::size_t> CutLengths(const std::string& bytes)
{
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' || i % 37 == 0)
            cuts.push_back(bytes[i] == '\n' ? i + 1 : i);
    return cuts;
}

class PantryFileDamageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::Pin(Date::FromYmd(2026, 12, 16, 10, 0, 0));
        Random::Reset();
        m_dir = MakeTestDir("pantry-damage");
        m_bytes = ReadBytes(kFixture);
        ASSERT_FALSE(m_bytes.empty());
    }
    void TearDown() override
    {
        RemoveTestDir(m_dir);
        Clock::Unpin();
    }
    // Opens the first n bytes of the fixture; false when it is not a plan at all.
    bool OpenCut(std::size_t n, PlanDocument& doc, FileDamage& damage)
    {
        const fs::path path = m_dir / "cut.pvo";
        WriteBytes(path, m_bytes.substr(0, n));
        std::string reason;
        const bool opened = PantryFile::Load(doc, path.string(), reason, &damage);
        return opened;
    }

    fs::path m_dir;
    std::string m_bytes;
};

TEST_F(PantryFileDamageTest, TheWholeFileIsNotDamaged)
{
    PlanDocument doc;
    FileDamage damage;
    ASSERT_TRUE(OpenCut(m_bytes.size(), doc, damage));
    EXPECT_FALSE(damage.IsDamaged()) << damage.Describe();
    EXPECT_EQ(PurchaseCount(doc), 13u);
}

TEST_F(PantryFileDamageTest, EveryCutFileIsToldAndReadsWhatItHolds)
{
    // A catalog is read once the "[Isles]" row has begun; the pantry section is
    // there once its row has.
    const std::size_t islesAt = m_bytes.find("[Isles]");
    const std::size_t pantryAt = m_bytes.find("[Pantry]");
    PlanDocument whole;
    FileDamage none;
    ASSERT_TRUE(OpenCut(m_bytes.size(), whole, none));
    for (const std::size_t n : CutLengths(m_bytes)) {
        SCOPED_TRACE("first " + std::to_string(n) + " bytes");
        PlanDocument doc;
        FileDamage damage;
        if (!OpenCut(n, doc, damage))
            continue;  // fewer than 10 rows: not a plan, and says so already
        const bool atRowEnd = n == 0 || m_bytes[n - 1] == '\n';
        EXPECT_EQ(damage.m_endsInsideRow, !atRowEnd);
        const bool catalogWithoutPantry = n > islesAt && n <= pantryAt;
        EXPECT_EQ(damage.m_noPantrySection, catalogWithoutPantry);
        EXPECT_EQ(damage.IsDamaged(), !atRowEnd || catalogWithoutPantry);
        // What the verdict is about does not change what is read: the reader as it
        // was, on the same bytes, gives the same plan.
        DelimitedTable table;
        ASSERT_EQ(table.Read((m_dir / "cut.pvo").string(), ',', -1), 0);
        PlanDocument plain;
        ASSERT_TRUE(PantryFile::ReadTable(table, plain));
        EXPECT_EQ(PantryFile::ToText(plain), PantryFile::ToText(doc));
        EXPECT_LE(PurchaseCount(doc), PurchaseCount(whole));
    }
}

TEST_F(PantryFileDamageTest, ACutAfterThePantrySectionKeepsEveryWholePurchaseRow)
{
    // Cut right after the row end that follows "6/1/2026,12/15/2026,6": 11 of the
    // 13 purchases are whole. Cut inside the next row ("6/1/"), that row is still a
    // purchase, as it always was, with a date that could not be read.
    const std::size_t rowEnd = m_bytes.find("6/1/2026,12/15/2026,6\r\n") + 23;
    PlanDocument doc;
    FileDamage damage;
    ASSERT_TRUE(OpenCut(rowEnd, doc, damage));
    EXPECT_FALSE(damage.IsDamaged());
    EXPECT_EQ(PurchaseCount(doc), 11u);
    PlanDocument cutInside;
    ASSERT_TRUE(OpenCut(rowEnd + 4, cutInside, damage));
    EXPECT_EQ(damage, (FileDamage{true, false}));
    EXPECT_EQ(damage.Describe(), "ends in the middle of a row");
    EXPECT_EQ(PurchaseCount(cutInside), 12u);
}

TEST_F(PantryFileDamageTest, FixtureFilesWithoutAPantrySection)
{
    struct Case {
        const char* pszFile;
        FileDamage expected;
        const char* pszDescribed;
    };
    const Case cases[] = {
        {"pantry/no-pantry.pvo", {false, true}, "has no pantry section"},
        // Nothing after the family: no catalog was read, so nothing is missing from one.
        {"pantry/family-only.pvo", {false, false}, ""},
        {"pantry/written.pvo", {false, false}, ""},
        {"pantry/quirks.pvo", {false, false}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszFile);
        const std::string path = std::string(TestPaths::Data()) + "/" + c.pszFile;
        EXPECT_EQ(PantryFile::Inspect(path), c.expected);
        EXPECT_EQ(PantryFile::Inspect(path).Describe(), c.pszDescribed);
    }
    const FileDamage both{true, true};
    EXPECT_EQ(both.Describe(), "ends in the middle of a row and has no pantry section");
    EXPECT_EQ(both.Warning("t.pvo"),
              "t.pvo looks damaged: it ends in the middle of a row and has no pantry section (it may have been cut "
              "short)");
}

TEST_F(PantryFileDamageTest, TheDocumentKeepsTheVerdictUntilItIsSaved)
{
    const fs::path path = m_dir / "plan.pvo";
    WriteBytes(path, m_bytes.substr(0, 700));
    PlanDocument doc;
    std::string reason;
    ASSERT_TRUE(doc.OnOpenDocument(path.string(), &reason)) << reason;
    EXPECT_TRUE(doc.GetFileDamage().IsDamaged());
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(doc.OnSaveDocument(path.string(), &reason)) << reason;
    EXPECT_FALSE(doc.GetFileDamage().IsDamaged());
    EXPECT_FALSE(PantryFile::Inspect(path.string()).IsDamaged());
    // A failed open leaves the document, verdict included, as it was.
    WriteBytes(m_dir / "short.pvo", m_bytes.substr(0, 40));
    EXPECT_FALSE(doc.OnOpenDocument((m_dir / "short.pvo").string(), &reason));
    EXPECT_FALSE(doc.GetFileDamage().IsDamaged());
}

}  // namespace
