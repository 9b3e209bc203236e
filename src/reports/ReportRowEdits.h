// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a list showing report rows is told while ReportRows follows a change, so it
// can redraw only what moved. Row numbers are display positions at the moment of
// the call; Begin calls come before the rows change, End calls after.

#include <cstddef>
#include <vector>

namespace provisio {

class ReportRowEdits {
public:
    virtual ~ReportRowEdits() = default;

    // Every row may change (a rebuild or a new order).
    virtual void BeginReset() = 0;
    virtual void EndReset() = 0;
    // Rows first..last (inclusive) go.
    virtual void BeginRemove(std::size_t first, std::size_t last) = 0;
    virtual void EndRemove() = 0;
    // Rows arrive at first..last (inclusive), moving the rows from first on down.
    virtual void BeginInsert(std::size_t first, std::size_t last) = 0;
    virtual void EndInsert() = 0;
    // Rows first..last keep their place but show new texts.
    virtual void RowsChanged(std::size_t first, std::size_t last) = 0;
    // Many rows went and others arrived in one go, scattered through the list (a
    // Show command); the rows that stayed keep their order and their texts.
    // dropped: where the rows that went stood before, ascending; arrived: where the
    // new rows stand after, ascending.
    virtual void BeginRearrange() = 0;
    virtual void EndRearrange(const std::vector<std::size_t>& dropped, const std::vector<std::size_t>& arrived) = 0;
};

}  // namespace provisio
