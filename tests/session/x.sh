# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after session.sh: an X server for the session, split into monitors
# or with a window manager where asked.
#
#   session_xvfb [WIDTHxHEIGHT]        # Xvfb on a free display (default 1280x800), DISPLAY set
#   session_monitors LAYOUT            # its screen split into RandR monitors, side by side
#                                      # (e.g. 1024x768,*1920x1080: '*' marks the primary)
#   session_monitors_screen LAYOUT     # prints the screen such a layout needs, for session_xvfb
#   session_window_manager NAME        # a window manager on that display (openbox, twm, ...:
#                                      # see there), SESSION_WINDOW_MANAGER set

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
