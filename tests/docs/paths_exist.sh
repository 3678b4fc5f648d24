#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the README or a page of docs/ names a file that does not exist:
# a link to a file, or a path of the source, in backquotes or in a block of
# code (one whose first folder is a folder of the source; installed files,
# build folders and the user's files are not the source's).
# Usage: paths_exist.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
status=0

mapfile -t folders < <(find . -mindepth 1 -maxdepth 1 -type d ! -name '.git' ! -name 'build*' -printf '%f\n')
in_source() {
  local first=${1%%/*} folder
  for folder in "${folders[@]}"; do
    [ "$first" = "$folder" ] && return 0
  done
  return 1
}

for doc in README.md docs/*.md; do
  here=$(dirname "$doc")
  # Links: every target but an address or an anchor, from the page's folder.
  while read -r target; do
    target=${target%%#*}
    case $target in '' | http://* | https://* | mailto:*) continue ;; esac
    [ -e "$here/$target" ] || { echo "$doc: links to $target, which does not exist"; status=1; }
  done < <(grep -o '](\([^)]*\))' "$doc" | sed 's/^](\(.*\))$/\1/')

  # Words in backquotes or in code blocks that are paths of the source.
  while read -r word; do
    word=${word#./}
    in_source "$word" || continue
    compgen -G "$word" >/dev/null || { echo "$doc: names $word, which does not exist"; status=1; }
  done < <(awk '
    /^ *```/ { code = !code; next }
    code { print; next }
    { line = $0; while (match(line, /`[^`]+`/)) { print substr(line, RSTART + 1, RLENGTH - 2); line = substr(line, RSTART + RLENGTH) } }
  ' "$doc" | tr -s ' \t' '\n\n' | sed 's/^["(<]*//; s/[">),.:;]*$//' | grep '/' | sort -u)
done

[ "$status" -eq 0 ] && echo "every file the docs name exists"
exit "$status"
