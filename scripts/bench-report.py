#!/usr/bin/env python3
"""Prints the benchmark figures as one table, with the date and the machine.

Reads Google Benchmark's JSON output files (molvap_bench --benchmark_out=...) and the JSON
that bench-x11.py writes for the real program under Xvfb.
"""
import argparse
import json
import os
import platform
import sys


def machine(load_before):
    model = "unknown processor"
    with open("/proc/cpuinfo") as cpuinfo:
        for line in cpuinfo:
            if line.startswith("model name"):
                model = " ".join(line.split(":", 1)[1].split())
                break
    memory_kb = 0
    with open("/proc/meminfo") as meminfo:
        for line in meminfo:
            if line.startswith("MemTotal:"):
                memory_kb = int(line.split()[1])
    system = platform.system()
    try:
        with open("/etc/os-release") as release:
            fields = dict(line.rstrip("\n").split("=", 1) for line in release if "=" in line)
        system = fields.get("PRETTY_NAME", system).strip('"')
    except OSError:
        pass
    # Markdown list items, so that the whole report can go into docs/performance.md as it is.
    lines = [
        f"- Processor: {model}, {os.cpu_count()} cores",
        f"- Memory: {memory_kb / 1024 / 1024:.1f} GiB",
        f"- System: {system}, kernel {platform.release()}",
    ]
    if load_before:
        lines.append(f"- Load average before the run: {load_before} (1, 5, 15 min); other "
                     "work on the machine lengthens wall times")
    return lines


class Benchmarks:
    """Runs by name: the median aggregate where there were repetitions, else the run."""

    def __init__(self, paths):
        self.runs = {}
        self.date = None
        for path in paths:
            with open(path) as file:
                data = json.load(file)
            self.date = self.date or data["context"]["date"]
            for run in data["benchmarks"]:
                name = run.get("run_name", run["name"])
                if run.get("run_type") == "aggregate":
                    if run.get("aggregate_name") == "median":
                        self.runs[name] = run
                else:
                    self.runs.setdefault(name, run)

    def get(self, prefix):
        for name, run in self.runs.items():
            if name == prefix or name.startswith(prefix + "/"):
                if run.get("error_occurred"):
                    raise LookupError(f"{prefix}: {run.get('error_message', 'failed')}")
                return run
        raise LookupError(f"{prefix}: not run")


MICROSECONDS = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def microseconds(run, key):
    return run[key] * MICROSECONDS[run["time_unit"]]


class Table:
    def __init__(self):
        self.rows = []
        self.misses = []

    def add(self, figure, value, goal="", met=None):
        verdict = "" if met is None else ("yes" if met else "MISSED")
        if met is False:
            self.misses.append(figure)
        self.rows.append((figure, value, goal, verdict))

    def add_failed(self, figure, error):
        self.rows.append((figure, f"not measured ({error})", "", "MISSED"))
        self.misses.append(figure)

    def print(self):
        header = ("Figure", "Measured", "Goal", "Met")
        widths = [max(len(row[i]) for row in [header, *self.rows]) for i in range(4)]
        line = "| " + " | ".join("{:<%d}" % w for w in widths) + " |"
        print(line.format(*header))
        print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
        for row in self.rows:
            print(line.format(*row))


def guarded(table, figure, add):
    try:
        add()
    except (LookupError, KeyError) as error:
        table.add_failed(figure, str(error).strip("'\""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench", nargs="+", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--load", default="")
    args = parser.parse_args()

    bench = Benchmarks(args.bench)
    with open(args.program) as file:
        program = json.load(file)

    print(f"Molvap benchmarks, {bench.date}")
    print()
    for line in machine(args.load):
        print(line)
    print()

    table = Table()

    def start():
        runs = program["runs"]
        table.add(f"Start to first paint, real program under Xvfb (median of {len(runs)})",
                  f"{program['first_paint_ms_median']:.0f} ms "
                  f"({program['first_paint_ms_min']:.0f}-{program['first_paint_ms_max']:.0f})",
                  "<= 40 ms", program["first_paint_ms_median"] <= 40)
        table.add(f"Resident memory {program['memory_after_s']:g} s after start (median)",
                  f"{program['rss_mb_median']:.1f} MB", "<= 34 MB",
                  program["rss_mb_median"] <= 34)
        reference = program.get("reference")
        if reference:
            # Not a goal: what a bare Qt window with the same parts costs here, started in
            # turn with the program.
            table.add("Start to first paint, a bare Qt window with the same parts (floor)",
                      f"{reference['first_paint_ms_median']:.0f} ms "
                      f"({reference['first_paint_ms_min']:.0f}-"
                      f"{reference['first_paint_ms_max']:.0f})")
            table.add("Resident memory, the same bare Qt window (floor)",
                      f"{reference['rss_mb_median']:.1f} MB")

    guarded(table, "Start to first paint", start)

    for name, figure in (("BM_PaintScreen1024x768", "One paint at 1024x768"),
                         ("BM_Paint1920x1080", "One paint at 1920x1080"),
                         ("BM_AnimationFrameFiftyMolecules",
                          "One animation frame, 50 molecules")):
        def paint(name=name, figure=figure):
            run = bench.get(name)
            cpu, wall = microseconds(run, "cpu_time"), microseconds(run, "real_time")
            goal = 50 if "frame" in figure else 1000
            table.add(f"{figure} (processor time; wall)", f"{cpu:.0f} us ({wall:.0f} us)",
                      "< 1 ms" if goal == 1000 else "< 50 us", cpu < goal)

        guarded(table, figure, paint)

    for rate in (1, 50, 100):
        def frames(rate=rate):
            run = bench.get(f"BM_FramesPerSecond/{rate}")
            fps, paced = run["fps"], run["paced_fps"]
            if rate == 50:
                table.add("Frames per second at rate 50, wall time", f"{fps:.1f}",
                          "about 25 (23.75-26.25)", abs(fps - 25) <= 1.25)
            else:
                table.add(f"Frames per second at rate {rate}, wall time", f"{fps:.1f}",
                          f"(pacing: {paced:.1f})")

        guarded(table, f"Frames per second at rate {rate}", frames)

    def processor():
        table.add("Processor, real program stopped (Xvfb)",
                  f"{program['cpu_stopped_percent']:.2f} %", "< 0.05 %",
                  program["cpu_stopped_percent"] < 0.05)
        moving = program["molecules_moved"]
        table.add(f"Processor, real program animating at rate {program['rate']}, "
                  "50 molecules (Xvfb)",
                  f"{program['cpu_animating_percent']:.2f} %" + ("" if moving else
                                                                   " (nothing moved)"),
                  "<= 0.8 %", moving and program["cpu_animating_percent"] <= 0.8)

    guarded(table, "Processor use of the real program", processor)

    def wakeups():
        table.add("Wake-ups a second, real program stopped, all threads (Xvfb)",
                  f"{program['wakeups_stopped_per_second']:.1f}", "0 (none without input)",
                  program["wakeups_stopped_per_second"] < 0.5)
        table.add(f"Wake-ups a second, real program animating at rate {program['rate']}, "
                  "all threads (Xvfb)",
                  f"{program['wakeups_animating_per_second']:.1f}",
                  "<= 30 (one a frame, plus input)",
                  program["wakeups_animating_per_second"] <= 30)

    guarded(table, "Wake-ups of the real program", wakeups)

    for name, step in (("BM_TourStepOnePacing", "one"), ("BM_TourStepFourPacing", "four")):
        def tour(name=name, step=step):
            run = bench.get(name)
            table.add(f"Processor during tour step {step} ({run['step_s']:.1f} s)",
                      f"{run['cpu_percent']:.2f} %", "<= 0.6 %", run["cpu_percent"] <= 0.6)
            median, worst = run["median_tick_ms"], run["worst_tick_ms"]
            shortest = run["shortest_tick_ms"]
            table.add(f"Tour tick, step {step}: median / worst of {run['ticks']:.0f}",
                      f"{median:.2f} / {worst:.2f} ms (shortest {shortest:.2f})",
                      "100.0-101.0 ms", 100.0 <= shortest and worst <= 101.0)

        guarded(table, f"Tour step {step}", tour)

    def tour_floor():
        # Not a goal: a plain Qt window doing what a tick of step four shows, in the same run.
        parts = [bench.get(f"BM_TourTickFloorBareQt/{k}")["cpu_percent"] for k in range(3)]
        table.add("Processor, bare Qt window showing step four's changes (floor): "
                  "wait / + picture / + bar, texts", " / ".join(f"{p:.2f} %" for p in parts))

    guarded(table, "Tour tick floor", tour_floor)

    table.print()
    print()
    print("Paints and frames are judged on processor time, which other work on the machine "
          "does not lengthen.")
    print()
    if table.misses:
        print("Goals missed: " + "; ".join(table.misses))
    else:
        print("Every goal met.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
