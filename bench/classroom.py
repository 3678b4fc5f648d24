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
way beside it, and one window alone for the cost of the first pupil.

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


def classroom(command, windows):
    """Summed PSS and USS, in MiB, of `windows` copies open at once."""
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
    finally:
        for process in processes:
            process.kill()
            process.wait()
    return sum(pss for pss, _ in sizes) / 1024.0, sum(uss for _, uss in sizes) / 1024.0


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
    print(f"offscreen, {arguments.windows} windows open at once against one alone; PSS and USS summed")
    print(f"{'probe':<10}{'PSS, ' + str(arguments.windows):>14}{'USS, ' + str(arguments.windows):>14}"
          f"{'PSS, one':>14}{'per more pupil (PSS)':>24}")
    for name, command in probes.items():
        pss, uss = classroom(command, arguments.windows)
        alone, _ = classroom(command, 1)
        more = (pss - alone) / (arguments.windows - 1) if arguments.windows > 1 else alone
        print(f"{name:<10}{pss:>10.1f} MiB{uss:>10.1f} MiB{alone:>10.1f} MiB{more:>20.1f} MiB")


if __name__ == "__main__":
    main()
