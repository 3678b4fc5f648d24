#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for Windows (x86-64, MinGW-w64) from Debian's qt6-base source, with
# the host's Qt of the same version as its tools: what the program and its
# tests use, as shared libraries (Core, Gui, Widgets, Test; the windows and
# offscreen platform plugins, the Windows style), with the bundled zlib, PCRE2,
# HarfBuzz, libpng and FreeType. scripts/windows keeps the result in a cache
# named by Qt's version and a hash of this file and the toolchain's.
#   qt.sh SOURCE BUILD PREFIX
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$1 build_dir=$2 prefix=$3

# No OpenGL: the window paints with the raster engine. INPUT_opengl=no, not
# FEATURE_opengl=OFF, which leaves dynamic OpenGL on and the Windows platform
# plugin of 6.4.2 uncompilable. Debian's source leaves out the tablet library,
# and MinGW has no wintab.h: no tablet events. The Windows platform plugin of
# 6.4.2 does not link without Direct2D, so only Direct2D 1.1's paint engine is
# left out.
cmake -S "$source_dir" -B "$build_dir" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
cmake --build "$build_dir"
cmake --install "$build_dir" --strip
