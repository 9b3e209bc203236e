// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FileStamp.h"

#include <sys/stat.h>
#include <fstream>
#include <vector>

namespace provisio {

namespace {

bool StatFile(const std::string& path, std::uint64_t& size, std::int64_t& modifiedNs)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    size = static_cast<std::uint64_t>(st.st_size);
    modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

constexpr std::uint64_t kChecksumStart = 14695981039346656037ull;

std::uint64_t ChecksumOn(std::uint64_t h, std::string_view bytes)
{
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// The checksum of the file as it reads now, and its length, taken a block at a
// time: holding a whole large plan only to sum it cost a fresh process a page fault
// for every 4 KB of it.
bool ChecksumFile(const std::string& path, std::uint64_t& size, std::uint64_t& checksum)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<char> block(std::size_t{1} << 16);
    std::uint64_t h = kChecksumStart;
    std::uint64_t n = 0;
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        h = ChecksumOn(h, std::string_view(block.data(), got));
        n += got;
    }
    if (in.bad())
        return false;
    size = n;
    checksum = h;
    return true;
}

}  // namespace

std::uint64_t FileStamp::Checksum(std::string_view bytes)
{
    return ChecksumOn(kChecksumStart, bytes);
}

FileStamp FileStamp::FromParts(std::uint64_t nSize, std::int64_t nModifiedNs, std::uint64_t nChecksum)
{
    FileStamp stamp;
    stamp.m_known = true;
    stamp.m_size = nSize;
    stamp.m_modifiedNs = nModifiedNs;
    stamp.m_checksum = nChecksum;
    return stamp;
}

FileStamp FileStamp::OfFile(const std::string& strPath)
{
    FileStamp stamp;
    // The size read wins over the one seen a moment earlier: the checksum belongs to it.
    if (!StatFile(strPath, stamp.m_size, stamp.m_modifiedNs) || !ChecksumFile(strPath, stamp.m_size, stamp.m_checksum))
        return FileStamp();
    stamp.m_known = true;
    return stamp;
}

FileStamp FileStamp::OfWrittenFile(const std::string& strPath, std::string_view bytes)
{
    FileStamp stamp;
    if (!StatFile(strPath, stamp.m_size, stamp.m_modifiedNs))
        return FileStamp();
    stamp.m_size = bytes.size();
    stamp.m_checksum = Checksum(bytes);
    stamp.m_known = true;
    return stamp;
}

bool FileStamp::StillMatches(const std::string& strPath) const
{
    if (!m_known)
        return true;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    if (!StatFile(strPath, size, modifiedNs))
        return true;
    if (size != m_size)
        return false;
    if (modifiedNs == m_modifiedNs)
        return true;
    std::uint64_t nRead = 0;
    std::uint64_t nChecksum = 0;
    if (!ChecksumFile(strPath, nRead, nChecksum))
        return true;
    return nRead == m_size && nChecksum == m_checksum;
}

}  // namespace provisio
