// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the tests find their fixtures, the shipped resources, the manual pages and
// the command-line tool. The paths are held by one small source file the build
// writes (test_paths.cpp in the build folder), never by the tests themselves: every
// other test file then compiles to the same bytes in any clone of the repository,
// so the compiler cache serves it to a fresh clone instead of compiling it again.

namespace TestPaths {

const char* Data();       // tests/data of the sources
const char* Resources();  // resources of the sources
const char* Manuals();    // docs/man of the sources
const char* Cli();        // the provisio-cli this build made; empty without one

}  // namespace TestPaths
