#include "storage/DelimitedTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kQuote = '"';

bool ReadWholeFile(const std::string& path, std::string& out)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return false;
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f)
        return false;
    // Read in large blocks: one allocation for ordinary files, and still correct
    // for pipes and files that change size while being read.
    out.clear();
    if (std::fseek(f.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(f.get());
        if (size > 0)
            out.reserve(static_cast<std::size_t>(size));
        std::fseek(f.get(), 0, SEEK_SET);
    }
    char block[1 << 16];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, f.get())) > 0)
        out.append(block, got);
    return true;
}

} // namespace

CDelimitedTable::~CDelimitedTable() = default;

CDelimitedTable::Row* CDelimitedTable::FindRow(std::int32_t row)
{
    if (row >= 0 && static_cast<std::size_t>(row) < m_rows.size())
        return &m_rows[static_cast<std::size_t>(row)];
    auto it = m_farRows.find(row);
    return it == m_farRows.end() ? nullptr : &it->second;
}

const CDelimitedTable::Row* CDelimitedTable::FindRow(std::int32_t row) const
{
    return const_cast<CDelimitedTable*>(this)->FindRow(row);
}

CDelimitedTable::Row& CDelimitedTable::GetOrCreateRow(std::int32_t row)
{
    if (row >= 0) {
        const auto index = static_cast<std::size_t>(row);
        if (index < m_rows.size())
            return m_rows[index];
        if (index < m_rows.size() + kDenseRowSlack) {
            m_rows.resize(index + 1);
            // Rows that had to live aside until the vector reached them move in.
            while (!m_farRows.empty() && m_farRows.begin()->first >= 0 &&
                   static_cast<std::size_t>(m_farRows.begin()->first) < m_rows.size()) {
                auto node = m_farRows.extract(m_farRows.begin());
                m_rows[static_cast<std::size_t>(node.key())] = std::move(node.mapped());
            }
            return m_rows[index];
        }
    }
    return m_farRows[row];
}

std::string& CDelimitedTable::CellInRow(Row& r, std::int32_t column)
{
    if (column >= 0 && column < kDenseColumns) {
        const auto index = static_cast<std::size_t>(column);
        if (index >= r.dense.size()) {
            // Rows of one file tend to be alike: size a new row like the last one.
            if (r.dense.capacity() == 0 && m_nWidthHint > index)
                r.dense.reserve(m_nWidthHint);
            r.dense.resize(index + 1);
            if (index + 1 > m_nWidthHint)
                m_nWidthHint = index + 1;
        }
        CellSlot& slot = r.dense[index];
        if (!slot.exists) {
            slot.exists = true;
            if (column == 0)
                ++m_nRowCount;
        }
        return slot.text;
    }
    if (!r.sparse)
        r.sparse = std::make_unique<std::map<std::int32_t, std::string>>();
    return (*r.sparse)[column];
}

std::string& CDelimitedTable::Cell(std::int32_t row, std::int32_t column)
{
    return CellInRow(GetOrCreateRow(row), column);
}

const std::string& CDelimitedTable::GetCell(std::int32_t row, std::int32_t column) const
{
    static const std::string kEmpty;
    const Row* r = FindRow(row);
    if (!r)
        return kEmpty;
    if (column >= 0 && column < kDenseColumns) {
        const auto index = static_cast<std::size_t>(column);
        return index < r->dense.size() ? r->dense[index].text : kEmpty;
    }
    if (!r->sparse)
        return kEmpty;
    auto it = r->sparse->find(column);
    return it == r->sparse->end() ? kEmpty : it->second;
}

bool CDelimitedTable::HasCell(std::int32_t row, std::int32_t column) const
{
    const Row* r = FindRow(row);
    if (!r)
        return false;
    if (column >= 0 && column < kDenseColumns) {
        const auto index = static_cast<std::size_t>(column);
        return index < r->dense.size() && r->dense[index].exists;
    }
    return r->sparse && r->sparse->count(column) != 0;
}

std::int32_t CDelimitedTable::GetColumnCount(std::int32_t row) const
{
    const Row* r = FindRow(row);
    if (!r)
        return 0;
    // Sparse columns are either negative or beyond every dense one. A cell in the
    // very last column would make the count overflow; it is held at the maximum.
    auto oneMore = [](std::int32_t column) {
        return column == std::numeric_limits<std::int32_t>::max() ? column : column + 1;
    };
    const bool sparse = r->sparse && !r->sparse->empty();
    if (sparse && r->sparse->rbegin()->first >= kDenseColumns)
        return oneMore(r->sparse->rbegin()->first);
    if (!r->dense.empty())
        return static_cast<std::int32_t>(r->dense.size());
    if (sparse)
        return oneMore(r->sparse->rbegin()->first);
    return 0;
}

void CDelimitedTable::Store(std::int32_t row, std::int32_t column, std::string& text)
{
    std::string& cell = Cell(row, column);
    cell.swap(text);
    text.clear();
}

int CDelimitedTable::Read(const std::string& path, char delimiter, std::int32_t maxRows)
{
    std::string data;
    if (!ReadWholeFile(path, data))
        return 1;

    enum class State { CellStart, Unquoted, Quoted, AfterQuote };
    State state = State::CellStart;
    std::int32_t row = 0;
    std::int32_t column = 0;
    std::string buffer;

    // One allocation for the row index instead of repeated growth.
    {
        const std::size_t lineEnds = static_cast<std::size_t>(
            std::count_if(data.begin(), data.end(), [](char c) { return c == kCR || c == kLF; }));
        const std::size_t wanted = std::min<std::size_t>(lineEnds + 1, 1u << 26);
        if (m_rows.capacity() < wanted)
            m_rows.reserve(wanted);
    }

    const char* p = data.data();
    const char* const end = p + data.size();
    const bool limited = maxRows >= 0;

    auto endRow = [&] {
        Store(row, column, buffer);
        ++row;
        column = 0;
        state = State::CellStart;
    };

    // The row counter changes only when a row ends, so the limit is checked there
    // (and once before the first byte) rather than before every byte.
    if (limited && row == maxRows)
        return 0;

    while (p < end) {
        const char c = *p;
        switch (state) {
        case State::CellStart:
            buffer.clear();
            if (c == kLF) {
                // The LF of a CR LF pair is skipped; a lone LF ends a row like CR.
                if (p != data.data() && p[-1] == kCR) {
                    ++p;
                    continue;
                }
                ++p;
                endRow();
                if (limited && row == maxRows)
                    return 0;
                continue;
            }
            if (c == kQuote) {
                state = State::Quoted;
                ++p;
                continue;
            }
            if (c == delimiter) {
                Store(row, column, buffer);
                ++column;
                ++p;
                continue;
            }
            if (c == kCR) {
                ++p;
                endRow();
                if (limited && row == maxRows)
                    return 0;
                continue;
            }
            state = State::Unquoted;
            [[fallthrough]];
        case State::Unquoted: {
            // Take the whole run up to the next delimiter or line end in one go.
            const char* q = p;
            while (q < end && *q != delimiter && *q != kCR && *q != kLF)
                ++q;
            buffer.append(p, static_cast<std::size_t>(q - p));
            p = q;
            if (p == end)
                break;
            ++p;
            if (*(p - 1) == delimiter) {
                Store(row, column, buffer);
                ++column;
                state = State::CellStart;
            } else {
                endRow();
                if (limited && row == maxRows)
                    return 0;
            }
            continue;
        }
        case State::Quoted: {
            const void* hit = std::memchr(p, kQuote, static_cast<std::size_t>(end - p));
            const char* q = hit ? static_cast<const char*>(hit) : end;
            buffer.append(p, static_cast<std::size_t>(q - p));
            p = q;
            if (p == end)
                break;
            ++p;
            state = State::AfterQuote;
            continue;
        }
        case State::AfterQuote:
            ++p;
            if (c == kQuote) {
                buffer.push_back(kQuote);
                state = State::Quoted;
            } else if (c == delimiter) {
                Store(row, column, buffer);
                ++column;
                state = State::CellStart;
            } else if (c == kCR || c == kLF) {
                endRow();
                if (limited && row == maxRows)
                    return 0;
            } else {
                // Bytes after a closing quote are dropped; the cell is stored as is.
                Cell(row, column) = buffer;
            }
            continue;
        }
    }

    // A cell still in progress at the end of the file is kept; an unterminated
    // quoted cell is not a cell.
    if (state == State::Unquoted || state == State::AfterQuote)
        Store(row, column, buffer);
    return 0;
}

std::string CDelimitedTable::ToText(char delimiter) const
{
    std::string out;
    const char specials[] = {kQuote, delimiter, kCR, kLF, '\0'};
    const std::string_view specialSet(specials, 4);

    auto put = [&](const std::string& text) {
        if (text.find_first_of(specialSet) == std::string::npos) {
            out += text;
            return;
        }
        out.push_back(kQuote);
        for (char c : text) {
            if (c == kQuote)
                out.push_back(kQuote);
            out.push_back(c);
        }
        out.push_back(kQuote);
    };

    const std::int32_t rows = m_nRowCount;
    for (std::int32_t r = 0; r < rows; ++r) {
        const Row* row = FindRow(r);
        if (!row)
            continue;
        const std::int32_t m = GetColumnCount(r);
        if (m <= 0)
            continue;
        static const std::map<std::int32_t, std::string> kNone;
        const auto& far = row->sparse ? *row->sparse : kNone;
        auto sparse = far.lower_bound(0);
        for (std::int32_t c = 0; c < m; ++c) {
            // Missing cells are written as empty ones.
            if (static_cast<std::size_t>(c) < row->dense.size()) {
                put(row->dense[static_cast<std::size_t>(c)].text);
            } else if (sparse != far.end() && sparse->first == c) {
                put(sparse->second);
                ++sparse;
            }
            if (c < m - 1) {
                out.push_back(delimiter);
            } else {
                out.push_back(kCR);
                out.push_back(kLF);
            }
        }
    }
    return out;
}

int CDelimitedTable::Write(const std::string& path, char delimiter) const
{
    const std::string text = ToText(delimiter);
    FilePtr f(std::fopen(path.c_str(), "wb"));
    if (!f)
        return 1;
    bool ok = std::fwrite(text.data(), 1, text.size(), f.get()) == text.size();
    ok = std::fflush(f.get()) == 0 && ok;
    // A failed close (a full disk, a lost network share) loses the data too.
    ok = std::fclose(f.release()) == 0 && ok;
    return ok ? 0 : 1;
}
