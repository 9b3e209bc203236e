#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a delimited file with Python's csv module, as a person scripting it would,
and prints the median speed of several runs as JSON (wall clock and CPU time)."""
import csv
import json
import os
import statistics
import sys
import time


def main():
    path = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    size = os.path.getsize(path)
    walls, cpus, rows = [], [], 0
    for _ in range(runs):
        wall, cpu = time.perf_counter(), time.process_time()
        with open(path, newline="", encoding="utf-8") as f:
            rows = sum(1 for _ in csv.reader(f))
        walls.append(time.perf_counter() - wall)
        cpus.append(time.process_time() - cpu)
    wall, cpu = statistics.median(walls), statistics.median(cpus)
    json.dump({"name": "Python csv read", "bytes": size, "rows": rows, "runs": runs,
               "real_time_s": wall, "cpu_time_s": cpu,
               "mb_per_s": size / wall / 1e6, "cpu_mb_per_s": size / cpu / 1e6}, sys.stdout)
    print()


if __name__ == "__main__":
    main()
