#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The voice of the session's speech service (services.sh,
# session_speech_dispatcher): speech-dispatcher's generic module runs it for
# each text a voice is asked to say. It makes no sound; it appends the
# voice's language and the text, tab-separated, to the file SAID. With the
# pace espeak-ng it takes as long over the text as espeak-ng's voice of that
# language takes to say it: the line gets the time it starts (seconds since
# the epoch) in a third column, and once the time the sound lasts has passed,
# the time it ends goes into the file ENDED (a text the service cuts short
# has no such line).
# Usage: say_into_file.sh none|espeak-ng SAID ENDED LANGUAGE TEXT
pace=$1 said=$2 ended=$3 language=$4 text=$5
if [ "$pace" != espeak-ng ]; then
  printf '%s\t%s\n' "$language" "$text" >>"$said"
  exit 0
fi
printf '%s\t%s\t%s\n' "$language" "$text" "$(date +%s.%N)" >>"$said"
# 16-bit samples at 22,050 a second, after a header of 44 bytes.
bytes=$(espeak-ng -v "$language" --stdout "$text" | wc -c)
sleep "$(awk -v b="$bytes" 'BEGIN { printf "%.3f", (b - 44) / 44100 }')"
date +%s.%N >>"$ended"
