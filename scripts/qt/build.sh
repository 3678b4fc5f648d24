#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt 6.4.2 built from Debian's qt6-base source for another platform, once. The
# build is kept in a cache folder outside the checkout (scripts/deps.sh names
# it), named by the recipe's toolchain and a key of everything that shapes the
# result: Debian's source package, the recipe's switches and toolchain
# (comments aside), and the patches kept for the platform. A build that was
# stopped carries on where it stopped.
#   build.sh TARGET          builds Qt for TARGET where the cache lacks it
#   build.sh TARGET prefix   prints the folder Qt for TARGET is installed in
# TARGET names a recipe, scripts/qt/TARGET.sh (its header says what it asks
# of it); patches/TARGET/*.patch, if any, are applied to the source in the
# order of their names. The packages a recipe needs, and Debian's source
# lists, are the caller's to install (scripts/deps.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../deps.sh"

target=${1:?which Qt: a recipe of scripts/qt}
recipe=$here/$target.sh
[ -f "$recipe" ] || { echo "no recipe for Qt for $target: $recipe" >&2; exit 1; }
patches=()
[ -d "$here/patches/$target" ] && mapfile -t patches < <(find "$here/patches/$target" -name '*.patch' | LC_ALL=C sort)

qt_version=6.4.2
source_version=$(apt-get source --print-uris qt6-base | sed -n 's/.* qt6-base_\(.*\)\.dsc .*/\1/p')
case "$source_version" in
  "$qt_version"+*) ;;
  *) echo "Debian's qt6-base is ${source_version:-not to be had}, not Qt $qt_version" >&2; exit 1 ;;
esac
key=$({
  echo "qt6-base $source_version"
  bash "$recipe" key
  [ ${#patches[@]} -eq 0 ] || cat "${patches[@]}"
} | sha256sum | cut -c1-12)
qt=$addizione_cache/qt-$qt_version-$(bash "$recipe" name)-$key

if [ "${2:-}" = prefix ]; then
  echo "$qt"
  exit 0
fi
if [ -f "$qt/source-package.txt" ]; then
  echo "   Qt $qt_version for $target: from the cache, $qt"
  exit 0
fi

# The work folder is kept until Qt is installed.
work=$addizione_cache/work-$key
source_dir=$work/qt6-base-${source_version%-*}
if [ -f "$work/unpacked" ]; then
  echo "   Qt $qt_version for $target: carrying on with the build in $work"
else
  echo "   Qt $qt_version for $target: building it from Debian's source into $qt"
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq qt6-base >/dev/null 2>&1)
  [ -d "$source_dir" ] || { echo "apt-get source gave no $source_dir" >&2; exit 1; }
  for patch in "${patches[@]}"; do
    echo "   applying ${patch#"$here/"}"
    patch -d "$source_dir" -p1 --forward --quiet <"$patch"
  done
  touch "$work/unpacked"
fi
log=$work/build.log
echo "   building; the whole log: $log"
# A line of progress a minute, from ninja's count of steps.
progress() {
  local line shown=$SECONDS
  while IFS= read -r line; do
    if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] && ((SECONDS - shown >= 60)); then
      shown=$SECONDS
      echo "   step ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
    fi
  done
}
rm -rf "$qt.partial"
if ! bash "$recipe" "$source_dir" "$work/build" "$qt.partial" 2>&1 | tee -a "$log" | progress; then
  tail -n 40 "$log"
  echo "the build of Qt for $target failed; the whole log: $log" >&2
  exit 1
fi
echo "qt6-base $source_version" >"$qt.partial/source-package.txt"
mv "$qt.partial" "$qt"
rm -rf "$work"
