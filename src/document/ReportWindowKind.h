// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report windows a document can have open, one of each kind.

#include <array>
#include <string_view>

namespace provisio {

enum class ReportWindowKind {
    Summary = 0,
    ShoppingList = 1,
    PantryList = 2,
    Rotation = 3,
    Forecast = 4,
    Progress = 5,
    ShoppingTrip = 6,
    History = 7
};

inline constexpr std::array<ReportWindowKind, 8> kAllReportWindowKinds = {
    ReportWindowKind::Summary,      ReportWindowKind::ShoppingList, ReportWindowKind::PantryList,
    ReportWindowKind::Rotation,     ReportWindowKind::Forecast,     ReportWindowKind::Progress,
    ReportWindowKind::ShoppingTrip, ReportWindowKind::History};

// What follows the document's title in the caption of a report window of this kind.
inline constexpr std::string_view ReportWindowTitleSuffix(ReportWindowKind kind)
{
    switch (kind) {
    case ReportWindowKind::Summary: return ": Summary";
    case ReportWindowKind::ShoppingList: return ": Shopping List";
    case ReportWindowKind::PantryList: return ": Pantry List";
    case ReportWindowKind::Rotation: return ": Rotation";
    case ReportWindowKind::Forecast: return ": Spoilage Forecast";
    case ReportWindowKind::Progress: return ": Progress";
    case ReportWindowKind::ShoppingTrip: return ": Shopping Trip";
    case ReportWindowKind::History: return ": History";
    }
    return "";
}

}  // namespace provisio
