// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value a report row has under one sort key: the text of one of the row's own
// cells (compared byte by byte, case-sensitively), a count or amount (quantities,
// cents), a signed number (shelf life and priority as the catalog holds them) or a
// real number (the Summary's group factor). One key always gives values of one
// kind. A value is a plain 16-byte object: a row holds one per key without a
// heap block each, and a text value names its cell instead of copying it.

#include <cstdint>

namespace provisio {

class ReportSortValue {
public:
    // In the order values of different kinds (never produced by one key) sort in.
    enum class Kind : std::uint8_t { CellText, Count, Signed, Real };

    // The text of the row's first cell, until a row sets its values.
    ReportSortValue() = default;
    // The text of the row's cell in that column.
    static ReportSortValue OfCellText(int column);
    static ReportSortValue OfCount(std::uint64_t count);
    static ReportSortValue OfSigned(std::int64_t value);
    static ReportSortValue OfReal(double value);

    Kind GetKind() const { return m_kind; }
    int GetColumn() const { return static_cast<int>(m_number.m_signed); }
    // -1, 0 or 1 for two numbers (not texts) of the same kind; a NaN real sorts
    // first so the order stays a strict weak order.
    static int CompareNumbers(const ReportSortValue& a, const ReportSortValue& b);

private:
    union Number {
        std::uint64_t m_count;
        std::int64_t m_signed;  // also the column of a cell text
        double m_real;
    };
    Number m_number{0};
    Kind m_kind = Kind::CellText;
};

}  // namespace provisio
