#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when one of the given programs links a speech library (Qt's speech
# module, speech-dispatcher's client): the program loads its speech plugin
# only when it is to read aloud, and a start without that loads no more than
# before.
set -euo pipefail
status=0
for program in "$@"; do
  while read -r library; do
    case "$library" in
      libQt6TextToSpeech* | libspeechd*) echo "$(basename "$program") links $library"; status=1 ;;
    esac
  done < <(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
done
exit $status
