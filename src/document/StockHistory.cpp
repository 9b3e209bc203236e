// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/StockHistory.h"

#include <utility>

#include "document/FileDate.h"
#include "storage/CellWriter.h"
#include "storage/DelimitedTable.h"
#include "storage/TextNumber.h"

namespace provisio {

namespace {

constexpr char kDelimiter = ',';
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeader[] = {"Date", "Item", "Event", "Qty", "Cents"};

// The five cells of an event's row. Numbers are written as the signed values they
// read back as, so every quantity and amount round-trips.
struct EventCells {
    std::string cells[5];
    // Cell order follows kHeader. A missing cents value gives an empty cell, which ReadEvent reads
    // back as no cents.
    explicit EventCells(const StockEvent& e)
    {
        cells[0] = e.m_date.Format();
        cells[1] = IntToText(e.m_foodstuffId);
        cells[2] = std::string(StockEventName(e.m_kind));
        cells[3] = IntToText(static_cast<std::int32_t>(e.m_quantity));
        cells[4] = e.m_cents ? IntToText(static_cast<std::int32_t>(*e.m_cents)) : std::string();
    }
};

// None of an event's cells needs quoting: dates, numbers and the event's name.
void AppendRow(std::string& text, const StockEvent& e)
{
    // Each call adds one line: the cells joined by kDelimiter, then kLineEnd. Append measures the
    // bytes it adds to learn each event's length.
    const EventCells row(e);
    for (int c = 0; c < 5; ++c) {
        if (c > 0)
            text += kDelimiter;
        text += row.cells[c];
    }
    text += kLineEnd;
}

void AppendHeader(std::string& text)
{
    for (std::size_t c = 0; c < std::size(kHeader); ++c) {
        if (c > 0)
            text += kDelimiter;
        text += kHeader[c];
    }
    text += kLineEnd;
}
}  // namespace

// A row fails on an unknown kind, a date FileDateOr cannot read, or an identifier that reads as 0.
// Quantity and cents are converted as TextToInt reads them.
bool StockHistory::ReadEvent(std::string_view date, std::string_view id, std::string_view kind,
                             std::string_view quantity, std::string_view cents, StockEvent& event)
{
    const std::optional<StockEventKind> k = StockEventFromName(kind);
    if (!k)
        return false;
    const Date day = FileDateOr(date, Date::Invalid());
    const std::int32_t foodstuffId = TextToInt(id);
    if (!day.IsValid() || foodstuffId == 0)
        return false;
    event.m_date = day.DatePart();
    event.m_foodstuffId = foodstuffId;
    event.m_kind = *k;
    event.m_quantity = static_cast<std::uint32_t>(TextToInt(quantity));
    // Callers reuse one event across rows, so cents left from an earlier row must be cleared
    // before an empty cell is seen.
    event.m_cents.reset();
    if (!cents.empty())
        event.m_cents = static_cast<std::uint32_t>(TextToInt(cents));
    return true;
}

bool StockHistory::IsEmpty() const
{
    return !m_hasFileRows && m_events.empty();
}

const std::vector<StockEvent>& StockHistory::Events() const
{
    if (!m_parsed)
        ParseFileRows();
    return m_events;
}

void StockHistory::ParseFileRows() const
{
    DelimitedTable table;
    // Appended rows are read together with the file rows, so events appended before the first
    // parse come once, after the file's events.
    table.ReadText(std::string(m_fileRows) + m_appendedRows, kDelimiter);
    m_events.clear();
    m_events.reserve(static_cast<std::size_t>(table.GetRowEnd()));
    StockEvent event;
    // Row 0 is the header.
    for (std::int32_t row = 1; row < table.GetRowEnd(); ++row) {
        // Rows ReadEvent rejects are skipped, so the count may be below the number of data rows.
        if (ReadEvent(table.GetCell(row, 0), table.GetCell(row, 1), table.GetCell(row, 2), table.GetCell(row, 3),
                      table.GetCell(row, 4), event))
            m_events.push_back(event);
    }
    m_parsed = true;
}

void StockHistory::LeaveFileRows()
{
    if (!m_hasFileRows)
        return;
    // Parses before the bytes are released, so the events they hold survive.
    Events();
    m_fileOwner.reset();
    m_fileRows = {};
    m_hasFileRows = false;
    m_appendedRows.clear();
    m_appendedRowSizes.clear();
}

void StockHistory::Append(const StockEvent& event)
{
    // While bytes are kept, the event is written as text. If the bytes are not yet parsed,
    // m_events is left alone, since the later parse reads this row from the text.
    if (m_hasFileRows) {
        const std::size_t before = m_appendedRows.size();
        AppendRow(m_appendedRows, event);
        m_appendedRowSizes.push_back(m_appendedRows.size() - before);
        if (!m_parsed)
            return;
    }
    m_events.push_back(event);
}

void StockHistory::RemoveLast()
{
    // Only events appended as text can be taken back while keeping the bytes. The line end
    // SetFileRows may add is not in m_appendedRowSizes, so it is never cut. Otherwise the bytes
    // are given up and the last parsed event is popped.
    if (m_hasFileRows && !m_appendedRowSizes.empty()) {
        m_appendedRows.resize(m_appendedRows.size() - m_appendedRowSizes.back());
        m_appendedRowSizes.pop_back();
        if (m_parsed && !m_events.empty())
            m_events.pop_back();
        return;
    }
    LeaveFileRows();
    if (!m_events.empty())
        m_events.pop_back();
}

void StockHistory::InsertAt(std::size_t index, const StockEvent& event)
{
    // GetCount parses the file rows first. An index at or past the end appends and keeps the
    // bytes; any other index gives them up.
    if (index >= GetCount()) {
        Append(event);
        return;
    }
    LeaveFileRows();
    m_events.insert(m_events.begin() + static_cast<std::ptrdiff_t>(index), event);
}

void StockHistory::RemoveAt(std::size_t index)
{
    const std::size_t count = GetCount();
    if (index >= count)
        return;
    // Removing the last event goes through RemoveLast, which may keep the bytes.
    if (index + 1 == count) {
        RemoveLast();
        return;
    }
    LeaveFileRows();
    m_events.erase(m_events.begin() + static_cast<std::ptrdiff_t>(index));
}

void StockHistory::Clear()
{
    m_fileOwner.reset();
    m_fileRows = {};
    m_hasFileRows = false;
    m_appendedRows.clear();
    m_appendedRowSizes.clear();
    m_events.clear();
    m_parsed = true;
}

void StockHistory::SetFileRows(std::shared_ptr<const char[]> owner, std::string_view bytes)
{
    Clear();
    m_fileOwner = std::move(owner);
    m_fileRows = bytes;
    m_hasFileRows = true;
    // Set after Clear, which marks an empty history parsed; the bytes wait for the first Events
    // call.
    m_parsed = false;
    // A file cut short inside its last row still ends that row when written back.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
        m_appendedRows = kLineEnd;
}

void StockHistory::ReadRows(const DelimitedTable& table, std::int32_t firstRow)
{
    Clear();
    StockEvent event;
    // The events are held directly with no bytes, so a later write builds the header and rows from
    // them.
    for (std::int32_t row = firstRow + 1; row < table.GetRowEnd(); ++row) {
        if (ReadEvent(table.GetCell(row, 0), table.GetCell(row, 1), table.GetCell(row, 2), table.GetCell(row, 3),
                      table.GetCell(row, 4), event))
            m_events.push_back(event);
    }
}

void StockHistory::WriteSection(CellWriter& table, std::int32_t& row) const
{
    if (IsEmpty())
        return;
    // The marker row comes first, then either the kept bytes re-read as cells or a header and one
    // row per event.
    table.SetCell(row++, 0, kMarker);
    if (m_hasFileRows) {
        // The file's rows cell for cell, rows that hold no event included.
        DelimitedTable rows;
        rows.ReadText(std::string(m_fileRows) + m_appendedRows, kDelimiter);
        for (std::int32_t r = 0; r < rows.GetRowEnd(); ++r) {
            const std::int32_t columns = rows.GetColumnCount(r);
            for (std::int32_t c = 0; c < columns; ++c)
                table.SetCell(row, c, rows.GetCell(r, c));
            // A row with no columns takes no output row, so blank lines leave no gap.
            if (columns > 0)
                ++row;
        }
        return;
    }
    for (std::size_t c = 0; c < std::size(kHeader); ++c)
        table.SetCell(row, static_cast<std::int32_t>(c), kHeader[c]);
    ++row;
    for (const StockEvent& e : m_events) {
        const EventCells cells(e);
        for (int c = 0; c < 5; ++c)
            table.SetCell(row, c, cells.cells[c]);
        ++row;
    }
}

void StockHistory::AppendSectionText(std::string& text) const
{
    if (IsEmpty())
        return;
    text += kMarker;
    text += kLineEnd;
    if (m_hasFileRows) {
        text.reserve(text.size() + m_fileRows.size() + m_appendedRows.size());
        // The kept bytes go out unchanged, with any line end SetFileRows added and rows that hold
        // no event.
        text += m_fileRows;
        text += m_appendedRows;
        return;
    }
    text.reserve(text.size() + 32 * (m_events.size() + 1));
    AppendHeader(text);
    for (const StockEvent& e : m_events)
        AppendRow(text, e);
}

}  // namespace provisio
