// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NameFolding.h"

#include <cstdint>

namespace provisio {

namespace {

// The plain letter of each code point U+00C0..U+017F, 16 to a line; '=' keeps the
// character (the signs × and ÷), '*' is spelled out by Ligature.
constexpr std::string_view kLatinLetters =
    "aaaaaa*ceeeeiiii"   // U+00C0
    "dnooooo=ouuuuy**"   // U+00D0
    "aaaaaa*ceeeeiiii"   // U+00E0
    "dnooooo=ouuuuy*y"   // U+00F0
    "aaaaaaccccccccdd"   // U+0100
    "ddeeeeeeeeeegggg"   // U+0110
    "gggghhhhiiiiiiii"   // U+0120
    "ii**jjkkklllllll"   // U+0130
    "lllnnnnnnnnnoooo"   // U+0140
    "oo**rrrrrrssssss"   // U+0150
    "ssttttttuuuuuuuu"   // U+0160
    "uuuuwwyyyzzzzzzs";  // U+0170
constexpr std::uint32_t kFirstLatin = 0xC0;
static_assert(kLatinLetters.size() == 0x180 - kFirstLatin);

std::string_view Ligature(std::uint32_t codePoint)
{
    switch (codePoint) {
    case 0xC6:
    case 0xE6: return "ae";
    case 0xDE:
    case 0xFE: return "th";
    case 0xDF: return "ss";
    case 0x132:
    case 0x133: return "ij";
    case 0x152:
    case 0x153: return "oe";
    default: return {};
    }
}

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The code point of the two-byte UTF-8 sequence at text[i], or 0 when there is none:
// every character this folding changes is one of them.
std::uint32_t TwoByteCodePoint(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0xC2 || lead > 0xDF || i + 1 >= text.size() || !IsContinuation(text[i + 1]))
        return 0;
    return ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
}

bool IsAsciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

}  // namespace

std::string_view TrimBlanks(std::string_view text)
{
    for (;;) {
        if (!text.empty() && IsAsciiBlank(text.front()))
            text.remove_prefix(1);
        else if (text.starts_with(kNoBreakSpace))
            text.remove_prefix(kNoBreakSpace.size());
        else
            break;
    }
    for (;;) {
        if (!text.empty() && IsAsciiBlank(text.back()))
            text.remove_suffix(1);
        else if (text.ends_with(kNoBreakSpace))
            text.remove_suffix(kNoBreakSpace.size());
        else
            break;
    }
    return text;
}

std::string FoldName(std::string_view name)
{
    const std::string_view text = TrimBlanks(name);
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
            ++i;
            continue;
        }
        const std::uint32_t codePoint = TwoByteCodePoint(text, i);
        if (codePoint >= 0x300 && codePoint <= 0x36F) {
            i += 2;  // a combining accent
            continue;
        }
        if (codePoint >= kFirstLatin && codePoint < kFirstLatin + kLatinLetters.size()) {
            const char letter = kLatinLetters[codePoint - kFirstLatin];
            if (letter == '*')
                folded += Ligature(codePoint);
            else if (letter != '=')
                folded += letter;
            else
                folded.append(text.substr(i, 2));
            i += 2;
            continue;
        }
        folded += c;
        ++i;
    }
    return folded;
}

}  // namespace provisio
