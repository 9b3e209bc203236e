// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FileSaver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace provisio {

namespace {

std::string Reason(const std::string& path, const char* what, int err)
{
    std::string text = path + ": " + what;
    if (err != 0)
        text += std::string(": ") + std::strerror(err);
    return text;
}

// Writes every byte, retrying short and interrupted writes; 0 or the errno.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// A device or a pipe: there is nothing to rename over, so write in place.
bool WriteInPlace(const std::string& path, std::string_view bytes, std::string& reason)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        reason = Reason(path, "cannot be written", errno);
        return false;
    }
    int err = WriteAll(fd, bytes);
    // Devices that cannot be synced say so with EINVAL/EROFS; that is no failure.
    if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err != 0) {
        reason = Reason(path, "cannot be written", err);
        return false;
    }
    return true;
}

std::string DirectoryOf(const std::string& path)
{
    const auto pos = path.find_last_of('/');
    if (pos == std::string::npos)
        return ".";
    if (pos == 0)
        return "/";
    return path.substr(0, pos);
}

}  // namespace

bool FileSaver::Save(const std::string& strPath, std::string_view bytes, std::string& strReason)
{
    if (strPath.empty()) {
        strReason = "cannot save: no file name";
        return false;
    }
    // Follow a symbolic link so that the link survives and its target is replaced.
    std::string target = strPath;
    struct stat st {};
    if (::lstat(strPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* resolved = ::realpath(strPath.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }

    mode_t mode = 0;
    bool keepOwner = false;
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            strReason = Reason(strPath, "is a directory", 0);
            return false;
        }
        if (!S_ISREG(st.st_mode))
            return WriteInPlace(target, bytes, strReason);
        // Renaming needs only the folder's permission; a read-only file must still
        // not be replaced behind the user's back.
        if (::access(target.c_str(), W_OK) != 0) {
            strReason = Reason(strPath, "cannot be written", errno);
            return false;
        }
        mode = st.st_mode & 07777;
        keepOwner = true;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    const std::string dir = DirectoryOf(target);
    const std::string base = target.substr(target.find_last_of('/') + 1);
    std::string temp = (dir == "/" ? std::string("/") : dir + "/") + "." + base + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        strReason = Reason(strPath, "cannot be written", errno);
        return false;
    }
    int err = WriteAll(fd, bytes);
    if (err == 0 && ::fchmod(fd, mode) != 0)
        err = errno;
    // Only root can hand the file back to its owner; for anyone else this is a no-op.
    if (err == 0 && keepOwner && ::geteuid() == 0)
        (void)!::fchown(fd, st.st_uid, st.st_gid);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        strReason = Reason(strPath, "cannot be written", err);
        return false;
    }
    // Make the rename itself durable; a folder that cannot be synced is no failure.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace provisio
