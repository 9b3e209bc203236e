// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "model/Money.h"
#include "model/Purchase.h"

namespace provisio {

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    // The bytes are read as unsigned so that the comparisons with 0x80, 0xC2 and the other limits
    // work whether plain char is signed or not.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if (b0 < 0x80)
        return 1;
    // Lead bytes 0xC0 and 0xC1 fall through to the final else because they could only start
    // overlong two-byte forms. That is why the overlong check further down needs no case for
    // two-byte sequences.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0Fu;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07u;
    } else
        return 0;
    // A sequence cut short by the end of the text counts as invalid, so the loop below never reads
    // past text.size().
    if (i + len > text.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits. For E2 82 AC, cp goes from 0x2 to 0x82 and then to
        // 0x20AC, and the length is 3.
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            const std::size_t len = Utf8Length(text, i);
            if (len == 0) {
                // Only the one bad byte is replaced and skipped, so decoding starts again at the
                // next byte. For example, "\xC3(" becomes U+FFFD followed by "(".
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, len));
                i += len;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20 || u == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(u));
                out += buf;
            } else {
                out += c;
            }
        }
        ++i;
    }
    out += '"';
    return out;
}

std::string JsonReal(double value)
{
    if (!std::isfinite(value))
        return "null";
    char buf[64];
    // std::to_chars with no format gives the shortest text that reads back to the same double.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, res.ptr);
    // A whole value would otherwise look like an integer to a JSON reader, so 2 becomes "2.0".
    // Text that already has a point or an exponent, such as "1e+20", is left as it is.
    if (text.find_first_of(".eE") == std::string::npos)
        text += ".0";
    return text;
}

std::string JsonDateMembers(std::string_view key, const Date& date)
{
    const std::string name(key);
    if (!date.IsValid())
        return "\"" + name + "\": null, \"" + name + "_iso\": null";
    return "\"" + name + "\": " + JsonString(date.Format()) + ", \"" + name + "_iso\": " + JsonString(date.FormatIso());
}

std::string JsonPurchaseMembers(const Purchase& purchase)
{
    // price_paid_cents is left out entirely, not written as null, when the purchase has no price
    // paid.
    return JsonDateMembers("purchased", purchase.m_purchased) + ", " + JsonDateMembers("expires", purchase.m_expires) +
           ", \"quantity\": " + std::to_string(purchase.m_quantity) +
           (purchase.m_pricePaid ? ", \"price_paid_cents\": " + std::to_string(*purchase.m_pricePaid) : std::string());
}

}  // namespace provisio
