// SPDX-License-Identifier: GPL-3.0-or-later
// Files, exports and recovery files come out the same under every C locale. The
// desktop program runs under the user's (Qt sets it at start-up), and a locale that
// writes a comma for the decimal point must never put one into a file.

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>

#include "../support/TempDir.h"
#include "../support/TestPaths.h"
#include "ReportTestFixture.h"
#include "document/RecoveryFile.h"
#include "reports/ExportReport.h"

using namespace provisio;

namespace {

struct LocaleCase {
    const char* name;
    const char* decimalPoint;  // what printf would write, to prove the locale is in force
};

constexpr LocaleCase kLocales[] = {
    {"en_US.UTF-8", "."},
    {"es_ES.UTF-8", ","},
    {"de_DE.UTF-8", ","},
    {"fr_FR.UTF-8", ","},
};

// Switches the C locale for one statement's worth of work; a locale that is not
// generated fails the test instead of quietly testing the C locale again.
::testing::AssertionResult UseLocale(const char* name)
{
    if (std::setlocale(LC_ALL, name) == nullptr)
        return ::testing::AssertionFailure() << "locale " << name << " is not generated (run scripts/setup)";
    return ::testing::AssertionSuccess();
}

std::string DataFile(const char* relative)
{
    return ReadBytes(std::filesystem::path(TestPaths::Data()) / relative);
}

class LocaleFreeTextTest : public ReportPlanTest, public ::testing::WithParamInterface<LocaleCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UseLocale(GetParam().name));
        ASSERT_STREQ(std::localeconv()->decimal_point, GetParam().decimalPoint);
        ReportPlanTest::SetUp();
        dir = MakeTestDir("locale");
    }
    void TearDown() override
    {
        RemoveTestDir(dir);
        ReportPlanTest::TearDown();
        std::setlocale(LC_ALL, "C");
    }

    std::filesystem::path dir;
};

TEST_P(LocaleFreeTextTest, ExportsAreTheEnglishBytes)
{
    // The Summary has a factor of 2.75 and amounts in every row.
    EXPECT_EQ(ExportReport::ToBytes(*ReportRows::Create(ReportWindowKind::Summary, doc)),
              DataFile("reports/summary.txt"));
    EXPECT_EQ(ExportReport::ToBytes(*ReportRows::Create(ReportWindowKind::ShoppingList, doc)),
              DataFile("reports/shopping.txt"));
}

TEST_P(LocaleFreeTextTest, ASaveIsTheOpenedFileByteForByte)
{
    // Bob's custom factor 1.25 is the one real number in the file.
    PlanDocument written;
    std::string err;
    ASSERT_TRUE(written.OnOpenDocument(std::string(TestPaths::Data()) + "/pantry/written.pvo", &err)) << err;
    const std::string path = (dir / "written.pvo").string();
    ASSERT_TRUE(written.OnSaveDocument(path, &err)) << err;
    EXPECT_EQ(ReadBytes(path), DataFile("pantry/written.pvo"));
}

TEST_P(LocaleFreeTextTest, ARecoveryFileKeepsItsInstantInEveryOtherLocale)
{
    const Date written = Date::FromYmd(2026, 12, 16, 11, 24, 47);
    const std::string path = (dir / "plan.recovery").string();
    std::string reason;
    ASSERT_TRUE(RecoveryFile::Save(doc, path, written, reason)) << reason;
    for (const LocaleCase& reader : kLocales) {
        ASSERT_TRUE(UseLocale(reader.name));
        RecoveryFile::Header header;
        ASSERT_TRUE(RecoveryFile::ReadHeader(path, header)) << reader.name;
        EXPECT_NEAR(header.m_written.Days(), written.Days(), 1e-9)
            << "written under " << GetParam().name << ", read under " << reader.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleFreeTextTest, ::testing::ValuesIn(kLocales),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                             return std::string(info.param.name).substr(0, 5);
                         });

// A recovery file written by a version that took the decimal separator from the
// locale holds "46373,475543981"; it still means 11:24:47 and not midnight.
TEST(RecoveryFileTest, ATimeWrittenWithADecimalCommaReadsAsTheSameInstant)
{
    RecoveryFile::Header header;
    ASSERT_TRUE(RecoveryFile::ReadHeader(std::string(TestPaths::Data()) + "/recovery/decimal-comma.pvo", header));
    EXPECT_NEAR(header.m_written.Days(), Date::FromYmd(2026, 12, 16, 11, 24, 47).Days(), 1e-8);
    EXPECT_EQ(header.m_title, "plan.pvo");
}

}  // namespace
