// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entry of a plan's stock history: goods bought, eaten or thrown away, with
// the day it happened. Purchases themselves shrink as goods are used; the history
// keeps what happened to them.

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/Date.h"

namespace provisio {

// The values are the order the History window sorts events of one day in.
enum class StockEventKind : std::int32_t {
    Bought = 0,
    Used = 1,
    Spoiled = 2,
};

// "Bought", "Used" or "Spoiled", as the file and the exports write them.
std::string_view StockEventName(StockEventKind kind);
// The kind a file's text names, exactly as written; nothing for any other text.
std::optional<StockEventKind> StockEventFromName(std::string_view text);

struct StockEvent {
    Date m_date;  // the day, at midnight
    std::int32_t m_foodstuffId = 0;
    StockEventKind m_kind = StockEventKind::Bought;
    std::uint32_t m_quantity = 0;
    // Bought: the price paid per unit; Spoiled: the value of what was thrown away;
    // nothing when unknown (a purchase recorded without a price) and for Used.
    std::optional<std::uint32_t> m_cents;

    bool operator==(const StockEvent&) const = default;
};

}  // namespace provisio
