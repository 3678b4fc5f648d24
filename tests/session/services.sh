# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after session.sh: the session's buses and its speech service.
#
#   session_bus                        # a session bus, DBUS_SESSION_BUS_ADDRESS set
#   session_accessibility_bus          # at-spi2-core's bus on it, switched on
#   session_speech_dispatcher [LANG...] # the speech service, saying into a file (default the five languages)
#   session_speech_dispatcher_start    # that service started (again), where it was set up to start later
#   session_speech_dispatcher_stop     # that service ended as a crash ends it
#   session_no_speech_service          # no speech service, and none started on demand
#   session_frozen_speech_service      # a speech service that takes connections and never answers
# A program in the session starts and stops the service with
# speech_service.sh (ADDIZIONE_SPEECH_SERVICE names it).
session_services_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

session_bus() {
  local address_file="$SESSION_DIR/bus-address"
  SESSION_LOGS+=("$SESSION_DIR/bus.log")
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address_file" >"$SESSION_DIR/bus.log" 2>&1 &
  session_pids+=($!)
  session_wait 10 "the session bus" test -s "$address_file"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address_file")
  export DBUS_SESSION_BUS_ADDRESS
}

session_has_accessibility_bus() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}

# at-spi2-core's accessibility bus, switched on as a screen reader switches it
# on: Qt's bridge to assistive technology then becomes active.
session_accessibility_bus() {
  session_spawn accessibility-bus /usr/libexec/at-spi-bus-launcher --launch-immediately
  session_wait 10 "the accessibility bus" session_has_accessibility_bus
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}

# Debian's speech service, speech-dispatcher, on a socket of the session with a
# configuration of its own in the session's folder (SPEECHD_ADDRESS is set).
# Its text processing is Debian's; its one output module, speech-dispatcher's
# generic module, makes no sound: for each text a voice is asked to say, it
# appends a line to the file ADDIZIONE_SPEECH_SAID, the voice's language, a
# tab, and the text as the voice receives it. It has a voice for each LANG
# given (BCP 47 codes; default it fr en es pt). The service still opens an
# audio output, ALSA's null device, which needs no sound card.
# With SESSION_SPEECH_PACE=espeak-ng the module takes as long over each text as
# espeak-ng's voice of that language takes to say it, as a real voice does: it
# writes the line as it starts, with the time (seconds since the epoch) in a
# third column, has espeak-ng make the sound into a pipe, waits as long as the
# sound lasts, and then writes that time into ADDIZIONE_SPEECH_ENDED. A text
# the service cuts short has no such line.
session_speech_dispatcher() {
  local languages=("$@")
  [ ${#languages[@]} -gt 0 ] || languages=(it fr en es pt)
  local config="$SESSION_DIR/speech-dispatcher"
  SESSION_SPEECH_SOCKET="$SESSION_DIR/speechd.sock"
  export SESSION_SPEECH_SOCKET
  ADDIZIONE_SPEECH_SAID="$SESSION_DIR/said.tsv"
  ADDIZIONE_SPEECH_ENDED="$SESSION_DIR/ended.tsv"
  export ADDIZIONE_SPEECH_SAID ADDIZIONE_SPEECH_ENDED
  : >"$ADDIZIONE_SPEECH_SAID"
  : >"$ADDIZIONE_SPEECH_ENDED"
  mkdir -p "$config/modules" "$config/log"
  local language
  {
    echo "GenericExecuteSynth \"sh $session_services_dir/say_into_file.sh ${SESSION_SPEECH_PACE:-none} $ADDIZIONE_SPEECH_SAID $ADDIZIONE_SPEECH_ENDED \\'\$LANGUAGE\\' \\'\$DATA\\'\""
    for language in "${languages[@]}"; do
      echo "GenericLanguage \"$language\" \"$language\" \"utf-8\""
      echo "AddVoice \"$language\" \"FEMALE1\" \"$language\""
    done
  } >"$config/modules/say-into-file.conf"
  cat >"$config/speechd.conf" <<CONF
LogLevel 3
LogDir "$config/log"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "say-into-file" "sd_generic" "say-into-file.conf"
DefaultModule "say-into-file"
CONF
  SESSION_LOGS+=("$config/log/speech-dispatcher.log")
  SPEECHD_ADDRESS="unix_socket:$SESSION_SPEECH_SOCKET"
  export SPEECHD_ADDRESS
  if [ -n "${SESSION_SPEECH_LATER:-}" ]; then
    # Until it starts, and after it dies, a client that finds no service must
    # not start the system's own on the session's socket.
    session_forbid_speech_autospawn
  else
    session_speech_dispatcher_start
  fi
}

# Starts the service that session_speech_dispatcher set up (again, once it has
# ended), and waits for its socket; session_speech_dispatcher does so itself
# unless SESSION_SPEECH_LATER is set.
session_speech_dispatcher_start() {
  local config="$SESSION_DIR/speech-dispatcher"
  rm -f "$SESSION_SPEECH_SOCKET"
  session_spawn speech-dispatcher speech-dispatcher --run-single --timeout 0 --config-dir "$config" \
    --communication-method unix_socket --socket-path "$SESSION_SPEECH_SOCKET" --pid-file "$config/pid" \
    --log-dir "$config/log"
  session_wait 10 speech-dispatcher test -S "$SESSION_SPEECH_SOCKET"
}

# Ends the service as a crash would, without a word to its clients, and waits
# until it is gone.
session_speech_dispatcher_stop() {
  local pid
  pid=$(cat "$SESSION_DIR/speech-dispatcher/pid")
  kill -9 "$pid"
  session_wait 10 "the end of speech-dispatcher" sh -c "! kill -0 $pid"
}

# A speech service that has frozen: its socket takes every connection and
# never answers on it. Each connection it takes adds a line to
# SESSION_DIR/frozen-connections.
session_frozen_speech_service() {
  local socket="$SESSION_DIR/frozen-speech-service.sock"
  session_spawn frozen-speech-service python3 "$session_services_dir/frozen_speech_service.py" "$socket" \
    "$SESSION_DIR/frozen-connections"
  session_wait 10 "the frozen speech service" test -S "$socket"
  SPEECHD_ADDRESS="unix_socket:$socket"
  export SPEECHD_ADDRESS
}

# No speech service answers, as on a machine without one: the address points
# at a socket nobody listens on, and the user's configuration forbids a client
# to start the system's service on demand.
session_no_speech_service() {
  session_forbid_speech_autospawn
  SPEECHD_ADDRESS="unix_socket:$SESSION_DIR/no-speech-service.sock"
  export SPEECHD_ADDRESS
}

# A client of speech-dispatcher that finds no service at its address starts
# one there itself (speech-dispatcher --spawn, with the system's configuration
# and voices, which write nothing into ADDIZIONE_SPEECH_SAID), unless the
# user's configuration forbids it: the session's does.
session_forbid_speech_autospawn() {
  mkdir -p "$SESSION_DIR/config/speech-dispatcher"
  echo "DisableAutoSpawn" >"$SESSION_DIR/config/speech-dispatcher/speechd.conf"
  XDG_CONFIG_HOME="$SESSION_DIR/config"
  export XDG_CONFIG_HOME
}
