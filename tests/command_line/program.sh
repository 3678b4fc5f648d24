#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a teacher starts it, in a session with no speech service
# (run_in_session.sh --no-speech-service): --help names --read-aloud and the
# digit pad's two options; with --read-aloud the window opens and stays, and
# standard error says once why it is silent, also where the program stands
# without its speech plugin; without it, standard error stays empty; an
# unknown option is passed over with a word on standard error, and the window
# opens as without it; --digit-pad goes with --read-aloud.
# Usage: program.sh PROGRAM
set -euo pipefail
# For session_wait; the session itself is run_in_session.sh's.
source "$(dirname "${BASH_SOURCE[0]}")/../session/session.sh"
program=$1

"$program" --help >"$SESSION_DIR/help.txt" || fail "--help ends with status $?"
for option in --read-aloud --digit-pad --no-digit-pad; do
  grep -q -- "$option" "$SESSION_DIR/help.txt" || fail "--help does not name $option: $(cat "$SESSION_DIR/help.txt")"
done

window_shown() { xwininfo -root -tree | grep -q "ADDIZIONE"; }

# Starts the program with the given options, waits for its window and, where
# a text is given, for standard error to show it, then ends the program by its
# id; its standard error is in SESSION_DIR/stderr.txt.
# Usage: run_for_a_while TEXT|"" PROGRAM [OPTIONS...]
run_for_a_while() {
  local awaited=$1
  shift
  "$@" 2>"$SESSION_DIR/stderr.txt" &
  local pid=$!
  trap 'kill '"$pid"' 2>/dev/null || true' EXIT
  session_wait 30 "the window" window_shown
  if [ -n "$awaited" ]; then
    session_wait 10 "'$awaited' on standard error" grep -q -- "$awaited" "$SESSION_DIR/stderr.txt" || true
  fi
  kill -0 "$pid" 2>/dev/null || fail "$* ended by itself"
  kill "$pid"
  wait "$pid" || true
  trap - EXIT
  session_wait 10 "the window to close" sh -c '! xwininfo -root -tree | grep -q ADDIZIONE'
}

said_once() {
  local lines
  lines=$(grep -c "cannot read aloud" "$SESSION_DIR/stderr.txt" || true)
  [ "$lines" -eq 1 ] || fail "$1 says why it is silent $lines times: $(cat "$SESSION_DIR/stderr.txt")"
  grep -q "$2" "$SESSION_DIR/stderr.txt" || fail "$1 does not say '$2': $(cat "$SESSION_DIR/stderr.txt")"
}

run_for_a_while "" "$program"
[ ! -s "$SESSION_DIR/stderr.txt" ] || fail "without --read-aloud, standard error says: $(cat "$SESSION_DIR/stderr.txt")"

run_for_a_while "ignored" "$program" --read-aloud-please
grep -q "read-aloud-please.*ignored" "$SESSION_DIR/stderr.txt" \
  || fail "an unknown option is not named as passed over: $(cat "$SESSION_DIR/stderr.txt")"
! grep -q "cannot read aloud" "$SESSION_DIR/stderr.txt" || fail "an unknown option reads aloud"

run_for_a_while "cannot read aloud" "$program" --read-aloud
said_once "--read-aloud without a service" "speech service is not reachable"

# The digit pad goes with reading aloud.
run_for_a_while "cannot read aloud" "$program" --digit-pad --read-aloud
said_once "--read-aloud with the digit pad" "speech service is not reachable"

# A copy of the program with no speech plugin beside it.
mkdir -p "$SESSION_DIR/alone/bin"
cp "$program" "$SESSION_DIR/alone/bin/addizione"
run_for_a_while "cannot read aloud" "$SESSION_DIR/alone/bin/addizione" --read-aloud
said_once "--read-aloud without the speech plugin" "the speech plugin did not load"

test_end "command line"
