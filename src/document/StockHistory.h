// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plan's stock history: every purchase, use and throwing away, in the order
// they were recorded. The plan file holds it as an optional section after the
// pantry:
//
//   [History]
//   Date,Item,Event,Qty,Cents
//   m/d/yyyy,foodstuff id,Bought|Used|Spoiled,quantity,cents or empty
//
// A long history is most of a plan's file, and opening or saving a plan must not
// wait for rows nobody looks at: the rows read from a file are kept as the file's
// bytes and read into events when first asked for; they are written back as those
// bytes for as long as events are only added after them. Rows that cannot be read
// (an unknown event, a date that is none, no foodstuff) count as no event.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/StockEvent.h"

namespace provisio {

class CellWriter;
class DelimitedTable;

class StockHistory {
public:
    // Column 0 of the row that opens the section.
    static constexpr std::string_view kMarker = "[History]";

    // Nothing to write: no event and no rows from a file.
    bool IsEmpty() const;
    // The events, oldest recorded first.
    const std::vector<StockEvent>& Events() const;
    std::size_t GetCount() const { return Events().size(); }

    void Append(const StockEvent& event);
    // Takes back the last event appended.
    void RemoveLast();
    // Puts the event at this position (at the end when past it).
    void InsertAt(std::size_t index, const StockEvent& event);
    void RemoveAt(std::size_t index);
    void Clear();

    // The section's rows after the marker row, as a file holds them (header row
    // first), in a buffer owner keeps alive; read when first needed.
    void SetFileRows(std::shared_ptr<const char[]> owner, std::string_view bytes);
    // The section's rows read from a table, from the row after the marker row to
    // the end of the table.
    void ReadRows(const DelimitedTable& table, std::int32_t firstRow);
    // Writes the section from row on (nothing when empty); row ends past it.
    void WriteSection(CellWriter& table, std::int32_t& row) const;
    // Appends the section's bytes to a file's text (nothing when empty): the same
    // bytes WriteSection gives, without a cell for every row.
    void AppendSectionText(std::string& text) const;

    // One row's cells read as an event; false for a row that holds none.
    static bool ReadEvent(std::string_view date, std::string_view id, std::string_view kind, std::string_view quantity,
                          std::string_view cents, StockEvent& event);

private:
    void ParseFileRows() const;
    // The file's rows are dropped: the events are written from now on.
    void LeaveFileRows();

    // The rows from the file (header first) and the rows appended since, as
    // text; shared, since a copy of the plan (for the recovery file) need not
    // copy megabytes it never changes.
    std::shared_ptr<const char[]> m_fileOwner;
    std::string_view m_fileRows;
    bool m_hasFileRows = false;
    // A line end the file's last row lacked, then the rows appended.
    std::string m_appendedRows;
    std::vector<std::size_t> m_appendedRowSizes;
    // m_events holds every event; until then only m_fileRows and what was appended.
    mutable bool m_parsed = true;
    mutable std::vector<StockEvent> m_events;
};

}  // namespace provisio
