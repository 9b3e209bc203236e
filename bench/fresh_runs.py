#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times whole processes from launch to exit: provisio-cli resave and plan of the
large plan, and start-up to the first painted window (the program with the family
plan, and a minimal Qt Widgets program). One unmeasured run first fills the page
cache; then the median wall-clock and CPU time (user + system, from the children's
resource usage) of the given number of runs, as JSON on standard output.

    fresh_runs.py BUILD_DIR DATA_DIR RESOURCES_DIR REPETITIONS
"""
import json
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(argv, cwd, env):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(argv, cwd=cwd, env=env, check=True, stdout=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    faults = after.ru_minflt - before.ru_minflt
    return wall * 1e3, cpu * 1e3, faults


def measure(argv, cwd, env, repetitions):
    run_once(argv, cwd, env)
    runs = [run_once(argv, cwd, env) for _ in range(repetitions)]
    return {
        "wall_ms": statistics.median(r[0] for r in runs),
        "cpu_ms": statistics.median(r[1] for r in runs),
        "minor_faults": statistics.median(r[2] for r in runs),
        "runs": len(runs),
    }


def main():
    build, data, resources, reps = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    # Enough runs that a median means something even when few repetitions are asked for.
    reps = max(reps, 5)
    cli = os.path.join(build, "provisio-cli")
    large = os.path.join(data, "large.pvo")
    family = os.path.join(data, "family.pvo")
    results = {}
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=scratch)
        out = os.path.join(scratch, "resaved.pvo")
        results["Fresh/resave/large"] = measure([cli, "resave", large, out], scratch, env, reps)
        results["Fresh/plan/large"] = measure([cli, "plan", large], scratch, env, reps)
        # The program reads its catalog template from the working directory.
        results["Fresh/startup/family"] = measure(
            [os.path.join(build, "bench", "provisio_bench_startup"), family], resources, env, reps)
        results["Fresh/startup/minimal"] = measure(
            [os.path.join(build, "bench", "provisio_bench_minimal_window")], resources, env, reps)
    json.dump({"fresh": results}, sys.stdout, indent=1)


if __name__ == "__main__":
    main()
