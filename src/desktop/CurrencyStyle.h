// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The household's currency as the windows show it: its symbol, and whether it goes
// before the amount ("$12.50") or after it ("12,50 €").

#include <QString>

namespace provisio {

struct CurrencyStyle {
    enum class Placement { Before, After };

    QString m_symbol;
    Placement m_placement = Placement::Before;

    bool operator==(const CurrencyStyle&) const = default;
};

}  // namespace provisio
