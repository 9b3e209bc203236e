// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the benchmarks find the files provisio_bench_plans wrote: the folder named
// by PROVISIO_BENCH_DATA in the environment, else the one the build configured.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/Clock.h"
#include "model/Date.h"

using namespace provisio;

// The build's own bench-data folder (bench_paths.cpp, written by CMake).
const char* BenchDefaultDataDir();

namespace bench {

inline std::filesystem::path DataDir()
{
    if (const char* psz = std::getenv("PROVISIO_BENCH_DATA"); psz != nullptr && *psz != '\0')
        return psz;
    return BenchDefaultDataDir();
}

inline std::string DataFile(const char* pszName)
{
    return (DataDir() / pszName).string();
}

// The plans were made as of this day; pinning the clock keeps what the reports
// show (ages, expirations, intervals left) the same from run to run.
inline void PinClock()
{
    Clock::Pin(Date::FromYmd(2026, 12, 15, 10, 0, 0));
}

// The two plans every figure is measured on.
inline constexpr const char* kPlans[] = {"large", "family"};

}  // namespace bench
