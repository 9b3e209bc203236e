// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportSortKeys.h"

#include <algorithm>

namespace provisio {

namespace {
// Folds ASCII only; UTF-8 lead and continuation bytes pass unchanged, so non-ASCII letters must
// match exactly.
char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}
}  // namespace

ReportSortKeys::ReportSortKeys(std::vector<std::string_view> keyNames)
    : m_keyNames(std::move(keyNames))
{
}

// With eight key names, {3, 3, 99, 0} gives (3, ascending), (0, ascending).
void ReportSortKeys::SetKeys(const std::vector<int>& keys)
{
    m_keys.clear();
    for (int k : keys) {
        if (!IsKey(k))
            continue;
        if (std::any_of(m_keys.begin(), m_keys.end(), [k](const ReportSortKey& e) { return e.m_key == k; }))
            continue;
        m_keys.push_back({k, true});
    }
}

// Every code is checked before anything is assigned, so a failure leaves the list as it was. An
// empty vector is accepted and clears the keys.
bool ReportSortKeys::Assign(const std::vector<ReportSortKey>& keys)
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!IsKey(keys[i].m_key))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (keys[j].m_key == keys[i].m_key)
                return false;
    }
    m_keys = keys;
    return true;
}

// From (Aisle, Item), Push(Item) gives (Item, Aisle). A second Push(Item) flips it to (Item
// descending, Aisle).
void ReportSortKeys::Push(int key)
{
    if (!IsKey(key))
        return;
    if (!m_keys.empty() && m_keys.front().m_key == key) {
        m_keys.front().m_ascending = !m_keys.front().m_ascending;
        return;
    }
    // Dropping the earlier entry keeps each code listed once.
    std::erase_if(m_keys, [key](const ReportSortKey& e) { return e.m_key == key; });
    m_keys.insert(m_keys.begin(), {key, true});
}

std::string ReportSortKeys::GetText() const
{
    std::string text;
    for (const auto& e : m_keys) {
        if (!text.empty())
            text += ", ";
        text += GetKeyName(e.m_key);
    }
    return text;
}

std::string_view ReportSortKeys::GetKeyName(int key) const
{
    // The names are string views, so the strings they point into must outlive this object.
    return IsKey(key) ? m_keyNames[static_cast<std::size_t>(key)] : std::string_view();
}

std::optional<int> ReportSortKeys::FindKey(std::string_view name) const
{
    for (std::size_t k = 0; k < m_keyNames.size(); ++k)
        if (EqualsIgnoringCase(m_keyNames[k], name))
            return static_cast<int>(k);
    return std::nullopt;
}

int ReportSortKeys::Compare(const ReportRow& a, const ReportRow& b) const
{
    for (const auto& e : m_keys) {
        // A key the row holds no value for is skipped rather than read out of range. A final 0
        // leaves the order to the caller's tie-break.
        if (e.m_key >= a.GetValueCount() || e.m_key >= b.GetValueCount())
            continue;
        const int c = CompareValues(a, b, e.m_key);
        if (c != 0)
            return e.m_ascending ? c : -c;
    }
    return 0;
}

int ReportSortKeys::CompareValues(const ReportRow& a, const ReportRow& b, int key)
{
    const ReportSortValue& va = a.GetValue(key);
    const ReportSortValue& vb = b.GetValue(key);
    if (va.GetKind() != vb.GetKind())
        return va.GetKind() < vb.GetKind() ? -1 : 1;
    // Any kind but CellText is numeric. A CellText value names the column whose cell text is
    // compared.
    if (va.GetKind() != ReportSortValue::Kind::CellText)
        return ReportSortValue::CompareNumbers(va, vb);
    // char_traits<char>::compare orders bytes as unsigned char, which for UTF-8
    // is code-point order.
    const int c = a.GetCell(va.GetColumn()).compare(b.GetCell(vb.GetColumn()));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace provisio
