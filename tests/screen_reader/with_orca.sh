#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program beside a real screen reader: an X server of its own (Xvfb), a
# session bus with the accessibility bus switched on, and Orca with its speech
# turned off, which still writes every line it would say to its debug file.
# The program finds that file in ADDIZIONE_ORCA_LOG. Every process started
# here is ended by its id; when the program fails, Orca's log is kept in
# ADDIZIONE_ARTIFACTS (or the current folder) as orca-speech.log.
# Usage: with_orca.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

if [ -z "${ADDIZIONE_ORCA_SESSION:-}" ]; then
  pids=()
  workdir=$(mktemp -d)
  cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$workdir"
  }
  trap cleanup EXIT
  Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset -nolisten tcp 3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    [ -s "$workdir/display" ] && break
    sleep 0.1
  done
  display=$(head -n1 "$workdir/display")
  [ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  status=0
  DISPLAY=":$display" ADDIZIONE_ORCA_SESSION="$workdir" \
    dbus-run-session -- bash "$0" "$@" || status=$?
  exit "$status"
fi

workdir=$ADDIZIONE_ORCA_SESSION
log="$workdir/orca.log"
pids=()
# The services the session bus started for this session, found by the address
# they were started from (the accessibility registry among them).
started_by_this_bus() {
  local environ
  for environ in /proc/[0-9]*/environ; do
    if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "DBUS_STARTER_ADDRESS=$DBUS_SESSION_BUS_ADDRESS"; then
      environ=${environ%/environ}
      echo "${environ#/proc/}"
    fi
  done
}
alive() {
  local pid
  for pid in "$@"; do kill -0 "$pid" 2>/dev/null && return 0; done
  return 1
}
# Orca ignores a plain kill while it waits on the bus: last ones first, and
# whatever is still there a moment later is killed outright.
cleanup() {
  local all=()
  mapfile -t all < <(printf '%s\n' "${pids[@]}" | tac; started_by_this_bus)
  kill "${all[@]}" 2>/dev/null || true
  for _ in $(seq 20); do
    alive "${all[@]}" || break
    sleep 0.1
  done
  kill -9 "${all[@]}" 2>/dev/null || true
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
has_accessibility_bus() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}
for _ in $(seq 100); do
  has_accessibility_bus && break
  sleep 0.1
done
has_accessibility_bus || { echo "at-spi-bus-launcher did not come up" >&2; exit 1; }
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

# Orca with its defaults, not a user's settings; no speech server to stall it.
# Its debug file keeps what it would say (logged at the info level) but not the
# finer tracing that --debug-file switches on, which slows Orca down tenfold.
mkdir -p "$workdir/data/orca"
cat >"$workdir/data/orca/orca-customizations.py" <<'PYTHON'
import orca.debug
orca.debug.debugLevel = orca.debug.LEVEL_INFO
PYTHON
HOME="$workdir" XDG_CONFIG_HOME="$workdir/config" XDG_DATA_HOME="$workdir/data" \
  orca --replace --disable speech --debug-file="$log" >"$workdir/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  grep -aq "ORCA: Starting registry" "$log" 2>/dev/null && break
  sleep 0.1
done
grep -aq "ORCA: Starting registry" "$log" 2>/dev/null \
  || { echo "Orca did not start" >&2; cat "$workdir/orca.out" >&2; exit 1; }
sleep 1

status=0
ADDIZIONE_ORCA_LOG="$log" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@" || status=$?
if [ "$status" -ne 0 ]; then
  kept="${ADDIZIONE_ARTIFACTS:-.}/orca-speech.log"
  mkdir -p "$(dirname "$kept")"
  cp "$log" "$kept" && echo "Orca's log kept in $kept" >&2
fi
exit "$status"
