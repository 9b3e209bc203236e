#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Times whole processes from launch to exit: provisio-cli resave and plan of the
large plan, and start-up to the first painted window (the program with the family
plan, and a minimal Qt Widgets program). One unmeasured run of each first fills
the page cache; then the processes take turns, one run of each per round, so that
a slower spell of the machine weighs on all of them alike rather than on the one
that happened to be running; the median wall-clock and CPU time (user + system,
from the children's resource usage) of each, as JSON on standard output.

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


def measure_in_turns(processes, repetitions):
    """processes: name -> (argv, cwd, env). Name -> the medians of its runs."""
    for argv, cwd, env in processes.values():
        run_once(argv, cwd, env)
    runs = {name: [] for name in processes}
    for _ in range(repetitions):
        for name, (argv, cwd, env) in processes.items():
            runs[name].append(run_once(argv, cwd, env))
    return {
        name: {
            "wall_ms": statistics.median(r[0] for r in its_runs),
            "cpu_ms": statistics.median(r[1] for r in its_runs),
            "minor_faults": statistics.median(r[2] for r in its_runs),
            "runs": len(its_runs),
        }
        for name, its_runs in runs.items()
    }


def main():
    build, data, resources, reps = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    # Enough runs that a median means something even when few repetitions are asked
    # for: a process run takes a tenth of a second, and one slow run in five moved
    # a median by a fifth.
    reps = max(reps, 11)
    cli = os.path.join(build, "provisio-cli")
    large = os.path.join(data, "large.pvo")
    family = os.path.join(data, "family.pvo")
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=scratch)
        out = os.path.join(scratch, "resaved.pvo")
        # The program reads its catalog template from the working directory.
        results = measure_in_turns({
            "Fresh/resave/large": ([cli, "resave", large, out], scratch, env),
            "Fresh/plan/large": ([cli, "plan", large], scratch, env),
            "Fresh/startup/family": ([os.path.join(build, "bench", "provisio_bench_startup"), family], resources, env),
            "Fresh/startup/minimal": ([os.path.join(build, "bench", "provisio_bench_minimal_window")], resources, env),
        }, reps)
    json.dump({"fresh": results}, sys.stdout, indent=1)


if __name__ == "__main__":
    main()
