#pragma once
// The four report windows a document can have open, one of each kind.

#include <array>
#include <string_view>

enum class ReportWindowKind { Summary = 0, ShoppingList = 1, PantryList = 2, Rotation = 3 };

inline constexpr std::array<ReportWindowKind, 4> kAllReportWindowKinds = {
    ReportWindowKind::Summary, ReportWindowKind::ShoppingList, ReportWindowKind::PantryList,
    ReportWindowKind::Rotation};

// What follows the document's title in the caption of a report window of this kind.
inline constexpr std::string_view ReportWindowTitleSuffix(ReportWindowKind kind) {
    switch (kind) {
    case ReportWindowKind::Summary: return ": Summary";
    case ReportWindowKind::ShoppingList: return ": Shopping List";
    case ReportWindowKind::PantryList: return ": Pantry List";
    case ReportWindowKind::Rotation: return ": Rotation";
    }
    return "";
}
