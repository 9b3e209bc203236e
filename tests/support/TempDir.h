// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scratch files for tests: a folder of a test's own, and whole files read and
// written as bytes (no newline translation, so line ends can be checked exactly).

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

// An empty folder under the system temp folder, named prefix-pid-suite-test so that
// runs and tests in parallel never share one.
inline std::filesystem::path MakeTestDir(const std::string& prefix)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + "-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
    // Parameterized tests are named "Suite/Test/0": one folder, not a tree.
    for (char& c : name)
        if (c == '/')
            c = '_';
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Removes a folder made by MakeTestDir, first giving back the owner's rights a test
// may have taken from it or its files to make a write fail.
inline void RemoveTestDir(const std::filesystem::path& dir)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    for (const auto& e : fs::directory_iterator(dir, ec))
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
}

// The whole file; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}
