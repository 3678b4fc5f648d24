#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and peak memory of the program's window against an empty
QMainWindow (at its own size, and over the whole screen as the program's
window is), run interleaved (A, B, C, A, B, C ...) so that all see the same
machine. Each process ends at its first painted frame.

usage: bench/startup.py BUILD_DIR [RUNS]
Runs on the platform that QT_QPA_PLATFORM names (offscreen, or xcb under Xvfb).
"""
import os
import statistics
import subprocess
import sys
import time


def run(command):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{command[0]} failed with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0  # ms, MiB


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    probe = os.path.join(build, "bench", "startup_probe")
    programs = {
        "window": [probe],
        "empty": [probe, "--empty"],
        "empty, full screen": [probe, "--empty-full-screen"],
    }
    for command in programs.values():  # warm the caches once
        run(command)
    times = {name: [] for name in programs}
    memory = {name: [] for name in programs}
    for _ in range(runs):
        for name, command in programs.items():
            ms, mib = run(command)
            times[name].append(ms)
            memory[name].append(mib)
    platform = os.environ.get("QT_QPA_PLATFORM", "(default)")
    print(f"platform {platform}, {runs} interleaved runs each")
    for name in programs:
        print(f"{name:>18}: median {statistics.median(times[name]):7.1f} ms   "
              f"peak RSS median {statistics.median(memory[name]):6.1f} MiB")
    for baseline in ("empty", "empty, full screen"):
        ratio = [w / e for w, e in zip(times["window"], times[baseline])]
        print(f"against {baseline}: start-up ratio (median of pairs) {statistics.median(ratio):.3f}, "
              f"peak RSS ratio {statistics.median(memory['window']) / statistics.median(memory[baseline]):.3f}")


if __name__ == "__main__":
    main()
