// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small JSON reader for tests that check the command-line tool's --json output:
// JsonParser(text).Parse(value) builds a Json value, read with [key], [index],
// Size() and the accessors below.

#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Declared ahead because Json holds arrays and objects of itself.
struct Json;
using JsonArray = std::vector<Json>;
using JsonObject = std::vector<std::pair<std::string, Json>>;

// Arrays and objects sit behind shared_ptr, so copying a Json shares the container rather than
// copying it; an object is a vector of pairs, keeping the written key order and any repeated key.
struct Json {
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<JsonArray>, std::shared_ptr<JsonObject>> v;
    // Set only for numbers: the exact text read, as num() returns it.
    std::string numberText;

    // Searches the keys in order and returns the first match; a missing key or a value that is not
    // an object adds a non-fatal failure and returns a null Json, so a chain such as j["a"]["b"]
    // goes on failing without crashing.
    const Json& operator[](const std::string& key) const
    {
        static const Json missing;
        if (auto* o = std::get_if<std::shared_ptr<JsonObject>>(&v))
            for (const auto& [k, val] : **o)
                if (k == key)
                    return val;
        ADD_FAILURE() << "no key " << key;
        return missing;
    }
    // An index past the end, or a value that is not an array, fails the same way and returns a
    // null Json.
    const Json& operator[](std::size_t i) const
    {
        static const Json missing;
        if (auto* a = std::get_if<std::shared_ptr<JsonArray>>(&v); a && i < (*a)->size())
            return (**a)[i];
        ADD_FAILURE() << "no element " << i;
        return missing;
    }
    // Counts elements or members; 0 for any other value, including null.
    std::size_t size() const
    {
        if (auto* a = std::get_if<std::shared_ptr<JsonArray>>(&v))
            return (*a)->size();
        if (auto* o = std::get_if<std::shared_ptr<JsonObject>>(&v))
            return (*o)->size();
        return 0;
    }
    std::vector<std::string> keys() const
    {
        std::vector<std::string> k;
        if (auto* o = std::get_if<std::shared_ptr<JsonObject>>(&v))
            for (const auto& e : **o)
                k.push_back(e.first);
        return k;
    }
    // A non-string gives the fixed text "<not a string>", so a comparison against it fails with a
    // readable value.
    const std::string& str() const
    {
        static const std::string none = "<not a string>";
        auto* s = std::get_if<std::string>(&v);
        return s ? *s : none;
    }
    // Numbers as written, so that 1.0 and 1 can be told apart.
    const std::string& num() const { return numberText; }
    // False for any value that is not a bool, as well as for false itself.
    bool boolean() const { return std::get_if<bool>(&v) && std::get<bool>(v); }
};

// The parser keeps a reference to the text, so the string passed in must live as long as the
// parser.
class JsonParser {
public:
    explicit JsonParser(const std::string& text)
        : m_s(text)
    {
    }
    // Succeeds only when one value is followed by nothing but whitespace, so "1 2" fails; on
    // failure out may hold a partly built value.
    bool Parse(Json& out)
    {
        if (!Value(out))
            return false;
        Skip();
        return m_i == m_s.size();
    }

private:
    void Skip()
    {
        // std::isspace needs a value in the unsigned char range, hence the cast of each char.
        while (m_i < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_i])))
            ++m_i;
    }
    // Consumes word only when the text at the cursor starts with it; otherwise the cursor stays
    // put.
    bool Lit(const char* word)
    {
        const std::string w(word);
        if (m_s.compare(m_i, w.size(), w) != 0)
            return false;
        m_i += w.size();
        return true;
    }
    bool Value(Json& out)
    {
        Skip();
        if (m_i >= m_s.size())
            return false;
        const char c = m_s[m_i];
        if (c == '{')
            return Object(out);
        if (c == '[')
            return Array(out);
        if (c == '"') {
            std::string s;
            if (!String(s))
                return false;
            out.v = s;
            return true;
        }
        if (Lit("true")) {
            out.v = true;
            return true;
        }
        if (Lit("false")) {
            out.v = false;
            return true;
        }
        if (Lit("null")) {
            out.v = nullptr;
            return true;
        }
        // Numbers are taken loosely: a leading minus, then any run of digits, dots, exponent
        // letters and signs; strtod gives the value while numberText keeps the written form, so
        // "1.0" reads as 1 with num() "1.0".
        const std::size_t start = m_i;
        if (m_s[m_i] == '-')
            ++m_i;
        while (m_i < m_s.size() && (std::isdigit(static_cast<unsigned char>(m_s[m_i])) || m_s[m_i] == '.' ||
                                    m_s[m_i] == 'e' || m_s[m_i] == 'E' || m_s[m_i] == '+' || m_s[m_i] == '-'))
            ++m_i;
        if (m_i == start)
            return false;
        out.numberText = m_s.substr(start, m_i - start);
        out.v = std::strtod(out.numberText.c_str(), nullptr);
        return true;
    }
    // Entered with the cursor on the opening quote; on success it stops just past the closing one.
    bool String(std::string& s)
    {
        ++m_i;  // opening quote
        while (m_i < m_s.size()) {
            const char c = m_s[m_i++];
            if (c == '"')
                return true;
            if (static_cast<unsigned char>(c) < 0x20)
                return false;  // raw control characters are not JSON
            if (c != '\\') {
                s += c;
                continue;
            }
            if (m_i >= m_s.size())
                return false;
            const char e = m_s[m_i++];
            switch (e) {
            case '"': s += '"'; break;
            case '\\': s += '\\'; break;
            case '/': s += '/'; break;
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'b': s += '\b'; break;
            case 'f': s += '\f'; break;
            // Takes exactly four hex digits and allows only code points below 0x80, one byte each.
            case 'u': {
                if (m_i + 4 > m_s.size())
                    return false;
                const unsigned cp = std::stoul(m_s.substr(m_i, 4), nullptr, 16);
                m_i += 4;
                if (cp >= 0x80)
                    return false;  // enough for this tool's output
                s += static_cast<char>(cp);
                break;
            }
            default: return false;
            }
        }
        return false;
    }
    bool Array(Json& out)
    {
        auto arr = std::make_shared<JsonArray>();
        ++m_i;
        Skip();
        // An empty array is handled before the loop, which needs a value after each comma, so
        // "[1,]" fails.
        if (m_i < m_s.size() && m_s[m_i] == ']') {
            ++m_i;
            out.v = arr;
            return true;
        }
        for (;;) {
            Json item;
            if (!Value(item))
                return false;
            arr->push_back(item);
            Skip();
            if (m_i >= m_s.size())
                return false;
            if (m_s[m_i] == ',') {
                ++m_i;
                continue;
            }
            if (m_s[m_i] == ']') {
                ++m_i;
                out.v = arr;
                return true;
            }
            return false;
        }
    }
    bool Object(Json& out)
    {
        auto obj = std::make_shared<JsonObject>();
        ++m_i;
        Skip();
        if (m_i < m_s.size() && m_s[m_i] == '}') {
            ++m_i;
            out.v = obj;
            return true;
        }
        // Each member needs a quoted key, a colon and a value; a comma before the closing brace
        // makes the next turn fail on the missing key.
        for (;;) {
            Skip();
            std::string key;
            if (m_i >= m_s.size() || m_s[m_i] != '"' || !String(key))
                return false;
            Skip();
            if (m_i >= m_s.size() || m_s[m_i++] != ':')
                return false;
            Json val;
            if (!Value(val))
                return false;
            // Members are appended in reading order; a repeated key adds a second pair.
            obj->emplace_back(key, val);
            Skip();
            if (m_i >= m_s.size())
                return false;
            if (m_s[m_i] == ',') {
                ++m_i;
                continue;
            }
            if (m_s[m_i] == '}') {
                ++m_i;
                out.v = obj;
                return true;
            }
            return false;
        }
    }

    const std::string& m_s;
    // Index of the next unread character in m_s.
    std::size_t m_i = 0;
};
