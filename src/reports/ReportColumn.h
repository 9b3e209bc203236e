// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One column of a report list: its header, how its cells are aligned and its width
// in screen pixels. A list view inserts these as they are; the printout scales the
// widths to the page.

#include <string_view>

namespace provisio {

enum class ReportAlign { Left, Center, Right };

struct ReportColumn {
    std::string_view m_header;
    ReportAlign m_align;
    int m_width;
};

}  // namespace provisio
