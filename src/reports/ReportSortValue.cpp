// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportSortValue.h"

#include <cmath>
#include <type_traits>

namespace provisio {

namespace {
template <typename T>
int Order(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

int CompareReportSortValues(const ReportSortValue& a, const ReportSortValue& b)
{
    if (a.index() != b.index())
        return a.index() < b.index() ? -1 : 1;
    return std::visit(
        [&b](const auto& va) -> int {
            using T = std::decay_t<decltype(va)>;
            const T& vb = std::get<T>(b);
            if constexpr (std::is_same_v<T, std::string>) {
                // char_traits<char>::compare orders bytes as unsigned char.
                const int c = va.compare(vb);
                return c < 0 ? -1 : (c > 0 ? 1 : 0);
            } else if constexpr (std::is_same_v<T, double>) {
                // A factor read from a damaged file may be NaN; it sorts first so
                // the order stays a strict weak order.
                const bool na = std::isnan(va), nb = std::isnan(vb);
                if (na || nb)
                    return Order(!na, !nb);
                return Order(va, vb);
            } else {
                return Order(va, vb);
            }
        },
        a);
}

}  // namespace provisio
