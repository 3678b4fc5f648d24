#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for WebAssembly from Debian's qt6-base source with Debian's
# emscripten, with the host's Qt of the same version as its tools: what the
# program uses and nothing more, as static libraries (Core, Gui, Widgets; the
# wasm platform plugin), optimised for size, single-threaded, with the bundled
# zlib, PCRE2, libpng and FreeType and WebGL 2 (OpenGL ES 3), which the wasm
# platform paints with. A recipe of scripts/qt/build.sh:
#   wasm.sh name                  the toolchain's name, in the cache folder's
#   wasm.sh key                   what shapes the result besides Debian's
#                                 source: the switches and emscripten's version
#   wasm.sh SOURCE BUILD PREFIX   builds; run again on the same BUILD, it
#                                 carries on where it stopped
# Qt's configuration looks for emscripten in an emsdk's folder: PREFIX/emsdk
# stands for one (addizione_use_emscripten, scripts/deps.sh), kept with Qt for
# the program's build.
set -euo pipefail
source "$(dirname "$0")/../deps.sh"

source "$(dirname "$0")/left_out.sh"
switches=(
  -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # One thread: a page that runs threads must be served with headers that
  # isolate it (COOP and COEP), which a school's web server may not send.
  -DFEATURE_thread=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  # The program's texts are Latin script, which Qt lays out without
  # HarfBuzz's shaping (as it does for a font that asks for none).
  -DFEATURE_harfbuzz=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  # The window draws with the Fusion style, which is part of Qt Widgets: the
  # other styles and style sheets are left out, and what left_out.sh lists.
  -DFEATURE_style_windows=OFF -DFEATURE_style_stylesheet=OFF
  "${qt_left_out[@]}"
)

case "${1:-}" in
  name) echo wasm-emscripten; exit 0 ;;
  key)
    printf '%s\n' "${switches[@]}"
    dpkg-query -W -f='emscripten ${Version}\n' emscripten
    exit 0
    ;;
esac

source_dir=$1 build_dir=$2 prefix=$3
addizione_use_emscripten "$prefix"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$addizione_emscripten_toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
  "${switches[@]}"
cmake --build "$build_dir"
cmake --install "$build_dir"
