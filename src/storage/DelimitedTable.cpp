// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/DelimitedTable.h"

#include "storage/CellEndFinder.h"
#include "storage/DelimitedTextWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace provisio {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kQuote = '"';

// Cells are views into the bytes with 32-bit lengths, so a file must stay below 4 GiB.
constexpr std::size_t kMaxFileSize = std::numeric_limits<std::uint32_t>::max();

// Asks for transparent huge pages in the 2 MB-aligned middle of a large block, so
// that filling it takes one page fault per 2 MB instead of one per 4 KB. On a
// virtual machine a fault can cost tens of microseconds, and a large file read
// into a fresh table spent most of its time on them. Only advice: where the kernel
// declines, ordinary pages serve as before.
void AdviseHugePages(const void* block, std::size_t bytes)
{
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto from = (reinterpret_cast<std::uintptr_t>(block) + kHugePage - 1) & ~(kHugePage - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(kHugePage - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

// The whole file in a buffer of its own. The buffer is not zero-filled first:
// every byte of it is about to be overwritten by the file. Still correct for
// pipes and for files that change size while being read. False when the file
// cannot be opened or read, is a directory, is too large or does not fit in memory.
bool ReadWholeFile(const std::string& path, std::unique_ptr<char[]>& out, std::size_t& size)
{
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        return false;
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    std::size_t capacity = 1 << 16;
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        if (static_cast<std::uint64_t>(info.st_size) > kMaxFileSize)
            return false;
        // One more byte than the file holds, so the end shows without a second buffer.
        capacity = static_cast<std::size_t>(info.st_size) + 1;
    }
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[capacity]);
    if (!buffer)
        return false;
    AdviseHugePages(buffer.get(), capacity);
    std::size_t used = 0;
    for (;;) {
        if (used == capacity) {
            if (capacity > kMaxFileSize)
                return false;
            const std::size_t larger = std::min(2 * capacity, kMaxFileSize + 1);
            std::unique_ptr<char[]> grown(new (std::nothrow) char[larger]);
            if (!grown)
                return false;
            std::memcpy(grown.get(), buffer.get(), used);
            buffer = std::move(grown);
            capacity = larger;
        }
        const ssize_t got = ::read(file.fd, buffer.get() + used, capacity - used);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        used += static_cast<std::size_t>(got);
    }
    if (used > kMaxFileSize)
        return false;
    out = std::move(buffer);
    size = used;
    return true;
}

}  // namespace

DelimitedTable::~DelimitedTable() = default;

// ---- Cell storage ------------------------------------------------------------

DelimitedTable::Row* DelimitedTable::FindRow(std::int32_t row)
{
    if (row >= 0 && static_cast<std::size_t>(row) < m_rows.size())
        return &m_rows[static_cast<std::size_t>(row)];
    auto it = m_farRows.find(row);
    return it == m_farRows.end() ? nullptr : &it->second;
}

const DelimitedTable::Row* DelimitedTable::FindRow(std::int32_t row) const
{
    return const_cast<DelimitedTable*>(this)->FindRow(row);
}

DelimitedTable::Row& DelimitedTable::GetOrCreateRow(std::int32_t row)
{
    if (row >= 0) {
        const auto index = static_cast<std::size_t>(row);
        if (index < m_rows.size())
            return m_rows[index];
        if (index == m_rows.size() && m_farRows.empty())
            return m_rows.emplace_back();  // the next row, as when reading a file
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

void DelimitedTable::GrowRow(Row& r, std::uint32_t width)
{
    if (width <= r.capacity) {
        r.width = std::max(r.width, width);
        return;
    }
    if (r.first + r.capacity == m_cells.size()) {
        // The last run (or a row without cells) grows where it is, to exactly its
        // width, so a table filled row by row has no unused slots at all.
        m_cells.resize(r.first + width);
        r.capacity = width;
        r.width = width;
        return;
    }
    // An earlier row moves to the end of the array with room to double, so it
    // moves again only after it has doubled. Its old slots stay behind unused.
    const std::uint32_t capacity = std::max(width, std::min<std::uint32_t>(2 * r.capacity, kDenseColumns));
    const std::size_t first = m_cells.size();
    m_cells.resize(first + capacity);
    std::copy_n(m_cells.begin() + static_cast<std::ptrdiff_t>(r.first), r.width,
                m_cells.begin() + static_cast<std::ptrdiff_t>(first));
    r.first = first;
    r.capacity = capacity;
    r.width = width;
}

DelimitedTable::CellSlot& DelimitedTable::DenseSlot(Row& r, std::int32_t column)
{
    const auto index = static_cast<std::uint32_t>(column);
    if (index >= r.width)
        GrowRow(r, index + 1);
    return m_cells[r.first + index];
}

std::string_view DelimitedTable::SlotText(const CellSlot& slot) const
{
    switch (slot.kind) {
    case kView: return {slot.view, slot.size};
    case kOwned: return m_owned[slot.size];
    default: return {};
    }
}

std::string& DelimitedTable::Cell(std::int32_t row, std::int32_t column)
{
    Row& r = GetOrCreateRow(row);
    if (column < 0 || column >= kDenseColumns) {
        if (!r.sparse)
            r.sparse = std::make_unique<std::map<std::int32_t, std::string>>();
        return (*r.sparse)[column];
    }
    CellSlot& slot = DenseSlot(r, column);
    if (slot.kind == kOwned)
        return m_owned[slot.size];
    if (slot.kind == kAbsent && column == 0)
        ++m_rowCount;
    m_owned.emplace_back(SlotText(slot));
    slot.kind = kOwned;
    slot.view = nullptr;
    slot.size = static_cast<std::uint32_t>(m_owned.size() - 1);
    return m_owned.back();
}

std::string_view DelimitedTable::GetCell(std::int32_t row, std::int32_t column) const
{
    const Row* r = FindRow(row);
    if (!r)
        return {};
    if (column >= 0 && column < kDenseColumns) {
        const auto index = static_cast<std::uint32_t>(column);
        return index < r->width ? SlotText(m_cells[r->first + index]) : std::string_view();
    }
    if (!r->sparse)
        return {};
    auto it = r->sparse->find(column);
    return it == r->sparse->end() ? std::string_view() : std::string_view(it->second);
}

bool DelimitedTable::HasCell(std::int32_t row, std::int32_t column) const
{
    const Row* r = FindRow(row);
    if (!r)
        return false;
    if (column >= 0 && column < kDenseColumns) {
        const auto index = static_cast<std::uint32_t>(column);
        return index < r->width && m_cells[r->first + index].kind != kAbsent;
    }
    return r->sparse && r->sparse->count(column) != 0;
}

std::int32_t DelimitedTable::GetColumnCount(std::int32_t row) const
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
    if (r->width != 0)
        return static_cast<std::int32_t>(r->width);
    if (sparse)
        return oneMore(r->sparse->rbegin()->first);
    return 0;
}

void DelimitedTable::Reserve(std::size_t rows, std::size_t cells)
{
    m_rows.reserve(m_rows.size() + rows);
    m_cells.reserve(m_cells.size() + cells);
    AdviseHugePages(m_rows.data() + m_rows.size(), (m_rows.capacity() - m_rows.size()) * sizeof(Row));
    AdviseHugePages(m_cells.data() + m_cells.size(), (m_cells.capacity() - m_cells.size()) * sizeof(CellSlot));
}

void DelimitedTable::SetCell(std::int32_t row, std::int32_t column, std::string_view text)
{
    Row& r = GetOrCreateRow(row);
    if (column < 0 || column >= kDenseColumns || text.size() > std::numeric_limits<std::uint32_t>::max()) {
        Cell(row, column).assign(text.data(), text.size());
        return;
    }
    if (text.size() > m_textFreeBytes) {
        // Blocks of 64 KB, each kept with the file bytes; a longer text gets its own.
        constexpr std::size_t kBlock = std::size_t{1} << 16;
        const std::size_t size = std::max(kBlock, text.size());
        m_fileBytes.push_back(std::make_unique_for_overwrite<char[]>(size));
        m_textFree = m_fileBytes.back().get();
        m_textFreeBytes = size;
    }
    char* const copy = m_textFree;
    if (!text.empty())
        std::memcpy(copy, text.data(), text.size());
    m_textFree += text.size();
    m_textFreeBytes -= text.size();
    Store(r, row, column, copy, text.size());
}

void DelimitedTable::Store(Row& r, std::int32_t row, std::int32_t column, const char* text, std::size_t size)
{
    if (column < 0 || column >= kDenseColumns) {
        Cell(row, column).assign(text, size);
        return;
    }
    CellSlot& slot = DenseSlot(r, column);
    if (slot.kind == kAbsent && column == 0)
        ++m_rowCount;
    // An owned string this replaces stays unused in m_owned until the table goes.
    slot.kind = kView;
    slot.view = text;
    slot.size = static_cast<std::uint32_t>(size);
}

// ---- Reading -------------------------------------------------------------------

void DelimitedTable::ReserveFor(const char* begin, const char* end, char delimiter)
{
    // Counting every delimiter would cost a pass over the whole file; the first
    // bytes tell the shape well enough. Reserving too much only costs address
    // space: pages never written are never backed by memory.
    const auto size = static_cast<std::size_t>(end - begin);
    const std::size_t sampled = std::min<std::size_t>(size, 1 << 16);
    if (sampled == 0)
        return;
    std::size_t lineEnds = 0;
    std::size_t cellEnds = 0;
    for (const char* p = begin; p != begin + sampled; ++p) {
        lineEnds += *p == kLF;
        cellEnds += *p == delimiter;
    }
    if (lineEnds == 0)
        lineEnds = static_cast<std::size_t>(std::count(begin, begin + sampled, kCR));
    cellEnds += lineEnds;
    auto scaled = [&](std::size_t count) {
        const double estimate =
            static_cast<double>(count + 1) * static_cast<double>(size) / static_cast<double>(sampled) * 1.125;
        return std::min(static_cast<std::size_t>(estimate) + 16, size + 1);
    };
    const std::size_t rows = std::min<std::size_t>(scaled(lineEnds), std::size_t{1} << 26);
    if (m_rows.capacity() < m_rows.size() + rows)
        m_rows.reserve(m_rows.size() + rows);
    const std::size_t cells = scaled(cellEnds);
    if (m_cells.capacity() < m_cells.size() + cells)
        m_cells.reserve(m_cells.size() + cells);
    AdviseHugePages(m_rows.data() + m_rows.size(), (m_rows.capacity() - m_rows.size()) * sizeof(Row));
    AdviseHugePages(m_cells.data() + m_cells.size(), (m_cells.capacity() - m_cells.size()) * sizeof(CellSlot));
}

int DelimitedTable::Read(const std::string& path, char delimiter, std::int32_t maxRows)
{
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    if (!ReadWholeFile(path, bytes, size))
        return 1;
    Parse(std::move(bytes), size, delimiter, maxRows, nullptr);
    return 0;
}

int DelimitedTable::Read(const std::string& path, char delimiter, RowStop& stop)
{
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    if (!ReadWholeFile(path, bytes, size))
        return 1;
    Parse(std::move(bytes), size, delimiter, -1, &stop);
    return 0;
}

void DelimitedTable::ReadText(std::string_view text, char delimiter)
{
    auto bytes = std::make_unique_for_overwrite<char[]>(text.size() + 1);
    std::memcpy(bytes.get(), text.data(), text.size());
    Parse(std::move(bytes), text.size(), delimiter, -1, nullptr);
}

namespace {

// Whether the row starting at p is marker alone (delimiters after it allowed);
// then *after is where the next row starts.
bool IsStopRow(const char* p, const char* end, char delimiter, std::string_view marker, const char** after)
{
    if (static_cast<std::size_t>(end - p) < marker.size() || std::memcmp(p, marker.data(), marker.size()) != 0)
        return false;
    p += marker.size();
    while (p < end && *p == delimiter)
        ++p;
    if (p < end) {
        if (*p == kCR)
            ++p;
        else if (*p != kLF)
            return false;
        if (p < end && *p == kLF)
            ++p;
    }
    *after = p;
    return true;
}

}  // namespace

void DelimitedTable::Parse(std::unique_ptr<char[]> bytes, std::size_t size, char delimiter, std::int32_t maxRows,
                           RowStop* stop)
{
    char* const begin = bytes.get();
    char* const end = begin + size;
    char* p = begin;
    try {
        ReserveFor(begin, end, delimiter);
    } catch (const std::bad_alloc&) {
        // Only a guess failed; the cells still get their room one run at a time.
    }

    constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();
    std::int32_t row = 0;
    // The row limit is checked when a row ends (and once before the first byte)
    // rather than before every byte. Counters stop at the largest index instead
    // of overflowing.
    bool stopped = maxRows == 0;
    m_endsInsideRow = false;

    // Every cell is followed by its terminator: a delimiter, a line end (CR,
    // CR LF or a lone LF) or the end of the file. A cell beginning with a double
    // quote runs to the closing quote, a doubled quote inside standing for one;
    // bytes between the closing quote and the terminator are dropped, though a
    // quote among them opens the cell again. Any other cell runs to its terminator.
    CellEndFinder cellEnds(begin, end, delimiter);
    while (!stopped && p < end) {
        if (stop != nullptr && *p == '[') {
            const char* after = nullptr;
            if (IsStopRow(p, end, delimiter, stop->marker, &after)) {
                stop->found = true;
                stop->rest = std::string_view(after, static_cast<std::size_t>(end - after));
                break;
            }
        }
        // A row without cells so far (every row of a fresh table) gets its run at
        // the end of the array, one cell after the other, with nothing to look up
        // per cell. A row that has cells from an earlier read goes the general way.
        Row& r = GetOrCreateRow(row);
        const bool fresh = r.capacity == 0;
        if (fresh)
            r.first = m_cells.size();
        std::int32_t column = 0;
        bool rowEnded = false;
        while (p < end) {
            const char* text = p;
            std::size_t length = 0;
            bool isCell = true;
            if (*p == kQuote) {
                // Unescaped in place: a cell's text never grows, so the write
                // position w never passes the read position p.
                char* const start = ++p;
                char* w = p;
                // A cell closed and followed by dropped bytes stands even if a
                // quote among them opens it again and the file ends inside it.
                char* closedAt = nullptr;
                for (;;) {
                    void* hit = std::memchr(p, kQuote, static_cast<std::size_t>(end - p));
                    if (hit == nullptr) {
                        p = end;  // unterminated: not a cell, unless closed before
                        isCell = closedAt != nullptr;
                        w = isCell ? closedAt : start;
                        break;
                    }
                    char* const q = static_cast<char*>(hit);
                    const auto n = static_cast<std::size_t>(q - p);
                    if (w != p)
                        std::memmove(w, p, n);
                    w += n;
                    p = q + 1;
                    const char* const closed = p;
                    while (p < end && *p != kQuote && *p != delimiter && *p != kCR && *p != kLF)
                        ++p;
                    if (p != closed)
                        closedAt = w;
                    if (p < end && *p == kQuote) {
                        *w++ = kQuote;
                        ++p;
                        continue;
                    }
                    break;
                }
                text = start;
                length = static_cast<std::size_t>(w - start);
            } else {
                const char* q = cellEnds.Next(p);
                length = static_cast<std::size_t>(q - p);
                p += length;
            }
            if (isCell) {
                if (fresh && column < kDenseColumns)
                    m_cells.push_back(CellSlot{text, static_cast<std::uint32_t>(length), kView});
                else
                    Store(r, row, column, text, length);
            }
            if (p == end)
                break;  // the last cell is kept although no line end follows
            const char terminator = *p++;
            if (terminator != delimiter) {
                if (terminator == kCR && p < end && *p == kLF)
                    ++p;
                rowEnded = true;
                break;
            }
            if (column < kLast)
                ++column;
        }
        if (fresh) {
            r.width = r.capacity = static_cast<std::uint32_t>(m_cells.size() - r.first);
            if (r.width != 0)
                ++m_rowCount;
        }
        // A row is left unended only by the end of the file.
        m_endsInsideRow = !rowEnded;
        if (rowEnded && row < kLast)
            ++row;
        stopped = maxRows >= 0 && row == maxRows;
    }
    m_fileBytes.push_back(std::move(bytes));
    if (stop != nullptr && stop->found)
        stop->owner = m_fileBytes.back();
}

// ---- Writing -------------------------------------------------------------------

std::string DelimitedTable::ToText(char delimiter) const
{
    std::string out;
    auto put = [&](std::string_view text) { DelimitedTextWriter::AppendCell(out, text, delimiter); };

    static const std::map<std::int32_t, std::string> kNone;
    const std::int32_t rows = m_rowCount;
    std::size_t estimate = 0;
    for (const CellSlot& slot : m_cells)
        estimate += slot.kind == kView ? slot.size + 1 : 1;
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
            if (static_cast<std::uint32_t>(c) < row->width) {
                put(SlotText(m_cells[row->first + static_cast<std::uint32_t>(c)]));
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

int DelimitedTable::Write(const std::string& path, char delimiter) const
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

}  // namespace provisio
