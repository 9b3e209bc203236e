// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Setup dialog may change, as it was when the dialog opened: the family's
// members, the goal and every foodstuff's vendor. Compared with the plan once the
// dialog is confirmed, it tells what the dialog changed.

#include <string>
#include <utility>
#include <vector>

#include "model/FamilyMember.h"
#include "model/Goal.h"

namespace provisio {

class Foodstuff;

struct SetupSnapshot {
    std::vector<FamilyMember> members;
    Goal goal;
    // Foodstuffs stay where they are while the dialog is open.
    std::vector<std::pair<const Foodstuff*, std::string>> vendors;
};

}  // namespace provisio
