#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions executed from launch to the first painted frame, counted by
# valgrind's callgrind: unlike wall-clock time, the same on every run of the
# same binaries, however busy the machine is.
#   bench/startup_instructions.sh BUILD_DIR
set -euo pipefail
probe=${1:-build-bench}/bench/startup_probe
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

count() {
  valgrind --tool=callgrind --callgrind-out-file="$out/profile" "$probe" "$@" >/dev/null 2>&1
  callgrind_annotate "$out/profile" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

window=$(count)
for baseline in --empty --empty-full-screen; do
  empty=$(count "$baseline")
  printf '%-20s window %12d   empty %12d   ratio %.3f\n' "$baseline" "$window" "$empty" \
    "$(echo "$window / $empty" | bc -l)"
done
