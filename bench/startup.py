#!/usr/bin/env python3
"""Start-up time and peak memory of the program's window against an empty
QMainWindow, run interleaved (A, B, A, B ...) so that both see the same machine.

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
    window = [probe]
    empty = [probe, "--empty"]
    for command in (window, empty):  # warm the caches once
        run(command)
    times = {"window": [], "empty": []}
    memory = {"window": [], "empty": []}
    for _ in range(runs):
        for name, command in (("window", window), ("empty", empty)):
            ms, mib = run(command)
            times[name].append(ms)
            memory[name].append(mib)
    platform = os.environ.get("QT_QPA_PLATFORM", "(default)")
    print(f"platform {platform}, {runs} interleaved runs each")
    for name in ("empty", "window"):
        print(f"{name:>7}: median {statistics.median(times[name]):7.1f} ms   "
              f"peak RSS median {statistics.median(memory[name]):6.1f} MiB")
    ratio = [w / e for w, e in zip(times["window"], times["empty"])]
    print(f"start-up ratio (median of pairs): {statistics.median(ratio):.3f}")
    print(f"peak RSS ratio: {statistics.median(memory['window']) / statistics.median(memory['empty']):.3f}")


if __name__ == "__main__":
    main()
