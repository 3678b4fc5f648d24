#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program beside a real screen reader: a session of its own (Xvfb, a
# session bus with the accessibility bus switched on) and Orca with its speech
# turned off, which still writes every line it would say to its debug file.
# The program finds that file in ADDIZIONE_ORCA_LOG. When the program fails,
# Orca's log is kept in ADDIZIONE_ARTIFACTS (or the current folder) as
# orca-speech.log.
# Usage: with_orca.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../session/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../session/x.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../session/services.sh"

session_begin
session_xvfb
session_bus
session_accessibility_bus

# Orca with its defaults, not a user's settings, in English whatever the
# machine's locale (the test reads its role names); no speech server to stall
# it.
# Its debug file keeps what it would say (logged at the info level) but not the
# finer tracing that --debug-file switches on, which slows Orca down tenfold.
home="$SESSION_DIR/orca-home"
log="$SESSION_DIR/orca.log"
mkdir -p "$home/data/orca"
cp "$(dirname "${BASH_SOURCE[0]}")/orca_customizations.py" "$home/data/orca/orca-customizations.py"
session_spawn orca env LC_ALL=C.UTF-8 LANGUAGE= HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
  orca --replace --disable speech --debug-file="$log"
# Orca has registered its listeners before it starts the registry's loop:
# whatever the program says from then on waits for Orca on its bus connection.
session_wait 20 Orca grep -aq "ORCA: Starting registry" "$log"

status=0
ADDIZIONE_ORCA_LOG="$log" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@" || status=$?
if [ "$status" -ne 0 ]; then
  kept="${ADDIZIONE_ARTIFACTS:-.}/orca-speech.log"
  mkdir -p "$(dirname "$kept")"
  cp "$log" "$kept" && echo "Orca's log kept in $kept" >&2
fi
exit "$status"
