#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops the speech service that the session set up
# (run_in_session.sh --speech-dispatcher ... --speech-later): run by a test
# inside the session, whose environment names the service.
# Usage: speech_service.sh start|stop
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/session.sh"
source "$here/services.sh"
case "${1:-}" in
  start) session_speech_dispatcher_start ;;
  stop) session_speech_dispatcher_stop ;;
  *) echo "usage: speech_service.sh start|stop" >&2; exit 2 ;;
esac
