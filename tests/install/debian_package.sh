#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder and checks that it holds the
# installed files under /usr and depends on the Qt runtime it needs, found by
# dpkg-shlibdeps, on the platform plugins that open the window, and on the
# faces the layout was drawn for; and that it recommends, without requiring,
# what reading aloud speaks through and Qt's Wayland platform.
# Usage: debian_package.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
build=$1
id=$2
version=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
shopt -s nullglob
debs=("$out"/addizione_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one addizione_*.deb, found ${#debs[@]}"; exit 1; }
deb=${debs[0]}

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
grep -qE '^\./usr/lib/.*addizione/libaddizione_speech\.so$' <<<"$contents" || fail "the package lacks the speech plugin"
for path in ./usr/bin/addizione \
            "./usr/share/applications/$id.desktop" \
            "./usr/share/metainfo/$id.metainfo.xml" \
            "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
            ./usr/share/doc/addizione/copyright; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done

depends=$(dpkg-deb --field "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-liberation fonts-dejavu-core; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
for package in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng qt6-wayland; do
  grep -qE "(^|, )$package( |,|$)" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
  ! grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends requires $package: $depends"
done
[ "$(dpkg-deb --field "$deb" Package)" = addizione ] || fail "the package is not named addizione"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] ||
  fail "the package's version is $(dpkg-deb --field "$deb" Version), not the project's $version"

test_end "$(basename "$deb")"
