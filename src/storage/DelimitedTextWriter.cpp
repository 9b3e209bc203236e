// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/DelimitedTextWriter.h"

#include "storage/CellEndFinder.h"

namespace provisio {

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kQuote = '"';

// Whether a cell holds a byte that makes the writer quote it. Cells are looked
// at sixteen bytes at a time; find_first_of would search the set of four for
// every byte.
bool HasQuotedByte(std::string_view text, char delimiter)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    for (; end - p >= 16; p += 16)
        if (MatchMask16(p, kQuote, delimiter, kCR, kLF) != 0)
            return true;
    for (; p != end; ++p)
        if (*p == kQuote || *p == delimiter || *p == kCR || *p == kLF)
            return true;
    return false;
}

}  // namespace

void DelimitedTextWriter::Reserve(std::size_t rows, std::size_t cells)
{
    // Generous on purpose: pages of the reserve never written are never backed
    // by memory, while a string that outgrows its reserve is copied whole.
    m_text.reserve(m_text.size() + rows * 2 + cells * 16);
}

void DelimitedTextWriter::SetCell(std::int32_t row, std::int32_t column, std::string_view text)
{
    if (row < m_row || column < 0 || (row == m_row && column <= m_column))
        return;
    if (row != m_row) {
        EndRow();
        m_row = row;
        m_column = -1;
    }
    // One delimiter before every cell but a row's first, skipped cells included.
    m_text.append(static_cast<std::size_t>(column - (m_column < 0 ? 0 : m_column)), m_delimiter);
    m_column = column;
    AppendCell(m_text, text, m_delimiter);
}

std::string DelimitedTextWriter::TakeText()
{
    EndRow();
    m_row = -1;
    m_column = -1;
    std::string text = std::move(m_text);
    m_text.clear();
    return text;
}

void DelimitedTextWriter::EndRow()
{
    if (m_row < 0)
        return;
    m_text.push_back(kCR);
    m_text.push_back(kLF);
}

void DelimitedTextWriter::AppendCell(std::string& out, std::string_view text, char delimiter)
{
    if (!HasQuotedByte(text, delimiter)) {
        out += text;
        return;
    }
    out.push_back(kQuote);
    for (std::size_t from = 0;;) {
        const std::size_t quote = text.find(kQuote, from);
        if (quote == std::string_view::npos) {
            out.append(text.substr(from));
            break;
        }
        out.append(text.substr(from, quote + 1 - from));
        out.push_back(kQuote);  // doubled
        from = quote + 1;
    }
    out.push_back(kQuote);
}

}  // namespace provisio
