// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FileStamp.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

bool StatFile(const std::string& path, std::uint64_t& size, std::int64_t& modifiedNs) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    size = static_cast<std::uint64_t>(st.st_size);
    modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

bool ReadAll(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

std::uint64_t CFileStamp::Checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

CFileStamp CFileStamp::FromParts(std::uint64_t nSize, std::int64_t nModifiedNs, std::uint64_t nChecksum) {
    CFileStamp stamp;
    stamp.m_bKnown = true;
    stamp.m_nSize = nSize;
    stamp.m_nModifiedNs = nModifiedNs;
    stamp.m_nChecksum = nChecksum;
    return stamp;
}

CFileStamp CFileStamp::OfFile(const std::string& strPath) {
    CFileStamp stamp;
    std::string bytes;
    if (!StatFile(strPath, stamp.m_nSize, stamp.m_nModifiedNs) || !ReadAll(strPath, bytes)) return CFileStamp();
    // The size read wins over the one seen a moment earlier: the checksum belongs to it.
    stamp.m_nSize = bytes.size();
    stamp.m_nChecksum = Checksum(bytes);
    stamp.m_bKnown = true;
    return stamp;
}

CFileStamp CFileStamp::OfWrittenFile(const std::string& strPath, std::string_view bytes) {
    CFileStamp stamp;
    if (!StatFile(strPath, stamp.m_nSize, stamp.m_nModifiedNs)) return CFileStamp();
    stamp.m_nSize = bytes.size();
    stamp.m_nChecksum = Checksum(bytes);
    stamp.m_bKnown = true;
    return stamp;
}

bool CFileStamp::StillMatches(const std::string& strPath) const {
    if (!m_bKnown) return true;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    if (!StatFile(strPath, size, modifiedNs)) return true;
    if (size != m_nSize) return false;
    if (modifiedNs == m_nModifiedNs) return true;
    std::string bytes;
    if (!ReadAll(strPath, bytes)) return true;
    return bytes.size() == m_nSize && Checksum(bytes) == m_nChecksum;
}
