// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/DelimitedTextWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/TestPaths.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "storage/DelimitedTable.h"

using namespace provisio;

namespace {

TEST(DelimitedTextWriterTest, CellsOutOfReadingOrderAreIgnored)
{
    DelimitedTextWriter writer(',');
    writer.SetCell(1, 0, "a");
    writer.SetCell(1, 2, "c");
    writer.SetCell(1, 1, "left of the last");
    writer.SetCell(1, 2, "same column again");
    writer.SetCell(0, 5, "an earlier row");
    writer.SetCell(1, -1, "negative column");
    writer.SetCell(3, 1, "x,y");
    EXPECT_EQ(writer.TakeText(), "a,,c\r\n,\"x,y\"\r\n");
    // Taken text leaves the writer empty for the next.
    writer.SetCell(0, 0, "again");
    EXPECT_EQ(writer.TakeText(), "again\r\n");
    EXPECT_EQ(writer.TakeText(), "");
}

TEST(DelimitedTextWriterTest, APlanWrittenStraightToTextHasTheBytesOfItsTable)
{
    // A plan whose names need quoting, and one whose rows are short, odd or out of place.
    for (const char* name : {"written.pvo", "quirks.pvo"}) {
        PlanDocument doc;
        ASSERT_TRUE(doc.OnOpenDocument(std::string(TestPaths::Data()) + "/pantry/" + name)) << name;
        DelimitedTable table;
        PantryFile::WriteTable(doc, table);
        EXPECT_EQ(PantryFile::ToText(doc), table.ToText(',')) << name;
    }
}

}  // namespace
