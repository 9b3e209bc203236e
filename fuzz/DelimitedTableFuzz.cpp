// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a delimited table must write out as text that reads back to
// the very same cells, with either delimiter the program uses.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "storage/DelimitedTable.h"

using namespace provisio;

namespace {

// Reads the file once, writes it as text, reads that text back through the same in-memory file,
// and compares row counts, each row's column count, each cell, and finally a second write.
void CheckRoundTrip(const std::string& path, FuzzInput& input, char delimiter)
{
    DelimitedTable first;
    if (first.Read(path, delimiter, -1) != 0)
        FuzzFail("an in-memory file could not be read");
    // The text is kept in a string before the file is refilled below, because Fill overwrites the
    // file that path names; first has already been read, so its cells do not depend on the file
    // any more.
    const std::string written = first.ToText(delimiter);

    DelimitedTable second;
    if (second.Read(input.Fill(written), delimiter, -1) != 0)
        FuzzFail("the written text could not be read");

    const std::int32_t rows = first.GetRowCount();
    // The row count is checked before the loop, so the loop never asks second for a row it lacks.
    if (second.GetRowCount() != rows)
        FuzzFail("row count " + std::to_string(rows) + " became " + std::to_string(second.GetRowCount()) +
                 " after writing " + Shown(written));
    for (std::int32_t r = 0; r < rows; ++r) {
        const std::int32_t columns = first.GetColumnCount(r);
        // Column counts are checked before the cells for the same reason: GetCell on second then
        // stays inside that row.
        if (second.GetColumnCount(r) != columns)
            FuzzFail("row " + std::to_string(r) + " had " + std::to_string(columns) + " columns, read back " +
                     std::to_string(second.GetColumnCount(r)) + " from " + Shown(written));
        for (std::int32_t c = 0; c < columns; ++c)
            if (first.GetCell(r, c) != second.GetCell(r, c))
                FuzzFail("cell (" + std::to_string(r) + "," + std::to_string(c) + ") " + Shown(first.GetCell(r, c)) +
                         " read back as " + Shown(second.GetCell(r, c)));
    }
    // Writing what was read back gives the same text again.
    if (second.ToText(delimiter) != written)
        FuzzFail("second write differs: " + Shown(written) + " vs " + Shown(second.ToText(delimiter)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so one in-memory file is made per process and reused for every input.
    static FuzzInput input("table");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char delimiter : {',', '\t'}) {
        // Refilled on each pass, because the previous CheckRoundTrip left the written text in the
        // file rather than the fuzz bytes.
        const std::string& path = input.Fill(bytes);
        CheckRoundTrip(path, input, delimiter);
    }
    return 0;
}
