// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportSortKeys.h"

#include <algorithm>

namespace provisio {

namespace {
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

void ReportSortKeys::Push(int key)
{
    if (!IsKey(key))
        return;
    if (!m_keys.empty() && m_keys.front().m_key == key) {
        m_keys.front().m_ascending = !m_keys.front().m_ascending;
        return;
    }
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
    return IsKey(key) ? m_keyNames[static_cast<std::size_t>(key)] : std::string_view();
}

std::optional<int> ReportSortKeys::FindKey(std::string_view name) const
{
    for (std::size_t k = 0; k < m_keyNames.size(); ++k)
        if (EqualsIgnoringCase(m_keyNames[k], name))
            return static_cast<int>(k);
    return std::nullopt;
}

int ReportSortKeys::Compare(const std::vector<ReportSortValue>& a, const std::vector<ReportSortValue>& b) const
{
    for (const auto& e : m_keys) {
        const auto k = static_cast<std::size_t>(e.m_key);
        if (k >= a.size() || k >= b.size())
            continue;
        const int c = CompareReportSortValues(a[k], b[k]);
        if (c != 0)
            return e.m_ascending ? c : -c;
    }
    return 0;
}

}  // namespace provisio
