# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the other scripts: installs the Debian 12 packages the build, the
# program and the tests need, when any is missing.
addizione_packages=(
  cmake g++ make pkgconf clang-format
  qt6-base-dev qt6-translations-l10n
  libbenchmark-dev
  fonts-liberation fonts-dejavu-core fonts-go fontconfig
  qt6-gtk-platformtheme gnome-themes-extra
  xvfb xauth x11-utils x11-xserver-utils
  openbox xfwm4 twm fluxbox icewm i3-wm
  weston qt6-wayland sway wtype
  desktop-file-utils appstream dpkg-dev file
  at-spi2-core dbus-daemon dbus-bin orca xdotool
  # Reading aloud: Qt's speech module (its headers need Qt's QML integration
  # headers, which Debian 12's qt6-speech-dev does not bring), its
  # speech-dispatcher engine, the service, and espeak-ng's voices for it.
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
  speech-dispatcher speech-dispatcher-audio-plugins speech-dispatcher-espeak-ng espeak-ng
  python3 locales
  ccache
)

# What scripts/windows needs besides: the MinGW-w64 cross-compiler (POSIX
# threads), the host's Qt tools for building Qt, Ninja, Wine with its own
# fonts, NSIS for the installer, zip, wixl and msitools for the Windows
# Installer package, osslsigncode (and openssl, for the tests' certificate) to
# sign them, and what its tests read the screen with. (Qt's translations,
# which the Windows packages carry too, are above.)
addizione_windows_packages=(
  g++-mingw-w64-x86-64-posix qt6-base-dev-tools ninja-build dpkg-dev
  wine wine64 fonts-wine nsis zip unzip wixl msitools osslsigncode openssl
  imagemagick tesseract-ocr tesseract-ocr-eng
)

# What scripts/web needs besides: Debian's emscripten (3.1.6, with the
# clang/LLVM and the C++ library it was built for), the host's Qt tools and
# Ninja for Qt for WebAssembly; Chromium, headless, for the page's tests and
# benchmark, and what its tests read the page with. Node.js and npm, which
# install the tests' driver (tests/web/package.json), are the machine's own
# where it has them (emscripten runs on any Node.js), else Debian's.
addizione_web_packages=(
  emscripten qt6-base-dev-tools ninja-build dpkg-dev
  chromium imagemagick tesseract-ocr tesseract-ocr-eng
)
command -v npm >/dev/null 2>&1 || addizione_web_packages+=(nodejs npm)

# Debian's emscripten, as Qt for WebAssembly and the program's build use it:
# an emsdk's folder (FOLDER/emsdk, made where missing), which Qt's
# configuration reads emscripten's place and version from; the Python that
# runs emcc, Debian's own (not a pyenv's shim, which costs a second a call);
# and Node.js's global modules, which emcc's optimised links load, where a
# Node.js that is not Debian's does not look. Sets
# addizione_emscripten_toolchain, emscripten's CMake toolchain.
addizione_use_emscripten() {
  export EMSDK=$1/emsdk
  if [ ! -x "$EMSDK/upstream/emscripten/emcc" ]; then
    mkdir -p "$EMSDK/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$EMSDK/.emscripten"
    ln -sf /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
  fi
  export EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs
  addizione_emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
}

# The folder the builds keep between runs, outside the checkout: Qt for
# Windows (scripts/windows) and the compiler's cache ($ADDIZIONE_CACHE, else
# $XDG_CACHE_HOME/addizione, else ~/.cache/addizione).
addizione_cache=${ADDIZIONE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/addizione}

# The compiler's cache of the test builds (scripts/test, scripts/windows),
# shared by every checkout: a run compiles again only what changed since the
# last one. Paths inside the checkout count relative to it, so that a fresh
# clone elsewhere finds the objects of the last (a hit keeps the file names of
# the checkout that compiled it in its debug information). Qt Test hands each
# test the absolute paths of its folders, which only QFINDTESTDATA reads and
# no test here uses: the cache leaves them out of its key. The compiler's own
# list of a file's headers keys it (depend mode), so that a file not in the
# cache costs no extra run of the preprocessor. Sets
# addizione_compiler_launcher, the switch that hands CMake the cache.
addizione_use_compiler_cache() {
  export CCACHE_DIR=$addizione_cache/ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true CCACHE_DEPEND=true \
    CCACHE_MAXSIZE=4G CCACHE_IGNOREOPTIONS='-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*'
  addizione_compiler_launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
}

# The system locales some tests run under (LC_ALL=it_IT.UTF-8 and so on): the
# speech service stops where its locale does not exist.
addizione_locales=(it_IT en_US fr_FR)

# What runs a command as root: nothing for root, sudo for anyone else.
addizione_as_root=()
[ "$(id -u)" -eq 0 ] || addizione_as_root=(sudo)

# Extra packages a script needs of its own may be named as arguments.
addizione_install_missing() {
  local missing=()
  local package
  for package in "${addizione_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ] || [ -n "${addizione_apt_lists_stale:-}" ]; then
    "${addizione_as_root[@]}" apt-get update -qq
    addizione_apt_lists_stale=
  fi
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${addizione_as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Generates those of the locales named that the machine lacks.
addizione_generate_locales() {
  local name
  for name in "$@"; do
    locale -a | grep -qix "$name.utf-\?8" && continue
    echo "Generating the locale $name.UTF-8"
    "${addizione_as_root[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
  done
}

# Lets apt-get fetch Debian's source packages (scripts/windows builds Qt from
# one): a deb-src entry beside each deb entry of the machine's own sources. The
# package lists are brought up to date by the next addizione_install_missing,
# so that a run updates them once.
addizione_enable_debian_sources() {
  apt-get source --print-uris qt6-base >/dev/null 2>&1 && return 0
  local list=/etc/apt/sources.list.d/addizione-deb-src
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${addizione_as_root[@]}" tee "$list.sources" >/dev/null
  fi
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${addizione_as_root[@]}" tee "$list.list" >/dev/null
  fi
  addizione_apt_lists_stale=1
}
