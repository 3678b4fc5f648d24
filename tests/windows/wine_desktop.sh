# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests of the Windows packages: a desktop session of their own
# (tests/session/session.sh: Xvfb, every process ended at the end), a fresh
# Wine prefix in it, and what a pupil does there: clicks found by their
# captions, keys typed through the X server (xdotool), and what the screen
# shows read back by OCR (screen.py).
#
#   wine_desktop_begin [SCALE SCREEN]
#                                   session, Xvfb (SCREEN, 1280x800 unless given),
#                                   a fresh prefix at the display scale SCALE (in
#                                   percent, 100 unless given): WINEPREFIX
#   wine_desktop_wait PHRASE [S]    waits until PHRASE is on the screen
#   wine_desktop_click PHRASE [S]   a click in the middle of PHRASE on the screen,
#                                   waiting up to S seconds for it where given
#   wine_desktop_type TEXT          TEXT typed, a key at a time
#   wine_desktop_numbers            the numbers in the number boxes, top to bottom
#   wine_desktop_covers_screen      whether the program's window covers the screen
#   wine_desktop_shot NAME          the screen into the artifacts folder, as NAME.png
#   wine_desktop_program_files      the files of the program's folder, sorted
#   wine_desktop_program_pids       the program's processes in this prefix
#   wine_desktop_program_running    whether there is one
#   wine_desktop_ended              whether the program ended within 10 s
#   wine_desktop_prefix_state       the prefix's files and its programs' registry keys
#   wine_desktop_registry_value KEY NAME   a value of the registry, as text
#   wine_desktop_windows VERSION    the Windows Wine plays (win10, win81, ...)
#   wine_desktop_pupil_problem N    a whole problem in the pupil's mode, in English,
#                                   the Nth of the run
#   wine_desktop_computer_problem N [LANGUAGE]  a whole problem in the computer's mode,
#                                   in English or Italiano
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../session/session.sh"
source "$here/../session/x.sh"

# A test that stops at a command that failed outside its own checks names it
# (Wine's own messages seldom say which of its commands they come from); a
# program it ran in the background and ended is no such command.
set -E
trap 'status=$?; [ "$BASHPID" != $$ ] ||
  echo "FAIL: stopped by exit code $status at line $LINENO of ${BASH_SOURCE[0]:-}: $BASH_COMMAND" >&2' ERR

# The display's scale, in percent, is given here once: the prefix's LogPixels,
# the parts of the screen read below and the enlargement screen.py reads the
# screen at follow from it.
wine_desktop_begin() {
  export ADDIZIONE_DISPLAY_SCALE=${1:-100}
  # What screen.py reads: the window stands maximised at the screen's top-left
  # corner, and its controls, title bar and menu bar included, within the
  # 800x600 pixels at 100 % that the layout was drawn for, scaled.
  export ADDIZIONE_READ_PART=$((800 * ADDIZIONE_DISPLAY_SCALE / 100))x$((600 * ADDIZIONE_DISPLAY_SCALE / 100))
  session_begin
  session_xvfb "${2:-1280x800}"
  export WINEPREFIX=$SESSION_DIR/wine WINEDEBUG=-all
  # Wine writes no menu entries nor file associations of its own into the
  # Linux desktop, and asks for no .NET or Gecko.
  export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
  bash "$here/wine_prefix.sh" "$WINEPREFIX" "$ADDIZIONE_DISPLAY_SCALE"
  SESSION_LOGS+=("$SESSION_DIR/screen.log")
}

wine_desktop_wait() {
  python3 "$here/screen.py" wait "$1" "${2:-60}" >/dev/null
}

# Where it waits, the look that finds the phrase gives the place of the click:
# the screen is not read once more.
wine_desktop_click() {
  local place
  if [ $# -gt 1 ]; then
    place=$(python3 "$here/screen.py" wait "$1" "$2") || { echo "FAIL: no \"$1\" on the screen to click" >&2; return 1; }
  else
    place=$(python3 "$here/screen.py" find "$1") || { echo "FAIL: no \"$1\" on the screen to click" >&2; return 1; }
  fi
  # shellcheck disable=SC2086 # "X Y"
  xdotool mousemove $place click 1
}

wine_desktop_type() {
  local key
  for key in $(grep -o . <<<"$1"); do
    xdotool key "$key"
    sleep 0.2
  done
}

# The part of the screen inside a number box's 3-pixel border, for screen.py
# ("WxH+X+Y"), from the box's place on the window's client at 100 % (the
# build's facts). The window stands at the screen's top-left corner, its
# client 44 pixels down at 100 %, below Wine's title bar and the menu bar, and
# all of it grows with the display's scale (Wine's title bar to within a
# pixel): the part's edges are scaled and rounded inwards.
wine_desktop_inside_box() {
  local scale=$ADDIZIONE_DISPLAY_SCALE client_top=44 border=3 place
  place=$(fact_place "$1") || return 1
  set -- $place  # LEFT TOP WIDTH HEIGHT
  local left=$(($1 + border)) top=$(($2 + client_top + border))
  local right=$(($1 + $3 - border)) bottom=$(($2 + client_top + $4 - border))
  left=$(((left * scale + 99) / 100)) top=$(((top * scale + 99) / 100))
  right=$((right * scale / 100)) bottom=$((bottom * scale / 100))
  echo "$((right - left))x$((bottom - top))+$left+$top"
}

# The numbers in the two addend boxes, read inside each box alone.
wine_desktop_numbers() {
  local first second
  first=$(wine_desktop_inside_box Text1) && second=$(wine_desktop_inside_box Text2) || return 1
  python3 "$here/screen.py" digits "$first" "$second"
}

# Whether the program's window covers the screen, frame and all, in the
# screen's own pixels: the X server's account of the window Wine maps for it
# (unmanaged, Wine draws the frame inside it), which neither the program's nor
# Wine's idea of the scale enters. Its top edge is the screen's; its left,
# right and bottom edges lie past the screen's by no more than the frame's
# sizing border, which Windows 10 keeps invisible and Qt so puts off the screen
# (4 pixels at 100 %, scaled). Prints what it finds where it does not.
wine_desktop_covers_screen() {
  local program window found screen_width screen_height x y width height
  local border=$(((4 * ADDIZIONE_DISPLAY_SCALE + 99) / 100))
  program=$(wine_desktop_program_pids | head -n1)
  [ -n "$program" ] && window=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n1)
  [ -n "${window:-}" ] || { echo "no window of the program's on the screen" >&2; return 1; }
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  found=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=//p' | paste -sd' ')
  read -r x y width height <<<"$found"
  if [ "$y" -eq 0 ] && [ "$x" -le 0 ] && [ "$x" -ge "-$border" ] &&
     [ $((x + width)) -ge "$screen_width" ] && [ $((x + width)) -le $((screen_width + border)) ] &&
     [ $((y + height)) -ge "$screen_height" ] && [ $((y + height)) -le $((screen_height + border)) ]; then
    return 0
  fi
  echo "the window stands at ${width}x$height+$x+$y on a screen of ${screen_width}x$screen_height" >&2
  return 1
}

# The files of the program's folder as the build lists them (the build's
# facts), and the folders that hold them.
wine_desktop_program_files() {
  local list
  list=$(fact_file package_files.txt) || return 1
  { cat "$list"; grep / "$list" | sed 's|/[^/]*$||'; } | sort -u
}

# The Start-menu entries in the folder MENU of the program installed in
# FOLDER: the program's, and those of its actions, each starting it with the
# action's switch and named in each language of the desktop file by the
# folder's desktop.ini, through a string of the program's of that language.
#   wine_desktop_start_entries MENU FOLDER PROGRAM_ENTRY DIGIT_PAD_ENTRY READ_ALOUD_ENTRY
wine_desktop_start_entries() {
  local menu=$1 folder=$2 entry action switch value language key name shown
  local desktop_file exe
  desktop_file=$(echo "$(dirname "${BASH_SOURCE[0]}")"/../../data/*.desktop)
  exe=$(winepath -w "$folder/addizione.exe")
  [ -f "$menu/$3.lnk" ] || fail "no Start-menu entry \"$3\" in $menu"
  for entry in "$4=digit-pad" "$5=read-aloud"; do
    action=${entry##*=}
    entry=${entry%=*}
    switch=--$action
    if [ ! -f "$menu/$entry.lnk" ]; then
      fail "no Start-menu entry \"$entry\" in $menu"
      continue
    fi
    strings -el "$menu/$entry.lnk" | grep -q -- "$switch" ||
      fail "the Start-menu entry \"$entry\" does not start the program with $switch"
    value=$(tr -d '\r' <"$menu/desktop.ini" 2>/dev/null | awk -v key="$entry.lnk" \
      'index($0, key "=") == 1 { print substr($0, length(key) + 2) }')
    if [ "${value%,-*}" != "@$exe" ]; then
      fail "desktop.ini names \"$entry\" by '$value', not by a string of $exe"
      continue
    fi
    # Windows' primary language identifiers; English's strings are the
    # neutral ones.
    for language in =0x00 '[it]=0x10' '[fr]=0x0C' '[es]=0x0A' '[pt]=0x16'; do
      key="Name${language%=*}="
      name=$(awk -v section="[Desktop Action $action]" -v key="$key" '$0 == section { inside = 1; next }
        /^\[/ { inside = 0 } inside && index($0, key) == 1 { print substr($0, length(key) + 1) }' "$desktop_file")
      shown=$(python3 "$(dirname "${BASH_SOURCE[0]}")/exe_resources.py" string "$folder/addizione.exe" \
        "${value##*,-}" "${language#*=}") || true
      [ "$shown" = "$3 ($name)" ] ||
        fail "\"$entry\" is named '$shown' for $key, not '$3 ($name)'"
    done
  done
}

# The program's processes in this desktop's prefix (another test's, beside,
# are not this one's).
wine_desktop_program_pids() { pids_with_environment "WINEPREFIX=$WINEPREFIX" 'addizione\.exe'; }

wine_desktop_program_running() { [ -n "$(wine_desktop_program_pids)" ]; }

wine_desktop_ended() {
  for _ in $(seq 100); do
    [ -n "$(wine_desktop_program_pids)" ] || return 0
    sleep 0.1
  done
  return 1
}

# What the prefix holds, less what Wine itself changes as programs come and go
# (the temporary folders, the registry's own files, Windows Installer's cache,
# which a Windows always has), and the keys of the programs and of the
# uninstall entries in both hives.
wine_desktop_prefix_state() {
  local user hive
  user=$(id -un)  # Wine's user is the Linux one
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows/temp -prune -o -path ./windows/Installer -prune \
     -o -path "./users/$user/AppData/Local/Temp" -prune \
     -o -path './users/*/Temp' -prune -o -print | LC_ALL=C sort)
  for hive in HKCU HKLM; do
    wine reg query "$hive\\Software" 2>/dev/null | tr -d '\r' | grep -i '^HKEY' || true
    wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" 2>/dev/null | tr -d '\r' |
      grep -i '^HKEY' || true
  done
}

wine_desktop_registry_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +REG_[A-Z_]+ +/, ""); print }'
}

# Wine's winecfg keeps the version number that Windows 10 brought into the
# registry when it plays an older Windows; that Windows has none.
wine_desktop_windows() {
  wine winecfg /v "$1"
  case "$1" in
    win10 | win11) ;;
    *) wine reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' /v CurrentMajorVersionNumber /f \
         >/dev/null 2>&1 || true ;;
  esac
  wineserver --wait
}

wine_desktop_shot() {
  local folder=${ADDIZIONE_ARTIFACTS:-$SESSION_DIR}
  mkdir -p "$folder"
  python3 "$here/screen.py" shot "$folder/$1.png"
  echo "the screen: $folder/$1.png"
}

# Words of a text of a language (the build's facts), as OCR reads them: its
# blanks simplified, from word FIRST to word LAST (all of them unless given;
# to the last where only FIRST is).
wine_desktop_words() {
  local text words
  text=$(fact_text "$1" "$2") || return 1
  read -ra words <<<"$text"
  local first=${3:-1}
  local last=${4:-${#words[@]}}
  echo "${words[*]:first-1:last-first+1}"
}

# English from the language panel; the pupil's own numbers, 12 and 5, each
# box left with Tab; their sum typed by the column rule; Check; the praise
# with the sum and QUESTIONS questions counted (1 where it is the first
# problem).
wine_desktop_pupil_problem() {
  local questions=$1
  wine_desktop_click "$(fact_caption CmdEnglish)" || return 1
  # OCR reads the option's "I" as a bar: its second word is enough.
  wine_desktop_click "$(wine_desktop_words en iChooseText 2)" 20 || return 1
  sleep 0.5
  wine_desktop_type 12
  xdotool key Tab
  wine_desktop_type 5
  xdotool key Tab
  wine_desktop_type "$(fact_sum_keys 12 5)"
  wine_desktop_click "$(wine_desktop_words en checkText)" || return 1
  wine_desktop_wait "$(wine_desktop_words en rightText) 12+5=17" 20 || return 1
  wine_desktop_wait "$(wine_desktop_words en questionsWord) $questions" 10
}

# The captions a problem in the computer's mode is worked by, in English or
# Italian (of a caption, the words OCR tells apart): the language's button,
# the option, the range, the hint to write the result, Check, the praise, the
# count of questions and Clean.
wine_desktop_captions() {
  local code button option praise
  case "$1" in
    English) code=en button=CmdEnglish option=3 praise=1 ;;
    Italiano) code=it button=cmdItaliano option=1 praise=2 ;;
    *) echo "wine_desktop_captions: no captions for $1" >&2; return 1 ;;
  esac
  captions=("$(fact_caption $button)") || return 1
  local part words
  for part in "pcChoosesText $option $option" within10Text writeResultText checkText \
              "rightText $praise" questionsWord cleanText; do
    # shellcheck disable=SC2086 # a name and its words
    words=$(wine_desktop_words $code $part) || return 1
    captions+=("$words")
  done
}

# LANGUAGE (English where none is given) where no language is chosen yet,
# else Clean; the computer's numbers within 10, read from the boxes; their sum
# typed by the column rule; Check; the praise with that sum and QUESTIONS
# questions counted.
wine_desktop_computer_problem() {
  local questions=$1 captions
  wine_desktop_captions "${2:-English}" || return 1
  local language=${captions[0]} option=${captions[1]} within=${captions[2]} write=${captions[3]}
  local check=${captions[4]} right=${captions[5]} count=${captions[6]} clean=${captions[7]}
  if [ "$questions" -eq 1 ]; then
    wine_desktop_click "$language" || return 1
  else
    wine_desktop_click "$clean" || return 1
  fi
  wine_desktop_click "$option" 20 || return 1
  wine_desktop_click "$within" 20 || return 1
  wine_desktop_wait "$write" 20 || return 1
  local numbers
  mapfile -t numbers < <(wine_desktop_numbers)
  if [ ${#numbers[@]} -ne 2 ] || [ -z "${numbers[0]}" ] || [ -z "${numbers[1]}" ]; then
    echo "FAIL: the two numbers are not read from the boxes: ${numbers[*]}" >&2
    python3 "$here/screen.py" text >&2
    return 1
  fi
  local first=${numbers[0]} second=${numbers[1]}
  echo "the computer's numbers: $first and $second"
  wine_desktop_type "$(fact_sum_keys "$first" "$second")"
  wine_desktop_click "$check" || return 1
  wine_desktop_wait "$right $first+$second=$((first + second))" 20 || return 1
  wine_desktop_wait "$count $questions" 10
}
