#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the benchmark results into one table with every figure beside its budget,
prints it, and puts it into docs/PERFORMANCE.md between the result markers (the
hand-written text around them stays as it is).

    report.py --doc docs/PERFORMANCE.md --load-before "0.52 0.61 0.70" \
              core.json ui.json memory.json python.json
"""
import argparse
import datetime
import json
import os
import platform
import subprocess
import sys

BEGIN = "<!-- bench/run: results begin -->"
END = "<!-- bench/run: results end -->"

# Medians in milliseconds, wall clock.
MS_BUDGETS = {
    "Plan/open/large": 250.0,
    "Plan/save/large": 250.0,
    "Edit/large": 300.0,
    "Edit/family": 16.0,
    "Filter/large": 16.0,
}
REPORT_BUDGET_MS = 150.0
TABLE_VS_PYTHON = 5.0
TABLE_VS_SCAN = 1.0 / 8.0
RSS_BUDGET_MB = 200.0
# Ratios of two figures measured in the same run: the first over the second.
EDIT_LARGE_VS_FAMILY = 2.0
LUXURY_LARGE_VS_FAMILY = 4.0
FRESH_VS_IN_PROCESS = 2.0
STARTUP_VS_MINIMAL = 2.0
# The large plan with a history of a million events over the same plan without it.
HISTORY_VS_NONE = 1.5

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load_results(paths):
    """Benchmark name -> its median entry (or its only run, or its error)."""
    results, python = {}, None
    for path in paths:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        if "fresh" in data:
            results.update(data["fresh"])
            continue
        if "benchmarks" not in data:
            python = data
            continue
        for b in data["benchmarks"]:
            name = base_name(b.get("run_name", b["name"]))
            if b.get("error_occurred"):
                results[name] = {"error": b.get("error_message", "failed")}
            elif b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    results[name] = b
            elif name not in results:
                results[name] = b
    return results, python


def base_name(name):
    """The name as registered, without the suffixes the library appends."""
    parts = name.split("/")
    while parts and (parts[-1] in ("real_time", "manual_time") or parts[-1].startswith(("iterations:", "repeats:",
                                                                                          "min_time:"))):
        parts.pop()
    return "/".join(parts)


def ms(entry, key="real_time"):
    return entry[key] * TO_MS[entry.get("time_unit", "ns")]


def verdict(ok, miss_text):
    return "ok" if ok else "**missed** " + miss_text


def ms_row(rows, label, entry, budget):
    if entry is None:
        rows.append((label, "not run", "", budget_text(budget), ""))
        return
    if "error" in entry:
        rows.append((label, "error: " + entry["error"], "", budget_text(budget), "**failed**"))
        return
    wall, cpu = ms(entry), ms(entry, "cpu_time")
    extra = ""
    if "rows" in entry:
        extra = " (%d rows)" % entry["rows"]
    result = ""
    if budget is not None:
        result = verdict(wall <= budget, "by %.0f%%" % ((wall / budget - 1.0) * 100.0))
        if wall > budget:
            # On a loaded machine the wall clock mostly measures waiting for a core.
            result += "; CPU time %s" % ("within it" if cpu <= budget else "over it too")
    rows.append((label + extra, "%.2f ms" % wall, "%.2f ms" % cpu, budget_text(budget), result))


def ratio_row(rows, label, top, bottom, budget):
    """top / bottom against a ceiling, from two figures of this run (in ms)."""
    if top is None or bottom is None or bottom <= 0:
        rows.append((label, "not measured", "", "≤ %g×" % budget, "**failed**"))
        return
    ratio = top / bottom
    rows.append((label, "%.2f×" % ratio, "", "≤ %g×" % budget,
                 verdict(ratio <= budget, "(%.2f× over)" % (ratio / budget))))


def worst_row(rows, label, entry, budget):
    """The slowest single iteration a benchmark noted (its worst_ms counter)."""
    if entry is None or "error" in entry or "worst_ms" not in entry:
        rows.append((label, "not run", "", budget_text(budget), "**failed**"))
        return
    worst = entry["worst_ms"]
    rows.append((label, "%.2f ms" % worst, "", budget_text(budget),
                 verdict(worst <= budget, "by %.0f%%" % ((worst / budget - 1.0) * 100.0))))


def median_ms(results, name):
    entry = results.get(name)
    if entry is None or "error" in entry:
        return None
    if "wall_ms" in entry:
        return entry["wall_ms"]
    return ms(entry)


def fresh_row(rows, label, entry):
    if entry is None:
        rows.append((label, "not run", "", "", ""))
        return
    rows.append((label + " (%d minor page faults)" % entry["minor_faults"], "%.2f ms" % entry["wall_ms"],
                 "%.2f ms" % entry["cpu_ms"], "", ""))


def budget_text(budget):
    return "" if budget is None else "≤ %g ms" % budget


def mbps(entry):
    return entry["bytes_per_second"] / 1e6


def cpu_mbps(entry):
    """The rate had the benchmark had the core to itself while it ran."""
    return entry["bytes_per_second"] * ms(entry) / ms(entry, "cpu_time") / 1e6


def machine():
    model = platform.processor() or "?"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    with open("/proc/loadavg", encoding="utf-8") as f:
        load = " ".join(f.read().split()[:3])
    try:
        commit = subprocess.run(["git", "rev-parse", "--short", "HEAD"], capture_output=True, text=True,
                                cwd=os.path.dirname(os.path.abspath(__file__)), check=False).stdout.strip()
    except OSError:
        commit = ""
    return model, load, commit or "?"


def build_table(results, python, load_before, repetitions, stage_loads=""):
    rows = []
    # 1. The delimited table.
    read, scan, write = (results.get(n) for n in ("Table/read", "Table/memchr scan", "Table/write"))
    if read and "error" not in read:
        read_mb, read_cpu = mbps(read), cpu_mbps(read)
        rows.append(("Delimited table read, 20 MB", "%.0f MB/s" % read_mb, "%.0f MB/s" % read_cpu, "", ""))
        if python:
            ratio = read_mb / python["mb_per_s"]
            rows.append(("Python csv module, same file", "%.0f MB/s" % python["mb_per_s"],
                         "%.0f MB/s" % python["cpu_mb_per_s"], "", ""))
            rows.append(("Table read ÷ Python csv", "%.2f×" % ratio, "%.2f×" % (read_cpu / python["cpu_mb_per_s"]),
                         "≥ %g×" % TABLE_VS_PYTHON,
                         verdict(ratio >= TABLE_VS_PYTHON, "(needs %.1f× more)" % (TABLE_VS_PYTHON / ratio))))
        if scan and "error" not in scan:
            frac = read_mb / mbps(scan)
            rows.append(("memchr line-end scan, same bytes (ceiling)", "%.0f MB/s" % mbps(scan),
                         "%.0f MB/s" % cpu_mbps(scan), "", ""))
            rows.append(("Table read ÷ byte scan", "1/%.1f" % (1.0 / frac), "1/%.1f" % (cpu_mbps(scan) / read_cpu),
                         "≥ 1/%g" % (1.0 / TABLE_VS_SCAN),
                         verdict(frac >= TABLE_VS_SCAN, "(needs %.1f× more)" % (TABLE_VS_SCAN / frac))))
    else:
        rows.append(("Delimited table read, 20 MB", "error" if read else "not run", "", "", "**failed**"))
    if write and "error" not in write:
        rows.append(("Delimited table write, 20 MB", "%.0f MB/s" % mbps(write), "%.0f MB/s" % cpu_mbps(write), "", ""))
    # 2. Opening and saving.
    for name in ("Plan/open/large", "Plan/save/large"):
        ms_row(rows, {"Plan/open/large": "Open the large plan",
                      "Plan/save/large": "Save the large plan (flushed to disk)"}[name],
               results.get(name), MS_BUDGETS[name])
    ms_row(rows, "Open the large plan with 1,000,000 history events", results.get("Plan/open/large-history"), None)
    ms_row(rows, "Save the large plan with 1,000,000 history events", results.get("Plan/save/large-history"), None)
    ratio_row(rows, "Open, large plan with history ÷ without", median_ms(results, "Plan/open/large-history"),
              median_ms(results, "Plan/open/large"), HISTORY_VS_NONE)
    ratio_row(rows, "Save, large plan with history ÷ without", median_ms(results, "Plan/save/large-history"),
              median_ms(results, "Plan/save/large"), HISTORY_VS_NONE)
    for plan in ("large", "family"):
        ms_row(rows, "Write a recovery file (flushed to disk), %s plan" % plan, results.get("Recovery/write/" + plan),
               None)
        ms_row(rows, "Copy the plan for the recovery writer (window thread), %s plan" % plan,
               results.get("Recovery/snapshot/" + plan), None)
    # 3. Lacking cost and reports.
    for plan in ("large", "family"):
        ms_row(rows, "GetLackingCost uncached, %s plan" % plan, results.get("LackingCost/" + plan), None)
    ms_row(rows, "History rows, 100,000 events", results.get("Report/history-100k/History"), REPORT_BUDGET_MS)
    for plan in ("large", "family"):
        for name in sorted(n for n in results if n.startswith("Report/%s/" % plan)):
            ms_row(rows, "%s: %s" % (plan, name.split("/", 2)[2].replace("/", ", sorted ")),
                   results[name], REPORT_BUDGET_MS)
    # 4. The windows.
    ms_row(rows, "Detail-form edit, 4 reports open, large plan", results.get("Edit/large"), MS_BUDGETS["Edit/large"])
    ms_row(rows, "Detail-form edit, 4 reports open, family plan", results.get("Edit/family"),
           MS_BUDGETS["Edit/family"])
    ratio_row(rows, "Detail-form edit, large plan ÷ family plan", median_ms(results, "Edit/large"),
              median_ms(results, "Edit/family"), EDIT_LARGE_VS_FAMILY)
    for plan in ("large", "family"):
        ms_row(rows, "Show Luxury toggled, 4 reports open, %s plan" % plan, results.get("ShowLuxury/" + plan), None)
    ratio_row(rows, "Show Luxury toggled, large plan ÷ family plan", median_ms(results, "ShowLuxury/large"),
              median_ms(results, "ShowLuxury/family"), LUXURY_LARGE_VS_FAMILY)
    ms_row(rows, "Filter box keystroke, mean of typing and taking back a name, large plan",
           results.get("Filter/large"), MS_BUDGETS["Filter/large"])
    worst_row(rows, "Filter box keystroke, the slowest of the run, large plan", results.get("Filter/large"),
              MS_BUDGETS["Filter/large"])
    ms_row(rows, "Filter box keystroke, mean, family plan", results.get("Filter/family"), None)
    # Whole processes, launch to exit.
    open_save = None
    if median_ms(results, "Plan/open/large") is not None and median_ms(results, "Plan/save/large") is not None:
        open_save = median_ms(results, "Plan/open/large") + median_ms(results, "Plan/save/large")
    fresh_row(rows, "Fresh process: provisio-cli resave of the large plan", results.get("Fresh/resave/large"))
    fresh_row(rows, "Fresh process: provisio-cli plan of the large plan", results.get("Fresh/plan/large"))
    ratio_row(rows, "Fresh resave ÷ in-process open + save, large plan", median_ms(results, "Fresh/resave/large"),
              open_save, FRESH_VS_IN_PROCESS)
    ratio_row(rows, "Fresh plan ÷ in-process open + save, large plan", median_ms(results, "Fresh/plan/large"),
              open_save, FRESH_VS_IN_PROCESS)
    fresh_row(rows, "Start-up to the first painted window, family plan", results.get("Fresh/startup/family"))
    fresh_row(rows, "Start-up of a minimal Qt Widgets window", results.get("Fresh/startup/minimal"))
    ratio_row(rows, "Start-up, family plan ÷ minimal Qt window", median_ms(results, "Fresh/startup/family"),
              median_ms(results, "Fresh/startup/minimal"), STARTUP_VS_MINIMAL)
    # 5. Memory.
    mem = results.get("Memory/large")
    if mem and "error" not in mem:
        peak = mem["peak_rss_mb"]
        rows.append(("Peak RSS, large plan, pantry window and 4 reports", "%.0f MB" % peak, "", "≤ %g MB" % RSS_BUDGET_MB,
                     verdict(peak <= RSS_BUDGET_MB, "by %.0f%%" % ((peak / RSS_BUDGET_MB - 1.0) * 100.0))))
    else:
        rows.append(("Peak RSS, large plan, pantry window and 4 reports",
                     "error: " + mem["error"] if mem else "not run", "", "≤ %g MB" % RSS_BUDGET_MB, "**failed**"))

    model, load_after, commit = machine()
    now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    lines = [
        "Measured %s at commit %s on %d cores (%s)." % (now, commit, os.cpu_count() or 0, model),
        "Load average (1, 5, 15 min) %s before the run and %s after it; medians of %s repetitions." % (
            load_before or "?", load_after, repetitions),
    ]
    if stage_loads:
        lines.append("Load average (1 min) as each stage began: %s." % stage_loads)
    lines += [
        "Wall-clock medians decide the budgets; the CPU column shows how much of the wall time the "
        "benchmark itself ran, which falls far below it when other work shares the cores.",
        "",
        "| Figure | Median | CPU | Budget | Result |",
        "|---|---:|---:|---|---|",
    ]
    lines += ["| %s |" % " | ".join(r) for r in rows]
    return "\n".join(lines) + "\n"


def write_doc(path, table):
    text = ""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            text = f.read()
    if BEGIN in text and END in text:
        head, rest = text.split(BEGIN, 1)
        tail = rest.split(END, 1)[1]
    else:
        head = "# Performance\n\n`bench/run` builds the benchmarks in Release, runs them and writes the table below.\n\n"
        tail = "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(head + BEGIN + "\n" + table + END + tail)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--doc", required=True)
    parser.add_argument("--load-before", default="")
    parser.add_argument("--repetitions", default="?")
    parser.add_argument("--stage-loads", default="", help="file of 'stage load1 load5 load15' lines")
    parser.add_argument("results", nargs="+")
    args = parser.parse_args()
    results, python = load_results(args.results)
    stage_loads = ""
    if args.stage_loads and os.path.exists(args.stage_loads):
        with open(args.stage_loads, encoding="utf-8") as f:
            stage_loads = ", ".join("%s %s" % tuple(line.split()[:2]) for line in f if line.strip())
    table = build_table(results, python, args.load_before, args.repetitions, stage_loads)
    sys.stdout.write(table)
    write_doc(args.doc, table)


if __name__ == "__main__":
    main()
