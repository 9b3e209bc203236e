// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pantry file's bytes say about whether it was cut short: by a sync client
// in mid-transfer, a full disk or a pulled USB stick. The reader keeps whatever it
// could read either way; this only tells the person, and the commands that would
// write the file back, that part of the plan may be missing.

#include <string>

namespace provisio {

class FileDamage {
public:
    // The file's last row has no line end after its last cell. Every file the
    // program writes ends with one.
    bool m_endsInsideRow = false;
    // A catalog was read but no pantry section follows it. Every file the program
    // writes has one, even for a plan without purchases.
    bool m_noPantrySection = false;

    bool IsDamaged() const { return m_endsInsideRow || m_noPantrySection; }
    // What looks wrong, in the words the warnings use: "ends in the middle of a row",
    // "has no pantry section", or both joined by "and"; empty when nothing does.
    std::string Describe() const;
    // "<file> looks damaged: it <what> (it may have been cut short)", for the
    // command-line tool; the desktop words its own translated warning.
    std::string Warning(const std::string& file) const;

    bool operator==(const FileDamage&) const = default;
};

}  // namespace provisio
