# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after session.sh: a Wayland compositor for the session instead of an
# X server.
#
#   session_weston [WIDTHxHEIGHT]      # the compositor weston (default 1280x800),
#                                      # WAYLAND_DISPLAY set
#   session_sway [WIDTHxHEIGHT]        # the compositor sway, with a keyboard (wtype's),
#                                      # WAYLAND_DISPLAY set; SESSION_AS_USER runs a
#                                      # program as the compositor's user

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
