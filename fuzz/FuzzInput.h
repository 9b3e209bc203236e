// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands fuzz input to readers that take a path: the bytes go to an anonymous
// in-memory file, reached through /proc/self/fd, so no disk is touched and no
// stray file is left behind when a run is stopped.

#include <sys/mman.h>
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

class FuzzInput {
public:
    explicit FuzzInput(const char* name)
    {
        m_fd = ::memfd_create(name, MFD_CLOEXEC);
        if (m_fd < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        m_path = "/proc/self/fd/" + std::to_string(m_fd);
    }
    ~FuzzInput() { ::close(m_fd); }
    FuzzInput(const FuzzInput&) = delete;
    FuzzInput& operator=(const FuzzInput&) = delete;

    // Replaces the file's contents; returns the path that opens them.
    const std::string& Fill(std::string_view bytes)
    {
        if (::ftruncate(m_fd, 0) != 0)
            std::abort();
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pwrite(m_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (n <= 0)
                std::abort();
            done += static_cast<std::size_t>(n);
        }
        return m_path;
    }

private:
    int m_fd = -1;
    std::string m_path;
};

// Stops the run with a message the fuzzer keeps beside the reproducer.
[[noreturn]] inline void FuzzFail(const std::string& what)
{
    std::fprintf(stderr, "round-trip failure: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// Shows bytes with control characters escaped, shortened for a one-line message.
inline std::string Shown(std::string_view text, std::size_t limit = 200)
{
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    if (text.size() > limit)
        out += "...";
    return "\"" + out + "\"";
}
