// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/StockEvent.h"

namespace provisio {

namespace {

// Indexed by the StockEventKind value, so the order here must follow the enum's 0, 1, 2.
constexpr std::string_view kNames[] = {"Bought", "Used", "Spoiled"};

}  // namespace

std::string_view StockEventName(StockEventKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    // A value outside the enum gets an empty name instead of a read past the array.
    return index < std::size(kNames) ? kNames[index] : std::string_view();
}

std::optional<StockEventKind> StockEventFromName(std::string_view text)
{
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == text)
            return static_cast<StockEventKind>(i);
    return std::nullopt;
}

}  // namespace provisio
