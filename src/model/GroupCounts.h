// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Family::CountGroup remembered for the length of one computation. A walk over the
// catalog asks for the same few groups thousands of times, and every count walks
// the members, reading the clock for each age. Ages follow the clock, so an object
// of this class lives no longer than the computation that made it.

#include <cstdint>
#include <utility>
#include <vector>

namespace provisio {

class Family;

class GroupCounts {
public:
    explicit GroupCounts(const Family& family)
        : m_family(family)
    {
    }

    // Family::CountGroup(group), counted the first time it is asked for.
    double Of(std::int32_t group);
    // Counts again from the next call on: a new computation begins.
    void Forget() { m_counts.clear(); }

private:
    const Family& m_family;
    // A plan uses a handful of groups: a short list beats a hash.
    std::vector<std::pair<std::int32_t, double>> m_counts;
};

}  // namespace provisio
