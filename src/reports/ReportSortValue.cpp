// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportSortValue.h"

#include <cmath>

namespace provisio {

namespace {
// Gives -1, 0 or 1 using only operator<, so any type with a strict order fits. For example,
// Order(3, 5) is -1, Order(5, 3) is 1 and Order(4, 4) is 0.
template <typename T>
int Order(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

ReportSortValue ReportSortValue::OfCellText(int column)
{
    ReportSortValue v;
    v.m_kind = Kind::CellText;
    // A column shares the signed slot of the union; GetColumn reads it back from there.
    v.m_number.m_signed = column;
    return v;
}

ReportSortValue ReportSortValue::OfCount(std::uint64_t count)
{
    ReportSortValue v;
    v.m_kind = Kind::Count;
    v.m_number.m_count = count;
    return v;
}

ReportSortValue ReportSortValue::OfSigned(std::int64_t value)
{
    ReportSortValue v;
    v.m_kind = Kind::Signed;
    v.m_number.m_signed = value;
    return v;
}

ReportSortValue ReportSortValue::OfReal(double value)
{
    ReportSortValue v;
    v.m_kind = Kind::Real;
    v.m_number.m_real = value;
    return v;
}

int ReportSortValue::CompareNumbers(const ReportSortValue& a, const ReportSortValue& b)
{
    // Only a's kind is switched on, so both values must be of one kind. Cell texts are not
    // compared here and give 0.
    switch (a.m_kind) {
    case Kind::Count: return Order(a.m_number.m_count, b.m_number.m_count);
    case Kind::Signed: return Order(a.m_number.m_signed, b.m_number.m_signed);
    case Kind::Real: {
        // A factor read from a damaged file may be NaN.
        const bool na = std::isnan(a.m_number.m_real), nb = std::isnan(b.m_number.m_real);
        // false sorts before true, so a NaN comes first and two NaNs are equal. For example, a NaN
        // against 2.0 gives Order(false, true), which is -1.
        if (na || nb)
            return Order(!na, !nb);
        return Order(a.m_number.m_real, b.m_number.m_real);
    }
    case Kind::CellText: break;
    }
    return 0;
}

}  // namespace provisio
