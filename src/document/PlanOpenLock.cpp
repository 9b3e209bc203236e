// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/PlanOpenLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "document/FileStamp.h"

namespace provisio {

// XDG_DATA_HOME is used only when it is an absolute path (first character '/'); otherwise HOME
// plus "/.local/share", and with no HOME at all the folder is relative to the working directory.
std::string PlanOpenLock::DefaultFolder()
{
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr)
        base = std::string(home) + "/.local/share";
    else
        base = ".local/share";
    return base + "/Kestrin Provisio/Provisio/recovery";
}

std::string PlanOpenLock::LockPath(const std::string& folder, const std::string& planPath)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // canonical resolves links and relative parts but fails when the file does not exist; the
    // fallback still yields one normalised absolute path, so a plan not yet on disk gets a stable
    // lock name.
    fs::path full = fs::canonical(planPath, ec);
    if (ec)
        full = fs::absolute(planPath, ec).lexically_normal();
    // "open-" (5) + 16 hex digits + ".lock" (5) + terminator is 27 bytes, within the 32.
    char name[32];
    std::snprintf(name, sizeof name, "open-%016llx.lock",
                  static_cast<unsigned long long>(FileStamp::Checksum(full.string())));
    return folder + "/" + name;
}

bool PlanOpenLock::IsHeld(const std::string& lockPath)
{
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A shared, non-blocking flock fails with EWOULDBLOCK only while an exclusive lock is held; a
    // missing file or any other error counts as not held.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

}  // namespace provisio
