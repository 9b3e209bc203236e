// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FileSaver.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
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

std::string BaseOf(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

// The file a save writes: the link's target for a symbolic link, so that the link
// survives and the file it points to is replaced.
std::string TargetOf(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return path;
}

constexpr std::size_t kTempSuffixLength = 6;  // mkstemp's XXXXXX

// ".<base>." followed by the six letters and digits mkstemp puts in.
bool IsTemporaryNameOf(std::string_view name, const std::string& base)
{
    const std::size_t prefix = base.size() + 2;
    if (name.size() != prefix + kTempSuffixLength || name[0] != '.' || name.substr(1, base.size()) != base ||
        name[prefix - 1] != '.')
        return false;
    for (const char c : name.substr(prefix)) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum)
            return false;
    }
    return true;
}

// What every file the saver writes begins with; a killed save leaves a part of
// it, perhaps nothing. Anything else by a temporary-looking name is not ours.
bool BeginsLikeOurFile(int fd)
{
    constexpr std::string_view kStart = "[Version]";
    char head[kStart.size()];
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    return n >= 0 &&
           std::string_view(head, static_cast<std::size_t>(n)) == kStart.substr(0, static_cast<std::size_t>(n));
}

// A temporary file of our own, locked for the whole save. Another save's cleanup
// may have taken the lock and removed the name between mkstemp and flock; such a
// file has no name left, and a new one is made.
int MakeLockedTemporaryFile(std::string& temp, const std::string& pattern)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        temp = pattern;
        const int fd = ::mkstemp(temp.data());
        if (fd < 0)
            return -1;
        struct stat st {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

}  // namespace

int FileSaver::RemoveLeftovers(const std::string& strPath)
{
    if (strPath.empty())
        return 0;
    const std::string target = TargetOf(strPath);
    const std::string dir = DirectoryOf(target);
    const std::string base = BaseOf(target);
    DIR* folder = ::opendir(dir.c_str());
    if (folder == nullptr)
        return 0;
    const int dirFd = ::dirfd(folder);
    int removed = 0;
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryNameOf(entry->d_name, base))
            continue;
        // O_NOFOLLOW: a link by that name is not ours, and what it names is never touched.
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        // Locked: a save under way; the name must still be the file that was opened.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
            BeginsLikeOurFile(fd) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino && ::unlinkat(dirFd, entry->d_name, 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(folder);
    return removed;
}

bool FileSaver::Save(const std::string& strPath, std::string_view bytes, std::string& strReason)
{
    if (strPath.empty()) {
        strReason = "cannot save: no file name";
        return false;
    }
    const std::string target = TargetOf(strPath);
    struct stat st {};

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
    const std::string base = BaseOf(target);
    std::string temp;
    const int fd = MakeLockedTemporaryFile(
        temp, (dir == "/" ? std::string("/") : dir + "/") + "." + base + "." + std::string(kTempSuffixLength, 'X'));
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
    // Renamed while still open and locked, so that no cleanup takes it for a leftover.
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        ::close(fd);
        strReason = Reason(strPath, "cannot be written", err);
        return false;
    }
    // The bytes are on disk (fsync succeeded) and in place; closing has nothing left to report.
    ::close(fd);
    // Make the rename itself durable; a folder that cannot be synced is no failure.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    RemoveLeftovers(target);
    return true;
}

}  // namespace provisio
