#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program with --read-aloud where the speech service takes the connection
# and never answers (run_in_session.sh --frozen-speech-service): ESCI, chosen
# with the keyboard while the window waits on the service, ends the process
# within a second, with exit status 0.
# Usage: frozen_service.sh PROGRAM
set -euo pipefail
# For session_wait; the session itself is run_in_session.sh's.
source "$(dirname "${BASH_SOURCE[0]}")/../session/session.sh"
program=$1

window_shown() { xwininfo -root -tree | grep -q "ADDIZIONE"; }

"$program" --read-aloud 2>"$SESSION_DIR/stderr.txt" &
pid=$!
trap 'kill '"$pid"' 2>/dev/null || true' EXIT
session_wait 30 "the window" window_shown
session_wait 10 "the window's connection to the service" test -s "$SESSION_DIR/frozen-connections"

window=$(xdotool search --onlyvisible --name ADDIZIONE | head -n1)
xdotool windowfocus --sync "$window"
start=$(date +%s%N)
# The keyboard focus starts on Clean; ESCI is next.
xdotool key Tab space
status=0
wait "$pid" || status=$?
trap - EXIT
ms=$((($(date +%s%N) - start) / 1000000))
echo "ESCI with a frozen speech service: the process ended after $ms ms, with status $status"
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status: $(cat "$SESSION_DIR/stderr.txt")"; exit 1; }
[ "$ms" -lt 1000 ] || { echo "FAIL: $ms ms to end"; exit 1; }
