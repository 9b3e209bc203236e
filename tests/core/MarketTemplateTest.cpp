// SPDX-License-Identifier: GPL-3.0-or-later
#include "../support/TestPaths.h"
#include "model/Market.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include "../support/TempDir.h"
#include "document/CatalogFile.h"

using namespace provisio;

namespace {

namespace fs = std::filesystem;

// Built once from the resources directory, so both tests below read the same shipped catalog
// rather than a copy kept with the test data.
const std::string kShipped = std::string(TestPaths::Resources()) + "/supermarket.pvm";

TEST(MarketTemplateFile, WritingTheShippedCatalogBackReproducesItByteForByte)
{
    Market m;
    ASSERT_TRUE(CatalogFile::Load(m, kShipped));
    // The output goes to the system temporary directory and is removed before the comparison, so
    // only the bytes in memory are checked.
    const fs::path out = fs::temp_directory_path() / "provisio_supermarket_roundtrip.pvm";
    ASSERT_TRUE(CatalogFile::Save(m, out.string()));
    const std::string written = ReadBytes(out.string());
    fs::remove(out);
    EXPECT_EQ(written, ReadBytes(kShipped));
}

TEST(MarketTemplateFile, ShippedCatalogIsAUsableStarterCatalog)
{
    Market m;
    ASSERT_TRUE(CatalogFile::Load(m, kShipped));
    EXPECT_EQ(m.m_version, 3);
    // The count includes the top level, which is not a real aisle, so one is taken off before
    // checking for at least 12.
    EXPECT_GE(m.GetAisleCount() - 1, 12);
    EXPECT_GE(m.GetFoodstuffCount(), 120);
    EXPECT_EQ(m.GetTopLevel()->GetFoodstuffCount(), 0);  // every foodstuff has its aisle

    std::set<std::string> names;
    for (int i = 0; Aisle* a = m.GetAisleAt(i); ++i) {
        // Identifier 0 is the top level, which keeps an empty name, so only the other aisles must
        // have a positive identifier and a name.
        if (a->m_id != 0) {
            EXPECT_GT(a->m_id, 0);
            EXPECT_FALSE(a->m_name.empty());
        }
        for (int j = 0; Foodstuff* f = a->GetFoodstuffAt(j); ++j) {
            SCOPED_TRACE(f->m_name);
            EXPECT_GT(f->m_id, 0);
            // insert reports false in second when the name is already in the set, which catches a
            // name repeated across any two aisles.
            EXPECT_TRUE(names.insert(f->m_name).second) << "name used twice";
            EXPECT_FALSE(f->m_unit.empty());
            EXPECT_FALSE(f->m_vendor.empty());
            EXPECT_GT(f->m_quantity, 0u);
            EXPECT_GT(f->m_cost, 0u);
            EXPECT_GE(f->m_shelfLife, 0);
            EXPECT_TRUE(f->m_time >= 0 && f->m_time <= 3);
            EXPECT_TRUE(f->m_priority == 1 || f->m_priority == 2 || f->m_priority == 4);
            EXPECT_TRUE(f->m_group >= 1000 && f->m_group <= 1008);
        }
    }
    EXPECT_GE(m.GetVendorNames().size(), 5u);
}

}  // namespace
