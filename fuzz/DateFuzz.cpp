// SPDX-License-Identifier: GPL-3.0-or-later
// Any text the date reader accepts gives a real date that formats and reads back
// to the same day.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "model/Date.h"

using namespace provisio;

// Returns 0 for every input that keeps the date properties; any broken property stops the run
// through FuzzFail, so a return always means the input passed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The size bounds the view, so zero bytes in the input stay part of the text instead of ending
    // it.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Date date;
    // A rejected text must leave the default date untouched: the null check below catches a Parse
    // that writes part of a result before it fails.
    if (!Date::Parse(text, date)) {
        if (!date.IsNull())
            FuzzFail("a failed read changed its output for " + Shown(text));
        return 0;
    }
    if (!date.IsValid())
        FuzzFail("an accepted text gave a date that is not valid: " + Shown(text));
    const std::string formatted = date.Format();
    if (formatted.empty())
        FuzzFail("a valid date formats as nothing: " + Shown(text));

    Date again;
    if (!Date::Parse(formatted, again))
        FuzzFail(Shown(text) + " formats as " + Shown(formatted) + ", which does not read back");
    // The day must survive on its own terms, and then the check below makes the formatted text a
    // fixed point: reading it and formatting again gives the same string.
    if (again.Year() != date.Year() || again.Month() != date.Month() || again.Day() != date.Day())
        FuzzFail(Shown(text) + " formats as " + Shown(formatted) + ", which reads back as " + again.Format());
    if (again.Format() != formatted)
        FuzzFail(Shown(formatted) + " formats differently after reading back: " + again.Format());
    return 0;
}
