// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ordered key list of a sortable report: the primary key first, then the
// tie-breaks, each ascending or descending. A key code is a column index of the
// report and occurs at most once.
//
// How a report window drives it (ReportRows does this for you):
//     opening            SetKeys({0, 1})        "Sorted: Aisle, Item"
//     Sort menu item i   SetKeys(item i's keys)
//     header click on c  SetKeys({c}) right after a menu command or the opening,
//                        else Push(c): c moves to the front ascending, or, when it
//                        is already the primary key, its direction flips.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/ReportRow.h"

namespace provisio {

struct ReportSortKey {
    int m_key;
    bool m_ascending;
    bool operator==(const ReportSortKey&) const = default;
};

class ReportSortKeys {
public:
    // keyNames[k] is the name of key code k in the "Sorted: " text.
    explicit ReportSortKeys(std::vector<std::string_view> keyNames);

    // The list becomes (k1, ascending), ..., (kn, ascending). Codes that name no key,
    // and repeats of a code already listed, are left out.
    void SetKeys(const std::vector<int>& keys);
    // Sets keys with their directions (the command line's --sort). Returns false and
    // changes nothing when a code names no key or occurs twice.
    bool Assign(const std::vector<ReportSortKey>& keys);
    // A second click on the primary key reverses it; any other key moves to the
    // front, ascending. A code that names no key does nothing.
    void Push(int key);

    const std::vector<ReportSortKey>& GetKeys() const { return m_keys; }
    // The key names in list order joined by ", " ("Aisle, Item"); no direction shown.
    std::string GetText() const;
    std::size_t GetKeyNameCount() const { return m_keyNames.size(); }
    std::string_view GetKeyName(int key) const;
    // The code of the key with that name, ignoring ASCII case; empty when none.
    std::optional<int> FindKey(std::string_view name) const;

    // -1, 0 or 1: walks the keys from the front; the first key whose values differ
    // decides (negated for a descending key). a and b hold one value per key code.
    int Compare(const ReportRow& a, const ReportRow& b) const;
    // -1, 0 or 1: the values of two rows under one key code, ascending. Texts
    // compare as unsigned bytes; values of different kinds (never produced by one
    // key) order by kind.
    static int CompareValues(const ReportRow& a, const ReportRow& b, int key);

private:
    // A code without a name stands for a column that is no key (a running total).
    bool IsKey(int key) const
    {
        return key >= 0 && static_cast<std::size_t>(key) < m_keyNames.size() &&
               !m_keyNames[static_cast<std::size_t>(key)].empty();
    }

    std::vector<std::string_view> m_keyNames;
    std::vector<ReportSortKey> m_keys;
};

}  // namespace provisio
