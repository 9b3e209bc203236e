// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a running desktop program marks the plans it has open: one lock file per
// plan in its recovery folder, held with flock for as long as the plan is open, so
// the system lets go of it however the program ends. Another desktop program asks
// before opening such a plan; the command-line tool tells that the open program
// will offer to read the plan again after it changed it.

#include <string>

namespace provisio {

class PlanOpenLock {
public:
    // The desktop program's recovery folder for this user:
    // $XDG_DATA_HOME (or ~/.local/share) + "/Kestrin Provisio/Provisio/recovery".
    static std::string DefaultFolder();
    // The lock file in folder that marks the plan at planPath as open. Every path
    // naming the same file (relative, through a link) gives the same lock.
    static std::string LockPath(const std::string& folder, const std::string& planPath);
    // True while a running program holds the lock at lockPath.
    static bool IsHeld(const std::string& lockPath);
};

}  // namespace provisio
