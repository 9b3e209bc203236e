// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How complete one aisle (or the whole plan) is, over its shown foodstuffs that
// have a requirement: how many there are, their average percent complete and the
// value of what they lack. Computed on demand from the document; never stored.

#include <cstdint>

namespace provisio {

class Aisle;
class PlanDocument;

class AisleFigures {
public:
    std::uint64_t m_counted = 0;       // shown foodstuffs whose required is not 0
    std::uint64_t m_percent = 100;     // sum of their percents complete / counted; 100 when none; not capped
    std::uint64_t m_lackingValue = 0;  // sum of their lacking values, in cents

    // The figures of the aisle's shown foodstuffs.
    static AisleFigures Of(const PlanDocument& doc, const Aisle& aisle);
    // The same over every shown foodstuff of the catalog, top level included.
    static AisleFigures OfWholePlan(const PlanDocument& doc);

private:
    void Add(const PlanDocument& doc, const Aisle& aisle, std::uint64_t& percentSum);
};

}  // namespace provisio
