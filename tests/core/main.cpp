// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the core's tests. With PROVISIO_TEST_LOCALE naming a locale ("es_ES.UTF-8"),
// they run under it, as the core runs inside the desktop program under the user's
// locale: printf and strtod follow it, so a file, export or report cell that came
// out different from the English bytes would fail its test. The suite runs so a
// second and a third time (see CMakeLists.txt).

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (const char* name = std::getenv("PROVISIO_TEST_LOCALE"); name && *name) {
        // A locale that is not generated would run the tests under "C" again, proving nothing.
        if (!std::setlocale(LC_ALL, name)) {
            std::fprintf(stderr, "locale %s is not generated (run scripts/setup)\n", name);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
