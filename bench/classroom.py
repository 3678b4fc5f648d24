#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A classroom on one machine: on a shared school server or a thin-client
host, each pupil's program costs what it does not share with the others.
Opens ten windows of the program at once (offscreen), waits until each has
shown its first frame and a second more (the clock has ticked), and sums over
the ten, from /proc/PID/smaps_rollup:
  PSS, proportional set size: private pages plus each shared page divided by
      the processes that share it; the ten PSS add up to what they take;
  USS, unique set size: private pages only, what closing one window frees.
The floor reference (the same first frame by plain Qt) is measured the same
way beside it. Any other process that maps Qt's libraries takes a share of
their pages too and lowers the PSS: the run names those it finds.

usage: bench/classroom.py BUILD_DIR [--windows N]
"""
import argparse
import os
import subprocess
import sys
import time


def smaps_rollup(pid):
    """Proportional and unique set size of one process, in KiB."""
    fields = {}
    with open(f"/proc/{pid}/smaps_rollup") as file:
        for line in file:
            parts = line.split()
            if len(parts) >= 3 and parts[2] == "kB":
                fields[parts[0].rstrip(":")] = int(parts[1])
    return fields["Pss"], fields["Private_Clean"] + fields["Private_Dirty"]


def other_qt_processes(own):
    """Processes other than `own` that map Qt's core library."""
    others = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in own:
            continue
        try:
            with open(f"/proc/{entry}/maps") as maps:
                if "libQt6Core" not in maps.read():
                    continue
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                others.append(cmdline.read().split(b"\0")[0].decode(errors="replace"))
        except OSError:
            continue
    return others


def classroom(command, windows):
    """Summed PSS and USS, in MiB, of `windows` copies open at once, and the
    other processes that shared Qt's libraries with them."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    processes = [subprocess.Popen(command + ["--stay"], env=environment, text=True,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
                 for _ in range(windows)]
    try:
        for process in processes:
            if process.stdout.readline().strip() != "first frame":
                sys.exit(f"{command[0]} ended before its first frame")
        time.sleep(1.5)
        sizes = [smaps_rollup(process.pid) for process in processes]
        others = other_qt_processes({process.pid for process in processes})
    finally:
        for process in processes:
            process.kill()
            process.wait()
    return sum(pss for pss, _ in sizes) / 1024.0, sum(uss for _, uss in sizes) / 1024.0, others


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build-bench")
    parser.add_argument("--windows", type=int, default=10)
    arguments = parser.parse_args()
    bench = os.path.join(arguments.build, "bench")
    probes = {
        "program": [os.path.join(bench, "startup_probe")],
        "floor": [os.path.join(bench, "floor_probe")],
    }
    count = arguments.windows
    print(f"offscreen, {count} windows open at once, their PSS and USS summed and per window")
    print(f"{'probe':<10}{'PSS of ' + str(count):>14}{'USS of ' + str(count):>14}{'PSS each':>14}{'USS each':>14}")
    sharers = set()
    for name, command in probes.items():
        pss, uss, others = classroom(command, count)
        sharers.update(others)
        print(f"{name:<10}{pss:>10.1f} MiB{uss:>10.1f} MiB{pss / count:>10.1f} MiB{uss / count:>10.1f} MiB")
    if sharers:
        print(f"(other processes shared Qt's libraries and lowered the PSS: {', '.join(sorted(sharers))})")


if __name__ == "__main__":
    main()
