#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: in a window when a display exists,
# otherwise as a short headless demo that writes screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$PWD/$BUILD_DIR" ;; esac
JOBS="${JOBS:-$(nproc)}"

scripts/install-deps.sh
# Mesa keeps its compiled shaders here, so every start after the first skips most of that work.
export XDG_CACHE_HOME="$BUILD_DIR/cache"
# Optimised without debug info: the tests and the game run fast and a clean build stays short.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" --target manestreet ms_art ms_sounds

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD_DIR/app/manestreet" "$@"
fi

OUT="$BUILD_DIR/demo"
mkdir -p "$OUT"
# A child's walk through the Sporty pony's scene: every tool of the first four groups, all seven
# pages, the photo booth, then home through the fade to the menu.
"$BUILD_DIR/app/manestreet" --headless --scene s_sporty --size 1920x1080 --fixed-dt 0.02 --seconds 31 \
  --script scripts/walkthrough.script --screenshots "$OUT" --every 100 --screenshot "$OUT/last.png" "$@"
echo "No display found: ran a headless demo. Screenshots are in $OUT"
