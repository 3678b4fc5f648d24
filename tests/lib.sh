# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests' Bash scripts: checks that count what failed and an end
# that reports it, the one way to find a test's processes, and the facts the
# build wrote for the scripts (ADDIZIONE_TEST_FACTS: tests/support/facts.cpp,
# cmake/windows/Deploy.cmake).
#
#   fail MESSAGE...                a check failed: says so, counts it, goes on
#   test_end WHAT                  exits 0 where no check failed, else 1
#                                  (whatever the count), saying which of the
#                                  two of WHAT
#   pids_with_environment VAR=VALUE [PATTERN]
#                                  the processes (but this shell) whose
#                                  environment holds VAR=VALUE, and whose
#                                  command line matches PATTERN where given
#   fact_file NAME                 the path of a file of the facts; fails
#                                  where the build wrote none
#   fact_place CONTROL             "LEFT TOP WIDTH HEIGHT" of a control on the
#                                  window's client, in pixels at 96 dpi
#   fact_caption CONTROL           the caption a control is made with
#   fact_sum_keys FIRST SECOND     the keys a pupil types for that sum
#   fact_text LANGUAGE NAME        a text of a language (BCP 47 code) by its name

test_failures=0

fail() {
  echo "FAIL: $*"
  test_failures=$((test_failures + 1))
}

test_end() {
  if [ "$test_failures" -eq 0 ]; then
    echo "$1: all checks passed"
    exit 0
  fi
  echo "$1: $test_failures check(s) failed"
  exit 1
}

pids_with_environment() {
  local mark=$1 pattern=${2:-} pid candidates
  # By the command line first, where one is given: a look into the
  # environment of every process of a loaded machine takes seconds.
  if [ -n "$pattern" ]; then
    candidates=$(pgrep -f -- "$pattern" || true)
  else
    candidates=$(cd /proc && printf '%s\n' [0-9]*)
  fi
  for pid in $candidates; do
    [ "$pid" = "$$" ] || [ "$pid" = "${BASHPID:-$$}" ] && continue
    grep -qzxF -- "$mark" "/proc/$pid/environ" 2>/dev/null && echo "$pid"
  done
  return 0
}

fact_file() {
  local file=${ADDIZIONE_TEST_FACTS:?the folder of the facts of the build, which ctest gives every test}/$1
  [ -f "$file" ] || { echo "no $file: the build writes it" >&2; return 1; }
  echo "$file"
}

fact_place() {
  local file
  file=$(fact_file layout.tsv) || return 1
  awk -F'\t' -v name="$1" '$1 == name { print $2, $3, $4, $5; found = 1 } END { exit !found }' "$file" ||
    { echo "no control $1 in $file" >&2; return 1; }
}

fact_caption() {
  local file
  file=$(fact_file layout.tsv) || return 1
  awk -F'\t' -v name="$1" '$1 == name { print $6; found = 1 } END { exit !found }' "$file" ||
    { echo "no control $1 in $file" >&2; return 1; }
}

fact_sum_keys() {
  local file
  file=$(fact_file sum_keys.tsv) || return 1
  awk -F'\t' -v a="$1" -v b="$2" '$1 == a && $2 == b { print $3; found = 1 } END { exit !found }' "$file" ||
    { echo "no sum $1 + $2 in $file" >&2; return 1; }
}

fact_text() {
  local file
  file=$(fact_file texts.tsv) || return 1
  awk -F'\t' -v language="$1" -v name="$2" '$1 == language && $2 == name { print $3; found = 1 } END { exit !found }' \
    "$file" || { echo "no text $2 of $1 in $file" >&2; return 1; }
}
