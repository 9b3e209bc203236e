// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shelf life as the windows and printouts say it, in the language in use: the
// detail form's box ("18 month(s)", "18 mes(es)") and the reports' Life cells
// ("18 M", "18 m"). The core's English forms keep serving files and exports.

#include <QString>

#include <cstdint>
#include <string_view>

namespace provisio {

class ShelfLifeText {
public:
    // What the shelf-life box shows: "N/A", "%1 year(s)" or "%1 month(s)", translated.
    static QString BoxText(std::int32_t months);
    // What the box holds, in months: the English forms as ParseShelfLife reads them,
    // and the translated ones ("2 años" is 24).
    static std::int32_t Read(const QString& text);
    // A report's Life cell ("18 M", "2 Y", empty) in the language in use.
    static QString CellText(std::string_view cell);
};

}  // namespace provisio
