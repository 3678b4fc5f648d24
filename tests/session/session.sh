# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every runner that gives a program a desktop session of its own:
# an X server, a window manager, a session bus, the accessibility bus. Each
# piece is started on request, waited for within a bound, and ended by its
# process id when the runner leaves, on failure too; so is every process that
# the session's programs or its bus started, found by a mark in their
# environment.
#
#   source tests/session/session.sh
#   session_begin                      # work folder, runtime folder, clean-up
#   session_xvfb [WIDTHxHEIGHT]        # Xvfb on a free display (default 1280x800), DISPLAY set
#   session_monitors LAYOUT            # its screen split into RandR monitors, side by side
#                                      # (e.g. 1024x768,*1920x1080: '*' marks the primary)
#   session_monitors_screen LAYOUT     # prints the screen such a layout needs, for session_xvfb
#   session_window_manager NAME        # a window manager on that display (openbox, twm, ...:
#                                      # see there), SESSION_WINDOW_MANAGER set
#   session_weston [WIDTHxHEIGHT]      # the Wayland compositor weston instead (default 1280x800),
#                                      # WAYLAND_DISPLAY set
#   session_sway [WIDTHxHEIGHT]        # the Wayland compositor sway instead, with a keyboard
#                                      # (wtype's), WAYLAND_DISPLAY set; SESSION_AS_USER runs a
#                                      # program as the compositor's user
#   session_bus                        # a session bus, DBUS_SESSION_BUS_ADDRESS set
#   session_accessibility_bus          # at-spi2-core's bus on it, switched on
#   session_speech_dispatcher [LANG...] # the speech service, saying into a file (default the five languages)
#   session_speech_dispatcher_start    # that service started (again), where it was set up to start later
#   session_speech_dispatcher_stop     # that service ended as a crash ends it
#   session_no_speech_service          # no speech service, and none started on demand
#   session_frozen_speech_service      # a speech service that takes connections and never answers
#   session_spawn NAME COMMAND...      # a background process of the session, output in NAME.log
#   session_wait SECONDS WHAT TEST...  # polls TEST until it succeeds; fails naming WHAT
#
# After session_begin: SESSION_DIR is the session's own folder (removed at the
# end), XDG_RUNTIME_DIR a private folder inside it, and SESSION_LOGS lists the
# logs that a failing runner may print (session_print_logs).

session_pids=()
SESSION_LOGS=()

session_begin() {
  SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/addizione-session.XXXXXX")
  export SESSION_DIR
  # Every process started from here on carries the mark, and so does whatever
  # those processes or the session bus start in turn.
  export ADDIZIONE_SESSION_MARK="$SESSION_DIR"
  export XDG_RUNTIME_DIR="$SESSION_DIR/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  trap session_end EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

# The session's processes: those started here, last ones first, then any other
# that carries the mark (services the bus started, children of children).
session_marked_pids() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] || [ "$pid" = "${BASHPID:-$$}" ] && continue
    if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "ADDIZIONE_SESSION_MARK=$SESSION_DIR"; then
      echo "$pid"
    fi
  done
}

session_alive() {
  local pid
  for pid in "$@"; do kill -0 "$pid" 2>/dev/null && return 0; done
  return 1
}

# Ends every process of the session: asked first, and whatever is still there
# two seconds later (Orca ignores a plain kill while it waits on the bus) is
# killed outright. Then the session's folder goes.
session_end() {
  local status=$?
  [ -n "${SESSION_DIR:-}" ] || return "$status"
  local all=()
  mapfile -t all < <(printf '%s\n' "${session_pids[@]}" | tac; session_marked_pids)
  if [ ${#all[@]} -gt 0 ]; then
    kill "${all[@]}" 2>/dev/null || true
    for _ in $(seq 20); do
      session_alive "${all[@]}" || break
      sleep 0.1
    done
    kill -9 "${all[@]}" 2>/dev/null || true
  fi
  rm -rf "$SESSION_DIR"
  SESSION_DIR=
  return "$status"
}

session_print_logs() {
  local log
  for log in "${SESSION_LOGS[@]}"; do
    [ -s "$log" ] || continue
    echo "--- $(basename "$log")" >&2
    tail -n 40 "$log" >&2
  done
}

# Starts COMMAND in the background with its output in SESSION_DIR/NAME.log;
# its process id is in session_last_pid.
session_spawn() {
  local name=$1
  shift
  local log="$SESSION_DIR/$name.log"
  SESSION_LOGS+=("$log")
  "$@" >"$log" 2>&1 &
  session_last_pid=$!
  session_pids+=("$session_last_pid")
}

# Polls TEST every tenth of a second for at most SECONDS; fails with the
# session's logs when it never succeeds.
session_wait() {
  local seconds=$1 what=$2
  shift 2
  local tries=$((seconds * 10))
  for _ in $(seq "$tries"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "$what did not come up within $seconds s" >&2
  session_print_logs
  return 1
}

session_xvfb() {
  local screen=${1:-1280x800}
  local display_file="$SESSION_DIR/display"
  # Xvfb picks a free display and writes its number once it accepts clients.
  SESSION_LOGS+=("$SESSION_DIR/xvfb.log")
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -noreset -nolisten tcp 3>"$display_file" >"$SESSION_DIR/xvfb.log" 2>&1 &
  session_pids+=($!)
  session_wait 10 Xvfb test -s "$display_file"
  DISPLAY=":$(head -n1 "$display_file")"
  export DISPLAY
}

# Prints the size of the X screen that holds the monitors of LAYOUT:
# WIDTHxHEIGHT each, left to right, their tops on the screen's top edge, '*'
# in front of the primary one.
session_monitors_screen() {
  local width=0 height=0 monitor w h monitors
  IFS=, read -ra monitors <<<"$1"
  for monitor in "${monitors[@]}"; do
    monitor=${monitor#\*}
    w=${monitor%x*} h=${monitor#*x}
    width=$((width + w))
    [ "$h" -le "$height" ] || height=$h
  done
  echo "${width}x${height}"
}

session_has_monitors() { [ "$(xrandr --listmonitors | sed -n 's/^Monitors: //p')" = "$1" ]; }

# Splits the X screen (as large as session_monitors_screen says) into the
# monitors of LAYOUT, named monitor-1, monitor-2, ...: RandR monitors, as a
# desktop has them with two screens on one graphics card; Qt and the window
# managers take each for a screen. The first monitor claims the screen's one
# output, so that the monitor the server makes of it goes; the sizes in mm
# are those of 96 dots per inch.
session_monitors() {
  local x=0 n=0 monitor name w h output=screen monitors
  IFS=, read -ra monitors <<<"$1"
  for monitor in "${monitors[@]}"; do
    n=$((n + 1))
    name=monitor-$n
    [ "${monitor#\*}" = "$monitor" ] || name="*$name"
    monitor=${monitor#\*}
    w=${monitor%x*} h=${monitor#*x}
    xrandr --setmonitor "$name" "$w/$((w * 254 / 960))x$h/$((h * 254 / 960))+$x+0" "$output" >/dev/null || return 1
    output=none
    x=$((x + w))
  done
  session_wait 10 "the monitors" session_has_monitors "$n"
}

session_has_ewmh_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# Whether the probe window of session_wait_framing stands in a frame of the
# window manager's, no longer a child of the root window.
session_probe_framed() {
  local tree
  tree=$(xwininfo -tree -name addizione-wm-probe 2>/dev/null) || return 1
  ! grep -q "Parent window id: .*(the root window)" <<<"$tree"
}

# A window manager without EWMH says nowhere that it is up: it is ready once
# it frames a new window. A small probe window is mapped, waited for in its
# frame, and closed.
session_wait_framing() {
  local name=$1
  session_spawn wm-probe xmessage -title addizione-wm-probe -geometry 60x20+0+0 probe
  local probe=$session_last_pid
  session_wait 10 "$name" session_probe_framed || return 1
  kill "$probe" 2>/dev/null
  wait "$probe" 2>/dev/null || true
  local kept=() pid
  for pid in "${session_pids[@]}"; do
    [ "$pid" = "$probe" ] || kept+=("$pid")
  done
  session_pids=("${kept[@]}")
}

session_has_window_of_class() { xwininfo -root -tree 2>/dev/null | grep -qF "\"$1\")"; }

# Whether the work area the manager announces is shorter than the screen: a
# panel's room is kept out of it once the panel is up.
session_work_area_shortened() {
  local screen area
  screen=$(xwininfo -root | sed -n 's/.*Height: *\([0-9]*\).*/\1/p')
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= [0-9]*, [0-9]*, [0-9]*, \([0-9]*\).*/\1/p')
  [ -n "$area" ] && [ "$area" -lt "$screen" ]
}

# A window manager with its defaults, not a user's configuration: each starts
# with an empty home folder of the session's. What it is started with beyond
# that is said beside it. The bus, where the runner asks for one, comes first.
#   openbox, xfwm4 (wants the session bus), twm, fluxbox, icewm (with its
#   taskbar), icewm-without-taskbar, i3
session_window_manager() {
  local name=$1
  local home="$SESSION_DIR/home"
  mkdir -p "$home"
  export SESSION_WINDOW_MANAGER=$name
  case "$name" in
    openbox)
      session_spawn openbox env HOME="$home" openbox --sm-disable
      session_wait 10 openbox session_has_ewmh_manager
      ;;
    xfwm4)
      session_spawn xfwm4 env HOME="$home" xfwm4
      session_wait 10 xfwm4 session_has_ewmh_manager
      ;;
    twm)
      session_spawn twm env HOME="$home" twm
      session_wait_framing twm
      ;;
    fluxbox)
      # Without a wallpaper setter installed, the style's background would
      # have fluxbox show a message window (and start it after the session
      # may have ended): the overlay keeps the screen bare.
      mkdir -p "$home/.fluxbox"
      echo "background: none" >"$home/.fluxbox/overlay"
      session_spawn fluxbox env HOME="$home" fluxbox
      session_wait 10 fluxbox session_has_ewmh_manager
      ;;
    icewm)
      session_spawn icewm env HOME="$home" icewm
      session_wait 10 icewm session_has_ewmh_manager
      session_wait 10 "icewm's taskbar" session_work_area_shortened
      ;;
    icewm-without-taskbar)
      echo "ShowTaskBar=0" >"$SESSION_DIR/icewm-preferences"
      session_spawn icewm env HOME="$home" icewm --config="$SESSION_DIR/icewm-preferences"
      session_wait 10 icewm session_has_ewmh_manager
      ;;
    i3)
      # -a leaves out the configuration's autostart lines: the first-run
      # wizard, which grabs the keyboard, and desktop applets.
      session_spawn i3 env HOME="$home" i3 -a
      session_wait 10 i3 session_has_ewmh_manager
      session_wait 10 "i3's bar" session_has_window_of_class i3bar
      ;;
    *)
      echo "session.sh: no window manager named $name" >&2
      return 1
      ;;
  esac
}

# The Wayland compositor weston (Debian's) on one headless output of
# WIDTHxHEIGHT (default 1280x800) drawn in memory by its CPU renderer, so that
# a test can take screenshots (--debug lets any client take one); its socket
# is WAYLAND_DISPLAY. Its desktop shell runs without its panel: the panel
# takes the top of the output, a Qt client on Wayland is told the whole
# output is free, and the shell then lets a window as large as the output run
# off its bottom.
session_weston() {
  local output=${1:-1280x800}
  printf '[shell]\npanel-position=none\n' >"$SESSION_DIR/weston.ini"
  session_spawn weston weston --backend=headless-backend.so --use-pixman --debug \
    --width="${output%x*}" --height="${output#*x}" --socket=addizione-wayland --config="$SESSION_DIR/weston.ini"
  session_wait 10 weston test -S "$XDG_RUNTIME_DIR/addizione-wayland"
  export WAYLAND_DISPLAY=addizione-wayland
}

# The Wayland compositor sway (Debian's) on one headless output of
# WIDTHxHEIGHT (default 1280x800), without Xwayland, and with a seat whose
# keyboard is a virtual one: an idle wtype, kept running for the whole session,
# so that the seat has a keyboard from start to end while each later run of
# wtype, a keyboard that comes and goes, types its keys. sway refuses to run
# as root: run by root, the session's compositor and programs run as the
# unprivileged user nobody, with a runtime folder and a home of their own
# (SESSION_AS_USER is the command that runs a program so; it is empty when
# the session is not root's). SWAYSOCK is the compositor's control socket.
session_sway() {
  local output=${1:-1280x800}
  local own="$SESSION_DIR/user"
  SESSION_AS_USER=()
  mkdir -m 0700 "$own" "$own/runtime" "$own/home"
  printf 'xwayland disable\noutput * resolution %s\n' "$output" >"$own/sway.config"
  if [ "$(id -u)" -eq 0 ]; then
    chmod 0711 "$SESSION_DIR"
    chown -R nobody:nogroup "$own"
    SESSION_AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  export XDG_RUNTIME_DIR="$own/runtime" HOME="$own/home"
  session_spawn sway env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    "${SESSION_AS_USER[@]}" sway --config "$own/sway.config"
  session_wait 10 sway session_sway_sockets
  session_sway_sockets
  export WAYLAND_DISPLAY SWAYSOCK
  session_spawn wtype-keyboard "${SESSION_AS_USER[@]}" sh -c 'tail -f /dev/null | wtype -'
  session_wait 10 "wtype's keyboard" session_sway_has_keyboard
}

# Whether sway's sockets are there: WAYLAND_DISPLAY and SWAYSOCK set to them.
session_sway_sockets() {
  local socket
  WAYLAND_DISPLAY= SWAYSOCK=
  for socket in "$XDG_RUNTIME_DIR"/wayland-* "$XDG_RUNTIME_DIR"/sway-ipc.*.sock; do
    [ -S "$socket" ] || continue
    case "$socket" in
      */wayland-*) WAYLAND_DISPLAY=${socket##*/} ;;
      *) SWAYSOCK=$socket ;;
    esac
  done
  [ -n "$WAYLAND_DISPLAY" ] && [ -n "$SWAYSOCK" ]
}

session_sway_has_keyboard() { swaymsg -t get_inputs | grep -q '"type": "keyboard"'; }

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
  if [ "${SESSION_SPEECH_PACE:-}" = espeak-ng ]; then
    # 16-bit samples at 22,050 a second, after a header of 44 bytes.
    cat >"$config/say-into-file" <<SCRIPT
#!/bin/sh
printf '%s\t%s\t%s\n' "\$1" "\$2" "\$(date +%s.%N)" >>'$ADDIZIONE_SPEECH_SAID'
bytes=\$(espeak-ng -v "\$1" --stdout "\$2" | wc -c)
sleep "\$(awk -v b="\$bytes" 'BEGIN { printf "%.3f", (b - 44) / 44100 }')"
date +%s.%N >>'$ADDIZIONE_SPEECH_ENDED'
SCRIPT
  else
    cat >"$config/say-into-file" <<SCRIPT
#!/bin/sh
printf '%s\t%s\n' "\$1" "\$2" >>'$ADDIZIONE_SPEECH_SAID'
SCRIPT
  fi
  chmod +x "$config/say-into-file"
  local language
  {
    echo "GenericExecuteSynth \"$config/say-into-file \\'\$LANGUAGE\\' \\'\$DATA\\'\""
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
# unless SESSION_SPEECH_LATER is set. A program in the session may call it, and
# session_speech_dispatcher_stop, as "bash session.sh start|stop-speech-dispatcher".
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
  session_spawn frozen-speech-service python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(16)
connections = []
while True:
    connections.append(server.accept()[0])
    with open(sys.argv[2], "a") as taken:
        taken.write("connection\n")
' "$socket" "$SESSION_DIR/frozen-connections"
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

# Run rather than sourced: starts or stops the speech service, as the two functions above do.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  case "${1:-}" in
    start-speech-dispatcher) session_speech_dispatcher_start ;;
    stop-speech-dispatcher) session_speech_dispatcher_stop ;;
    *) echo "usage: session.sh start-speech-dispatcher|stop-speech-dispatcher" >&2; exit 2 ;;
  esac
fi
