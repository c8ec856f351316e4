#!/usr/bin/env bash
# Builds the browser version into build-web/site: the rendered art and sounds of the desktop build
# (built here when missing), then the WebAssembly build (Release, -O2) and its static site.
#   scripts/web-build.sh            (BUILD_DIR, WEB_BUILD_DIR and JOBS may be set)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
WEB_BUILD_DIR="${WEB_BUILD_DIR:-build-web}"
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$PWD/$BUILD_DIR" ;; esac
case "$WEB_BUILD_DIR" in /*) ;; *) WEB_BUILD_DIR="$PWD/$WEB_BUILD_DIR" ;; esac
JOBS="${JOBS:-$(nproc)}"
# The optimiser of the browser toolchain runs on node and needs Debian's node modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs:/usr/lib/nodejs"
export MESA_SHADER_CACHE_DISABLE=true
export XDG_CACHE_HOME="$BUILD_DIR/cache"

# The art, the sounds and the logo film come from the desktop build (rendered once, shared).
if [ ! -f "$BUILD_DIR/assets/textures/manifest.json" ] || [ ! -f "$BUILD_DIR/assets/sounds/manifest.json" ] ||
   [ ! -f "$BUILD_DIR/assets/logo.mp4" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 >/dev/null
  cmake --build "$BUILD_DIR" -j "$JOBS" --target ms_art ms_sounds ms_film
fi

emcmake cmake -S . -B "$WEB_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
  -DCMAKE_C_FLAGS_RELEASE=-O2 -DMS_BUILD_TESTS=OFF -DMS_BUILD_BENCH=OFF -DMS_BUILD_BACKENDS=OFF \
  -DMS_WERROR=ON -DMS_ASSET_BUILD_DIR="$BUILD_DIR" >/dev/null
cmake --build "$WEB_BUILD_DIR" -j "$JOBS"
