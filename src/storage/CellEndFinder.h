// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds where unquoted cells end (the next delimiter, CR or LF) in a buffer read
// front to back. Each 64-byte stretch is compared once and its hits kept as a bit
// mask, so the many short cells of a stretch cost a shift and a bit count each
// instead of a fresh scan.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace provisio {

// Bit i is set where p[i] is one of a, b, c and d, for the sixteen bytes from p;
// compared all at once where the processor can.
inline unsigned MatchMask16(const char* p, char a, char b, char c, char d)
{
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(a)), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(b))),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(d))));
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
#else
    unsigned mask = 0;
    for (unsigned i = 0; i < 16; ++i)
        if (p[i] == a || p[i] == b || p[i] == c || p[i] == d)
            mask |= 1u << i;
    return mask;
#endif
}

class CellEndFinder {
public:
    CellEndFinder(const char* begin, const char* end, char delimiter)
        : m_base(begin)
        , m_end(end)
        , m_delimiter(delimiter)
    {
        m_mask = Scan(begin);
    }

    // The first delimiter, CR or LF at or after p, or the buffer's end. Bytes
    // before the last position asked about may change between calls; later ones
    // must not.
    const char* Next(const char* p)
    {
        for (;;) {
            const auto offset = static_cast<std::size_t>(p - m_base);
            if (p >= m_base && offset < kStretch) {
                const std::uint64_t later = m_mask >> offset;
                if (later != 0)
                    return p + __builtin_ctzll(later);
                p = m_base + kStretch;
            }
            if (p >= m_end)
                return m_end;
            m_base = p;
            m_mask = Scan(p);
        }
    }

private:
    static constexpr std::size_t kStretch = 64;

    std::uint64_t Scan(const char* p) const
    {
        std::uint64_t mask = 0;
        const auto left = static_cast<std::size_t>(m_end - p);
        if (left >= kStretch) {
            for (std::size_t i = 0; i < kStretch; i += 16)
                mask |= std::uint64_t{MatchMask16(p + i, m_delimiter, '\r', '\n', '\n')} << i;
            return mask;
        }
        for (std::size_t i = 0; i < left; ++i) {
            const char c = p[i];
            if (c == m_delimiter || c == '\r' || c == '\n')
                mask |= std::uint64_t{1} << i;
        }
        return mask;
    }

    const char* m_base;
    const char* const m_end;
    const char m_delimiter;
    std::uint64_t m_mask;
};

}  // namespace provisio
