#include "storage/DelimitedTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // One allocation for ordinary files; still correct for pipes and for files
    // that change size while being read.
    out.clear();
    if (std::fseek(f.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(f.get());
        if (size > 0)
            out.resize(static_cast<std::size_t>(size));
        std::fseek(f.get(), 0, SEEK_SET);
    }
    std::size_t used = std::fread(out.data(), 1, out.size(), f.get());
    out.resize(used);
    char block[1 << 16];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, f.get())) > 0)
        out.append(block, got);
    return true;
}

std::size_t CountByte(const char* p, const char* end, char c)
{
    std::size_t n = 0;
    while (const void* hit = std::memchr(p, c, static_cast<std::size_t>(end - p))) {
        ++n;
        p = static_cast<const char*>(hit) + 1;
    }
    return n;
}

// The first delimiter, CR or LF at or after p, or end. Most of a file is unquoted
// cell text, so it is looked at sixteen bytes at a time where the processor can.
char* FindCellEnd(char* p, char* const end, char delimiter)
{
#if defined(__SSE2__)
    const __m128i delimiters = _mm_set1_epi8(delimiter);
    const __m128i crs = _mm_set1_epi8(kCR);
    const __m128i lfs = _mm_set1_epi8(kLF);
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, delimiters),
                                          _mm_or_si128(_mm_cmpeq_epi8(bytes, crs), _mm_cmpeq_epi8(bytes, lfs)));
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0)
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p < end && *p != delimiter && *p != kCR && *p != kLF)
        ++p;
    return p;
}

} // namespace

CDelimitedTable::~CDelimitedTable() = default;

// ---- Cell storage ------------------------------------------------------------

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

CDelimitedTable::CellSlot* CDelimitedTable::DenseSlot(Row& r, std::int32_t column)
{
    if (column < 0 || column >= kDenseColumns)
        return nullptr;
    const auto index = static_cast<std::size_t>(column);
    if (index >= r.dense.size()) {
        // Rows of one file tend to be alike: size a new row like the widest so far.
        if (r.dense.capacity() == 0 && m_nWidthHint > index)
            r.dense.reserve(m_nWidthHint);
        r.dense.resize(index + 1);
        m_nWidthHint = std::max(m_nWidthHint, index + 1);
    }
    return &r.dense[index];
}

std::string_view CDelimitedTable::SlotText(const CellSlot& slot) const
{
    switch (slot.kind) {
    case kView:
        return {slot.view, slot.size};
    case kOwned:
        return m_owned[slot.size];
    default:
        return {};
    }
}

std::string& CDelimitedTable::Cell(std::int32_t row, std::int32_t column)
{
    Row& r = GetOrCreateRow(row);
    CellSlot* slot = DenseSlot(r, column);
    if (!slot) {
        if (!r.sparse)
            r.sparse = std::make_unique<std::map<std::int32_t, std::string>>();
        return (*r.sparse)[column];
    }
    if (slot->kind == kOwned)
        return m_owned[slot->size];
    if (slot->kind == kAbsent && column == 0)
        ++m_nRowCount;
    m_owned.emplace_back(SlotText(*slot));
    slot->kind = kOwned;
    slot->view = nullptr;
    slot->size = static_cast<std::uint32_t>(m_owned.size() - 1);
    return m_owned.back();
}

std::string_view CDelimitedTable::GetCell(std::int32_t row, std::int32_t column) const
{
    const Row* r = FindRow(row);
    if (!r)
        return {};
    if (column >= 0 && column < kDenseColumns) {
        const auto index = static_cast<std::size_t>(column);
        return index < r->dense.size() ? SlotText(r->dense[index]) : std::string_view();
    }
    if (!r->sparse)
        return {};
    auto it = r->sparse->find(column);
    return it == r->sparse->end() ? std::string_view() : std::string_view(it->second);
}

bool CDelimitedTable::HasCell(std::int32_t row, std::int32_t column) const
{
    const Row* r = FindRow(row);
    if (!r)
        return false;
    if (column >= 0 && column < kDenseColumns) {
        const auto index = static_cast<std::size_t>(column);
        return index < r->dense.size() && r->dense[index].kind != kAbsent;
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

void CDelimitedTable::Store(std::int32_t row, std::int32_t column, const char* text, std::size_t size)
{
    Row& r = GetOrCreateRow(row);
    CellSlot* slot = DenseSlot(r, column);
    if (!slot) {
        Cell(row, column).assign(text, size);
        return;
    }
    if (slot->kind == kAbsent && column == 0)
        ++m_nRowCount;
    // An owned string this replaces stays unused in m_owned until the table goes.
    slot->kind = kView;
    slot->view = text;
    slot->size = static_cast<std::uint32_t>(size);
}

// ---- Reading -------------------------------------------------------------------

int CDelimitedTable::Read(const std::string& path, char delimiter, std::int32_t maxRows)
{
    auto bytes = std::make_unique<std::string>();
    if (!ReadWholeFile(path, *bytes))
        return 1;
    // Cells are views into the bytes, with 32-bit lengths.
    if (bytes->size() > std::numeric_limits<std::uint32_t>::max())
        return 1;

    // Cells are unescaped in place: a cell's text never grows, so the write
    // position w never passes the read position p.
    char* const begin = bytes->data();
    char* const end = begin + bytes->size();
    char* p = begin;
    char* start = p;  // first byte of the current cell's text
    char* w = p;      // where the current quoted cell's next byte goes

    {
        const std::size_t lineEnds = CountByte(begin, end, kCR) + CountByte(begin, end, kLF);
        const std::size_t wanted = std::min<std::size_t>(lineEnds + 1, std::size_t{1} << 26);
        if (m_rows.capacity() < wanted)
            m_rows.reserve(wanted);
    }

    enum class State { CellStart, Quoted, AfterQuote };
    State state = State::CellStart;
    std::int32_t row = 0;
    std::int32_t column = 0;
    const bool limited = maxRows >= 0;
    // The row counter changes only when a row ends, so the limit is checked there
    // (and once before the first byte) rather than before every byte.
    auto endRow = [&] {
        ++row;
        column = 0;
        state = State::CellStart;
        return limited && row == maxRows;
    };
    bool stopped = limited && row == maxRows;

    // Store, with the current row looked up once rather than for every cell. The
    // row is looked up again whenever it changes, which is also the only time the
    // row vector can move.
    Row* pRow = nullptr;
    std::int32_t cachedRow = 0;
    auto put = [&](const char* text, std::size_t size) {
        if (pRow == nullptr || cachedRow != row) {
            pRow = &GetOrCreateRow(row);
            cachedRow = row;
        }
        CellSlot* slot = DenseSlot(*pRow, column);
        if (!slot) {
            Store(row, column, text, size);
            return;
        }
        if (slot->kind == kAbsent && column == 0)
            ++m_nRowCount;
        slot->kind = kView;
        slot->view = text;
        slot->size = static_cast<std::uint32_t>(size);
    };

    while (!stopped && p < end) {
        const char c = *p;
        if (state == State::CellStart) {
            if (c == kLF) {
                // The LF of a CR LF pair is skipped; a lone LF ends a row like CR.
                const bool pairedWithCR = p != begin && p[-1] == kCR;
                ++p;
                if (!pairedWithCR) {
                    put(p, 0);
                    stopped = endRow();
                }
            } else if (c == kQuote) {
                ++p;
                start = w = p;
                state = State::Quoted;
            } else if (c == delimiter) {
                put(p, 0);
                ++column;
                ++p;
            } else if (c == kCR) {
                put(p, 0);
                ++p;
                stopped = endRow();
            } else {
                // An unquoted cell: everything up to the next delimiter or line end.
                char* q = FindCellEnd(p, end, delimiter);
                put(p, static_cast<std::size_t>(q - p));
                p = q;
                if (p == end)
                    break;  // kept although no line end follows
                const char terminator = *p++;
                if (terminator == delimiter) {
                    ++column;
                } else {
                    stopped = endRow();
                }
            }
        } else if (state == State::Quoted) {
            void* hit = std::memchr(p, kQuote, static_cast<std::size_t>(end - p));
            char* q = hit ? static_cast<char*>(hit) : end;
            const auto n = static_cast<std::size_t>(q - p);
            if (w != p)
                std::memmove(w, p, n);
            w += n;
            p = q;
            if (p == end)
                break;  // unterminated: not a cell
            ++p;
            state = State::AfterQuote;
        } else {  // AfterQuote
            ++p;
            if (c == kQuote) {
                *w++ = kQuote;
                state = State::Quoted;
            } else if (c == delimiter) {
                put(start, static_cast<std::size_t>(w - start));
                ++column;
                state = State::CellStart;
            } else if (c == kCR || c == kLF) {
                put(start, static_cast<std::size_t>(w - start));
                stopped = endRow();
            } else {
                // Bytes after a closing quote are dropped; the cell stands as it is.
                put(start, static_cast<std::size_t>(w - start));
            }
        }
    }

    // A closed quoted cell still open for more bytes at the end of the file is kept.
    if (!stopped && state == State::AfterQuote)
        put(start, static_cast<std::size_t>(w - start));
    m_fileBytes.push_back(std::move(bytes));
    return 0;
}

// ---- Writing -------------------------------------------------------------------

std::string CDelimitedTable::ToText(char delimiter) const
{
    std::string out;
    const char specials[] = {kQuote, delimiter, kCR, kLF};
    const std::string_view specialSet(specials, sizeof specials);

    auto put = [&](std::string_view text) {
        if (text.find_first_of(specialSet) == std::string_view::npos) {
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
    };

    static const std::map<std::int32_t, std::string> kNone;
    const std::int32_t rows = m_nRowCount;
    std::size_t estimate = 0;
    for (const auto& bytes : m_fileBytes)
        estimate += bytes->size();
    out.reserve(estimate + estimate / 16);
    for (std::int32_t r = 0; r < rows; ++r) {
        const Row* row = FindRow(r);
        if (!row)
            continue;
        const std::int32_t m = GetColumnCount(r);
        if (m <= 0)
            continue;
        const auto& far = row->sparse ? *row->sparse : kNone;
        auto sparse = far.lower_bound(0);
        for (std::int32_t c = 0; c < m; ++c) {
            // Missing cells are written as empty ones.
            if (static_cast<std::size_t>(c) < row->dense.size()) {
                put(SlotText(row->dense[static_cast<std::size_t>(c)]));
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
