#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for Windows (x86-64, MinGW-w64) from Debian's qt6-base source, with
# the host's Qt of the same version as its tools: what the program and its
# tests use and nothing more, as shared libraries (Core, Gui, Widgets, Test;
# the windows and offscreen platform plugins), optimised for size, with the
# bundled zlib, PCRE2, libpng and FreeType. A recipe of scripts/qt/build.sh:
#   windows.sh name                  the toolchain's name, in the cache folder's
#   windows.sh key                   what shapes the result besides Debian's
#                                    source: the switches and the toolchain
#   windows.sh SOURCE BUILD PREFIX   builds; run again on the same BUILD, it
#                                    carries on where it stopped
set -euo pipefail
toolchain=$(cd "$(dirname "$0")/../../cmake/windows" && pwd)/mingw-w64.cmake

source "$(dirname "$0")/left_out.sh"
switches=(
  -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # No OpenGL: the window paints with the raster engine. INPUT_opengl=no, not
  # FEATURE_opengl=OFF, which leaves dynamic OpenGL on and the Windows platform
  # plugin of 6.4.2 uncompilable.
  -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  # Debian's source leaves out the tablet library, and MinGW has no wintab.h.
  # The Windows platform plugin of 6.4.2 does not link without Direct2D, so
  # only Direct2D 1.1's paint engine is left out.
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF
  # The program's texts are Latin script, which Qt lays out without
  # HarfBuzz's shaping (as it does for a font that asks for none).
  -DFEATURE_harfbuzz=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  # The window draws with the Fusion style, which is part of Qt Widgets: the
  # other styles and style sheets are left out, and what left_out.sh lists.
  -DFEATURE_style_windows=OFF -DFEATURE_style_windowsvista=OFF -DFEATURE_style_stylesheet=OFF
  "${qt_left_out[@]}"
  -DFEATURE_itemmodeltester=OFF
)

case "${1:-}" in
  name) echo mingw-w64; exit 0 ;;
  key)
    printf '%s\n' "${switches[@]}"
    grep -v '^[[:space:]]*\(#\|$\)' "$toolchain"
    exit 0
    ;;
esac

source_dir=$1 build_dir=$2 prefix=$3
cmake -S "$source_dir" -B "$build_dir" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
  "${switches[@]}"
cmake --build "$build_dir"
cmake --install "$build_dir" --strip
