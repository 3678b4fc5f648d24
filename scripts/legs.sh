# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by scripts/test and scripts/windows: a run in legs, each printing its
# time as it ends, and at the run's end (or where it stopped) a table of the
# legs and the whole run's time. The legs of scripts/windows, run by
# scripts/test, come into its table through the file ADDIZIONE_LEGS names.
#   addizione_leg NAME     ends the leg before, if any, and starts NAME
#   addizione_legs_end     ends the last leg and prints the table (scripts/test
#                          and scripts/windows run alone call it on exit)

if [ -z "${ADDIZIONE_LEGS:-}" ]; then
  ADDIZIONE_LEGS=$(mktemp)
  export ADDIZIONE_LEGS ADDIZIONE_LEGS_STARTED=$(date +%s)
  addizione_legs_own=1
fi
addizione_leg_name=
addizione_leg_started=

addizione_leg() {
  addizione_leg_done
  addizione_leg_name=$1
  addizione_leg_started=$(date +%s)
  echo "=== $1"
}

addizione_leg_done() {
  [ -n "$addizione_leg_name" ] || return 0
  local took=$(($(date +%s) - addizione_leg_started))
  echo "=== $addizione_leg_name: $took s"
  printf '%s\t%s\n' "$addizione_leg_name" "$took" >>"$ADDIZIONE_LEGS"
  addizione_leg_name=
}

addizione_legs_end() {
  local status=$?
  addizione_leg_done
  [ -n "${addizione_legs_own:-}" ] || return "$status"
  echo
  echo "Legs of the run (s):"
  awk -F'\t' '{ printf "  %6d  %s\n", $2, $1 }' "$ADDIZIONE_LEGS"
  printf '  %6d  the whole run%s\n' $(($(date +%s) - ADDIZIONE_LEGS_STARTED)) \
    "$([ "$status" -eq 0 ] || echo ", stopped by a failure")"
  rm -f "$ADDIZIONE_LEGS"
  return "$status"
}
