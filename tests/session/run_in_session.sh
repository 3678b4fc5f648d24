#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program in a desktop session of its own (session.sh): an X server and
# whatever else the options ask for; the program talks to it through Qt's xcb
# platform. With --wayland the session's display is the Wayland compositor
# weston instead, and the program talks to it through Qt's wayland platform.
# Every process of the session is ended when the program ends.
# Usage: run_in_session.sh [--screen WIDTHxHEIGHT] [--window-manager NAME | --wayland]
#                          [--bus] [--accessibility-bus]
#                          [--speech-dispatcher LANG,... [--at-espeak-ng-pace] [--speech-later]
#                           | --no-speech-service | --frozen-speech-service]
#                          [--] PROGRAM [ARGUMENTS...]
#   --accessibility-bus implies --bus. Without --window-manager the program's
#   windows stand bare on the X screen. --speech-dispatcher starts the speech
#   service with voices for the languages listed, saying into a file
#   (session.sh, session_speech_dispatcher): --at-espeak-ng-pace has it take as
#   long over each text as espeak-ng's voice takes to say it; --speech-later
#   leaves it to the program to start (session_speech_dispatcher_start).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

screen=1280x800
window_manager=
bus=
accessibility=
speech=
wayland=
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --window-manager) window_manager=$2; shift 2 ;;
    --wayland) wayland=1; shift ;;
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
if [ -n "$wayland" ]; then
  session_weston "$screen"
  platform=wayland
else
  session_xvfb "$screen"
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

QT_QPA_PLATFORM=$platform "$@"
