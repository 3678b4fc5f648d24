#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program in a desktop session of its own (session.sh): an X server and
# whatever else the options ask for; the program talks to it through Qt's xcb
# platform. With --wayland the session's display is the Wayland compositor
# weston instead, and the program talks to it through Qt's wayland platform;
# with --sway it is the compositor sway, with a keyboard, and the program runs
# as sway's user (session.sh, session_sway).
# Every process of the session is ended when the program ends.
# Usage: run_in_session.sh [--screen WIDTHxHEIGHT | --monitors LAYOUT]
#                          [--window-manager NAME | --wayland | --sway]
#                          [--bus] [--accessibility-bus]
#                          [--speech-dispatcher LANG,... [--at-espeak-ng-pace] [--speech-later]
#                           | --no-speech-service | --frozen-speech-service]
#                          [--] PROGRAM [ARGUMENTS...]
#   --monitors splits the X screen into monitors side by side (session.sh,
#   session_monitors: e.g. 1024x768,*1920x1080, '*' marks the primary).
#   --accessibility-bus implies --bus. Without --window-manager the program's
#   windows stand bare on the X screen. --speech-dispatcher starts the speech
#   service with voices for the languages listed, saying into a file
#   (session.sh, session_speech_dispatcher): --at-espeak-ng-pace has it take as
#   long over each text as espeak-ng's voice takes to say it; --speech-later
#   leaves it to the program to start (session_speech_dispatcher_start).
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.sh"
source "$here/x.sh"
source "$here/wayland.sh"
source "$here/services.sh"

screen=1280x800
monitors=
window_manager=
bus=
accessibility=
speech=
wayland=
run_as=()
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --monitors) monitors=$2; screen=$(session_monitors_screen "$monitors"); shift 2 ;;
    --window-manager) window_manager=$2; shift 2 ;;
    --wayland) wayland=weston; shift ;;
    --sway) wayland=sway; shift ;;
    --bus) bus=1; shift ;;
    --accessibility-bus) bus=1; accessibility=1; shift ;;
    --speech-dispatcher) speech=$2; shift 2 ;;
    --at-espeak-ng-pace) export SESSION_SPEECH_PACE=espeak-ng; shift ;;
    --speech-later) export SESSION_SPEECH_LATER=1; shift ;;
    --no-speech-service) speech=none; shift ;;
    --frozen-speech-service) speech=frozen; shift ;;
    --) shift; break ;;
    -*) echo "run_in_session.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: run_in_session.sh [OPTIONS] [--] PROGRAM [ARGUMENTS...]" >&2; exit 2; }

session_begin
if [ "$wayland" = weston ]; then
  session_weston "$screen"
  platform=wayland
elif [ "$wayland" = sway ]; then
  session_sway "$screen"
  run_as=("${SESSION_AS_USER[@]}")
  platform=wayland
else
  session_xvfb "$screen"
  [ -z "$monitors" ] || session_monitors "$monitors"
  platform=xcb
fi
# The bus comes before the window manager, which then finds it as on a desktop.
[ -z "$bus" ] || session_bus
[ -z "$accessibility" ] || session_accessibility_bus
[ -z "$window_manager" ] || session_window_manager "$window_manager"
case "$speech" in
  "") ;;
  none) session_no_speech_service ;;
  frozen) session_frozen_speech_service ;;
  *) IFS=, read -ra languages <<<"$speech"; session_speech_dispatcher "${languages[@]}" ;;
esac

# A program the session's user cannot reach in the build tree runs from a copy.
program=$1
if [ ${#run_as[@]} -gt 0 ] && ! "${run_as[@]}" test -x "$program"; then
  cp "$program" "$SESSION_DIR/user/" && program="$SESSION_DIR/user/${program##*/}"
fi
shift
QT_QPA_PLATFORM=$platform "${run_as[@]}" "$program" "$@"
