#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up to the first frame: the program against the floor reference (the
same first frame painted by plain Qt) and an empty QMainWindow, at its own size
and over the whole screen. Every probe ends the same way, at its first painted
and flushed frame (bench/first_frame.h).

For one platform, in this order:
  1. the first frames of the program and of the floor, grabbed from the screen
     and compared pixel for pixel: the floor is a floor only if they are equal;
  2. wall-clock time from launch to the first frame and peak resident memory,
     the probes run interleaved (A, B, C, D, A, B, ...) so that all see the
     same machine, medians quoted;
  3. the instructions to the first frame, counted by callgrind, which do not
     swing with the machine's load.
Under Xvfb one server, started once with -noreset by the session this script
runs in, serves the whole run: a server that resets when its last client leaves
makes every launch wait for it.

usage: bench/startup.py BUILD_DIR [--platform offscreen|xvfb] [--runs N]
Exits 1 when the first frames differ, after printing every figure.
"""
import argparse
import contextlib
import os
import statistics
import subprocess
import sys
import tempfile
import time

XVFB_SCREEN = "1280x1024"


def probes(build):
    bench = os.path.join(build, "bench")
    return {
        "program": [os.path.join(bench, "startup_probe")],
        "floor": [os.path.join(bench, "floor_probe")],
        "empty": [os.path.join(bench, "empty_probe")],
        "empty, full screen": [os.path.join(bench, "empty_probe"), "--full-screen"],
    }


def platform_environment(platform):
    """The environment the probes run in. Under Xvfb, the one server of the
    session this script runs in (scripts/bench starts it with
    tests/session/run_in_session.sh)."""
    environment = dict(os.environ)
    if platform == "offscreen":
        environment["QT_QPA_PLATFORM"] = "offscreen"
        return environment
    if not environment.get("DISPLAY"):
        sys.exit("--platform xvfb runs inside a session: tests/session/run_in_session.sh "
                 f"--screen {XVFB_SCREEN} -- {' '.join(sys.argv)}")
    environment["QT_QPA_PLATFORM"] = "xcb"
    return environment


def run(command, environment):
    start = time.perf_counter()
    process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(command)} failed with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0  # ms, MiB


def read_ppm(path):
    """Width, height and RGB bytes of a binary PPM as Qt writes it."""
    with open(path, "rb") as file:
        data = file.read()
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    position += 1  # the single blank after the maximum value
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[position:position + width * height * 3]


def compare_frames(commands, environment, folder):
    """The size of the program's first frame, and None when the floor's is the
    same to the pixel, else how they differ."""
    frames = {}
    for name in ("program", "floor"):
        path = os.path.join(folder, name.replace(" ", "-") + ".ppm")
        subprocess.run(commands[name] + ["--grab", path], env=environment, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        frames[name] = read_ppm(path)
    (width, height, program), (floor_width, floor_height, floor) = frames["program"], frames["floor"]
    if (width, height) != (floor_width, floor_height):
        return (width, height), f"sizes differ: program {width}x{height}, floor {floor_width}x{floor_height}"
    if program == floor:
        return (width, height), None
    differing = [i // 3 for i in range(0, len(program), 3) if program[i:i + 3] != floor[i:i + 3]]
    xs = [i % width for i in differing]
    ys = [i // width for i in differing]
    return (width, height), (f"{len(differing)} pixels differ, within ({min(xs)}, {min(ys)})-({max(xs)}, {max(ys)}); "
            f"frames kept in {folder}")


def instructions(command, environment, folder):
    profile = os.path.join(folder, "callgrind.out")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={profile}"] + command,
                   env=environment, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(profile) as file:
        for line in file:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    sys.exit(f"no instruction count for {' '.join(command)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build-bench")
    parser.add_argument("--platform", choices=("offscreen", "xvfb"), default="offscreen")
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--counts", type=int, default=3, help="callgrind runs of each probe")
    arguments = parser.parse_args()
    commands = probes(arguments.build)

    folder = tempfile.mkdtemp(prefix="addizione-frames-")
    environment = platform_environment(arguments.platform)
    size, mismatch = compare_frames(commands, environment, folder)

    for command in commands.values():  # warm the caches once
        run(command, environment)
    times = {name: [] for name in commands}
    memory = {name: [] for name in commands}
    for _ in range(arguments.runs):
        for name, command in commands.items():
            ms, mib = run(command, environment)
            times[name].append(ms)
            memory[name].append(mib)

    counts = {name: statistics.median(instructions(command, environment, folder)
                                      for _ in range(arguments.counts))
              for name, command in commands.items()}

    screen = f"{XVFB_SCREEN} screen" if arguments.platform == "xvfb" else "its default screen"
    print(f"platform {arguments.platform} ({screen}, the program's window {size[0]}x{size[1]}), "
          f"{arguments.runs} interleaved runs of each probe, instructions the median of {arguments.counts} "
          f"callgrind runs")
    if mismatch:
        print(f"FIRST FRAMES DIFFER, the floor comparison failed: {mismatch}")
    else:
        print("first frames of the program and the floor: pixel-identical")
        os.remove(os.path.join(folder, "program.ppm"))
        os.remove(os.path.join(folder, "floor.ppm"))
    with contextlib.suppress(OSError):
        os.remove(os.path.join(folder, "callgrind.out"))
        os.rmdir(folder)

    print(f"{'probe':<20}{'start-up':>12}{'peak RSS':>12}{'instructions':>16}   program against it")
    program_ms, program_mib, program_ir = (times["program"], statistics.median(memory["program"]),
                                           counts["program"])
    for name in commands:
        ms, mib, ir = statistics.median(times[name]), statistics.median(memory[name]), counts[name]
        line = f"{name:<20}{ms:>9.1f} ms{mib:>8.1f} MiB{ir / 1e6:>14.2f} M"
        if name != "program":
            ratio = statistics.median(p / b for p, b in zip(program_ms, times[name]))
            line += (f"   time {ratio:.3f}x, memory {program_mib / mib:.3f}x, "
                     f"instructions {program_ir / ir:.3f}x ({(program_ir / ir - 1) * 100:+.1f} %)")
            if name == "floor" and mismatch:
                line += "  [frames differ]"
        print(line)
    return 1 if mismatch else 0


if __name__ == "__main__":
    sys.exit(main())
