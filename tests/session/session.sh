# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every runner that gives a program a desktop session of its own,
# and by the scripts that run inside one: the session's folder and its end.
# Each piece of a session is started on request (x.sh: the X server, its
# monitors and window managers; wayland.sh: the Wayland compositors;
# services.sh: the buses and the speech service), waited for within a bound,
# and ended by its process id when the runner leaves, on failure too; so is
# every process that the session's programs or its bus started, found by a
# mark in their environment.
#
#   session_begin                      # work folder, runtime folder, clean-up
#   session_spawn NAME COMMAND...      # a background process of the session, output in NAME.log
#   session_wait SECONDS WHAT TEST...  # polls TEST until it succeeds; fails naming WHAT
#   session_print_logs                 # the tails of the session's logs, on standard error
#
# After session_begin: SESSION_DIR is the session's own folder (removed at the
# end), XDG_RUNTIME_DIR a private folder inside it, and SESSION_LOGS lists the
# logs that a failing runner may print.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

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

# The session's processes: any that carries the mark (services the bus
# started, children of children).
session_marked_pids() { pids_with_environment "ADDIZIONE_SESSION_MARK=$SESSION_DIR"; }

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
