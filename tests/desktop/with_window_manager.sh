#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on a desktop as a pupil has one: an X server of its own (Xvfb,
# 1280 x 800) with a reparenting window manager (openbox) that puts a title bar
# and a border around each window. Every process started here is ended by its
# id on the way out.
# Usage: with_window_manager.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

# A session bus of its own too, as a desktop has: Qt on X looks for one, and
# without it libdbus keeps an allocation that the sanitizer build reports as a
# leak when the program ends.
if [ -z "${ADDIZIONE_SESSION_READY:-}" ]; then
  exec dbus-run-session -- env ADDIZIONE_SESSION_READY=1 bash "$0" "$@"
fi

pids=()
workdir=$(mktemp -d)
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$workdir/display" ] && break
  sleep 0.1
done
display=$(head -n1 "$workdir/display")
[ -n "$display" ] || { echo "Xvfb did not start" >&2; cat "$workdir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"

# openbox with its defaults, not a user's configuration.
HOME="$workdir" openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" \
  || { echo "openbox did not start" >&2; cat "$workdir/openbox.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
