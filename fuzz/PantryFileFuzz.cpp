// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes opened as a pantry file either fail to open or give a plan whose
// saved file reopens to the same plan: the first and the second save are
// byte-identical.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "document/PantryFile.h"
#include "document/PlanDocument.h"
#include "model/Clock.h"
#include "model/Random.h"

using namespace provisio;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzInput input("pantry");
    // Unreadable dates fall back to now and members without an id draw one, so
    // both are fixed for a repeatable run.
    Clock::Pin(Date::FromYmd(2026, 12, 16, 10, 30));
    Random::Reset();

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PlanDocument opened;
    std::string reason;
    if (!opened.OnOpenDocument(input.Fill(bytes), &reason)) {
        if (reason.empty())
            FuzzFail("a failed open gave no reason");
        return 0;
    }
    if (opened.IsModified())
        FuzzFail("a freshly opened plan is marked modified");
    const std::string firstSave = PantryFile::ToText(opened);

    PlanDocument reopened;
    if (!reopened.OnOpenDocument(input.Fill(firstSave), &reason))
        FuzzFail("the saved plan does not reopen (" + reason + "): " + Shown(firstSave, 400));
    const std::string secondSave = PantryFile::ToText(reopened);
    if (secondSave != firstSave) {
        std::size_t at = 0;
        while (at < firstSave.size() && at < secondSave.size() && firstSave[at] == secondSave[at])
            ++at;
        const std::size_t from = at > 60 ? at - 60 : 0;
        FuzzFail("saves differ at byte " + std::to_string(at) + ": first " +
                 Shown(std::string_view(firstSave).substr(from)) + " second " +
                 Shown(std::string_view(secondSave).substr(from)));
    }
    return 0;
}
