// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a plan's file looked like when the document last read or wrote it: its size,
// modification time and a checksum of its bytes. Before the document writes over the
// file it compares the file with its stamp, so that changes another program made in
// the meantime (the command-line tool, a second window, a synced folder) are never
// replaced without a question.

#include <cstdint>
#include <string>
#include <string_view>

namespace provisio {

class FileStamp {
public:
    // An unknown stamp (a plan that has no file yet) matches every file.
    FileStamp() = default;

    // The file as it is now; unknown when it cannot be read.
    static FileStamp OfFile(const std::string& strPath);
    // A file just written with these bytes: the checksum comes from the bytes, the
    // size and time from the file system.
    static FileStamp OfWrittenFile(const std::string& strPath, std::string_view bytes);
    // Built from parts, as a recovery file stores them.
    static FileStamp FromParts(std::uint64_t nSize, std::int64_t nModifiedNs, std::uint64_t nChecksum);

    // 64-bit FNV-1a: cheap, and any edit changes it.
    static std::uint64_t Checksum(std::string_view bytes);

    // True unless the file at strPath now holds other bytes than when stamped. A size
    // and time that both still agree are taken as no change without reading the file;
    // a file only touched (new time, same bytes) has not changed; a file that is gone
    // has nothing left to overwrite and so has not changed either.
    bool StillMatches(const std::string& strPath) const;

    bool IsKnown() const { return m_known; }
    std::uint64_t Size() const { return m_size; }
    std::int64_t ModifiedNs() const { return m_modifiedNs; }
    std::uint64_t GetChecksum() const { return m_checksum; }
    bool operator==(const FileStamp&) const = default;

private:
    bool m_known = false;
    std::uint64_t m_size = 0;
    std::int64_t m_modifiedNs = 0;
    std::uint64_t m_checksum = 0;
};

}  // namespace provisio
