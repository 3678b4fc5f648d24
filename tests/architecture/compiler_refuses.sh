#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds each deliberately wrong target made of tests/architecture/breaks/ and
# passes only when the compiler refuses every one, for the reason given.
# Usage: compiler_refuses.sh BUILD_DIR TARGET REASON [TARGET REASON]...
set -uo pipefail
# The reasons are the compiler's own words in English, whatever the locale.
export LC_ALL=C LANGUAGE=
build=$1
shift
status=0
while [ $# -ge 2 ]; do
  target=$1 reason=$2
  shift 2
  if output=$(cmake --build "$build" --target "$target" 2>&1); then
    echo "FAIL: $target compiled"
    status=1
  elif ! grep -qF -- "$reason" <<<"$output"; then
    echo "FAIL: $target was refused, but not for \"$reason\":"
    tail -n 20 <<<"$output"
    status=1
  else
    echo "refused: $target ($reason)"
  fi
done
exit $status
