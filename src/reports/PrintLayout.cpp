// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/PrintLayout.h"

#include <algorithm>
#include <limits>

namespace provisio {

namespace {

// Cuts a UTF-8 text to at most n bytes without splitting a character.
std::string CutText(std::string text, std::size_t n)
{
    if (text.size() <= n)
        return text;
    std::size_t end = n;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Widths for columns that each need needs[i] and would take captured[i] of the
// page in proportion: the columns whose proportional share is below their need take
// their need, and what is left of the page is shared in proportion among the rest,
// until no column is short. The needs must fit the page together.
std::vector<int> WidthsMakingRoom(const std::vector<int>& captured, const std::vector<std::int64_t>& needs,
                                  std::int64_t pageWidth)
{
    const std::size_t n = captured.size();
    std::vector<bool> fixed(n, false);
    std::vector<int> widths(n, 0);
    for (bool bChanged = true; bChanged;) {
        bChanged = false;
        std::int64_t free = pageWidth;
        std::int64_t shared = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (fixed[i])
                free -= needs[i];
            else
                shared += captured[i];
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (fixed[i]) {
                widths[i] = ClampToInt(needs[i]);
                continue;
            }
            widths[i] = ClampToInt(captured[i] * std::max<std::int64_t>(free, 0) / (shared + 1));
            if (widths[i] < needs[i]) {
                fixed[i] = true;
                bChanged = true;
            }
        }
    }
    // Every column at its need: what the page has left goes to all in proportion.
    if (std::find(fixed.begin(), fixed.end(), false) == fixed.end()) {
        std::int64_t free = pageWidth;
        std::int64_t total = 0;
        for (std::size_t i = 0; i < n; ++i) {
            free -= needs[i];
            total += captured[i];
        }
        for (std::size_t i = 0; i < n; ++i)
            widths[i] = ClampToInt(needs[i] + captured[i] * std::max<std::int64_t>(free, 0) / (total + 1));
    }
    return widths;
}

// Widths for columns whose needs together exceed the page: every column gets its
// need up to one common cap, the largest that keeps the total within the page, so
// that narrow columns (figures, dates) stay whole and only the widest are cut.
std::vector<int> WidthsCappingTheWidest(const std::vector<std::int64_t>& needs, std::int64_t pageWidth)
{
    std::vector<std::int64_t> sorted = needs;
    std::sort(sorted.begin(), sorted.end());
    std::int64_t cap = 0;
    std::int64_t below = 0;  // the needs under the cap, whole
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const std::int64_t rest = static_cast<std::int64_t>(sorted.size() - i);
        // Columns i.. all capped at the same width: how wide can that be?
        cap = std::max<std::int64_t>((pageWidth - below) / rest, 0);
        if (cap < sorted[i])
            break;
        below += sorted[i];
        cap = sorted[i];
    }
    std::vector<int> widths;
    widths.reserve(needs.size());
    for (std::int64_t need : needs)
        widths.push_back(ClampToInt(std::min(need, cap)));
    return widths;
}

}  // namespace

PrintRect PrintPageLayout::CellRect(std::size_t k, std::size_t c) const
{
    const int y = m_headerTop + m_bodyHeight + m_rowGap + static_cast<int>(k) * (m_bodyHeight + m_rowGap);
    const int x = c < m_columnLefts.size() ? m_columnLefts[c] : 0;
    const int w = c < m_columnWidths.size() ? m_columnWidths[c] : 0;
    return {x + m_insetLeft, y, x + w - m_insetRight, y + m_bodyHeight};
}

void PrintLayout::Prepare(std::vector<PrintColumn> columns)
{
    m_captured = std::move(columns);
    std::int64_t total = 0;
    for (PrintColumn& column : m_captured) {
        column.m_header = CutText(std::move(column.m_header), kMaxHeaderLength);
        column.m_width = std::max(column.m_width, 0);
        total += column.m_width;
    }
    m_totalWidth = ClampToInt(total);
    m_columns = m_captured;
    m_jobStarted = false;
    m_rowsPerPage = 0;
    m_maxPage = 0;
}

int PrintLayout::ScaledGap(int n, int nDotsPerInch)
{
    if (nDotsPerInch <= 0)
        nDotsPerInch = kScreenDpi;
    const std::int64_t scaled =
        (static_cast<std::int64_t>(n) * nDotsPerInch * 2 + kScreenDpi) / (std::int64_t{2} * kScreenDpi);
    return std::max(ClampToInt(scaled), 1);
}

void PrintLayout::BeginJob(const PrintRect& drawRect, int nTitleHeight, int nBodyHeight, std::size_t nRows,
                           int nDotsPerInch, const std::vector<int>& textWidths)
{
    m_drawRect = drawRect;
    m_titleHeight = std::max(nTitleHeight, 0);
    m_bodyHeight = std::max(nBodyHeight, 0);
    m_rows = nRows;
    m_rowGap = ScaledGap(1, nDotsPerInch);
    m_bandGap = ScaledGap(3, nDotsPerInch);
    m_insetLeft = ScaledGap(4, nDotsPerInch);
    m_insetRight = ScaledGap(2, nDotsPerInch);

    // The columns fill the page width less a fraction of a column. Always from the
    // captured widths, so that a second job does not shrink them again.
    const std::int64_t pageWidth = std::max(drawRect.Width(), 0);
    m_columns = m_captured;
    for (PrintColumn& column : m_columns)
        column.m_width =
            ClampToInt(static_cast<std::int64_t>(column.m_width) * pageWidth / (m_totalWidth + std::int64_t{1}));
    m_textsFit = true;
    if (!textWidths.empty()) {
        std::vector<int> captured;
        std::vector<std::int64_t> needs;
        std::int64_t totalNeed = 0;
        bool bShort = false;
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            const int nText = i < textWidths.size() ? std::max(textWidths[i], 0) : 0;
            captured.push_back(m_captured[i].m_width);
            // A column without text needs nothing, not even its insets.
            needs.push_back(nText > 0 ? std::int64_t{nText} + m_insetLeft + m_insetRight : 0);
            totalNeed += needs.back();
            bShort = bShort || m_columns[i].m_width < needs.back();
        }
        std::vector<int> widths;
        if (totalNeed > pageWidth) {
            m_textsFit = false;
            widths = WidthsCappingTheWidest(needs, pageWidth);
        } else if (bShort) {
            widths = WidthsMakingRoom(captured, needs, pageWidth);
        }
        for (std::size_t i = 0; i < widths.size(); ++i)
            m_columns[i].m_width = widths[i];
    }

    const int headerTop = drawRect.m_top + m_titleHeight + m_bandGap;
    const int bodyBottom = drawRect.m_bottom - m_bodyHeight - m_bandGap;
    // One line is kept free for the headers. A page too small for even that still
    // takes one row per page rather than none (or a negative count).
    m_rowsPerPage = std::max((bodyBottom - headerTop) / (m_bodyHeight + m_rowGap) - 1, 1);
    const std::size_t rowsPerPage = static_cast<std::size_t>(m_rowsPerPage);
    const std::size_t pages = (nRows + rowsPerPage - 1) / rowsPerPage;
    m_maxPage = ClampToInt(static_cast<std::int64_t>(std::min<std::size_t>(pages, std::numeric_limits<int>::max())));
    m_jobStarted = true;
}

bool PrintLayout::HasPage(int nPage) const
{
    return m_jobStarted && nPage >= 1 && nPage <= GetPageCount();
}

int PrintLayout::GetPageCount() const
{
    return std::max(m_maxPage, 1);
}

PrintPageLayout PrintLayout::LayoutPage(int nPage) const
{
    const int L = m_drawRect.m_left;
    const int T = m_drawRect.m_top;
    const int R = m_drawRect.m_right;
    const int B = m_drawRect.m_bottom;
    const int H = m_bodyHeight;

    PrintPageLayout page;
    page.m_page = nPage;
    page.m_bodyHeight = H;
    page.m_rowGap = m_rowGap;
    page.m_insetLeft = m_insetLeft;
    page.m_insetRight = m_insetRight;
    page.m_titleBand = {L, T, R, T + m_titleHeight};
    page.m_headerTop = T + m_titleHeight + m_bandGap;
    page.m_footerBand = {L, B - H, R, B};
    page.m_bodyBottom = B - H - m_bandGap;
    page.m_frame = {L, page.m_headerTop - 1, R, page.m_bodyBottom};

    int x = L;
    for (const PrintColumn& column : m_columns) {
        page.m_columnLefts.push_back(x);
        page.m_columnWidths.push_back(column.m_width);
        page.m_columnLines.push_back({x, page.m_headerTop - 1, x, page.m_bodyBottom});
        page.m_headerRects.push_back({x, page.m_headerTop, x + column.m_width, page.m_headerTop + H});
        x += column.m_width;
    }
    page.m_headerRule = {L, page.m_headerTop + H, R, page.m_headerTop + H};

    if (nPage >= 1 && m_rowsPerPage > 0) {
        const std::size_t rowsPerPage = static_cast<std::size_t>(m_rowsPerPage);
        const std::size_t first = static_cast<std::size_t>(nPage - 1) * rowsPerPage;
        page.m_firstRow = first;
        page.m_rowCount = first < m_rows ? std::min(rowsPerPage, m_rows - first) : 0;
    }
    return page;
}

std::string PrintLayout::PageText(int nPage)
{
    return "Page " + std::to_string(nPage);
}

}  // namespace provisio
