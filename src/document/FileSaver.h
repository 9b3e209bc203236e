// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replaces a file's contents so that a failed or interrupted save never leaves a
// damaged file behind: the bytes go to a temporary file beside the target, are
// flushed to disk, and the temporary file is then renamed over the target.

#include <string>
#include <string_view>

namespace provisio {

class FileSaver {
public:
    // Writes bytes to strPath. Returns true on success; on failure returns false
    // with a one-line reason naming the file in strReason ("plan.pvo: cannot be
    // written: No space left on device"), and the previous file is unchanged.
    //   - A symbolic link is followed: the file it points to is replaced, the link stays.
    //   - An existing file keeps its permission bits; a new one gets 0666 less the umask.
    //   - A file the user may not write is refused, as is a directory.
    //   - A target that is not a regular file (a device, a pipe) cannot be renamed
    //     over; it is written in place and every write error is reported.
    //   - Temporary files that saves of strPath killed mid-way left beside it are
    //     removed afterwards (RemoveLeftovers).
    static bool Save(const std::string& strPath, std::string_view bytes, std::string& strReason);

    // Removes the temporary files that saves of strPath (followed if a symbolic link)
    // left beside it when they were killed; returns how many. Only regular files
    // named as Save names its temporary files (".<name>.XXXXXX") go, never through
    // a symbolic link, and never one whose save is still under way: a save holds a
    // lock on its temporary file until the file has become the plan.
    static int RemoveLeftovers(const std::string& strPath);
};

}  // namespace provisio
