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
rm -rf "$OUT"
mkdir -p "$OUT/data"
# A child's first start (a fresh data folder, so the logo film plays): start-up, loading, the pony menu,
# SPORTY chosen and groomed (sponge, scissors, body spray, a glitter star, saddle, blanket, headstall),
# then home, OK on the exit screen, and back to the menu.
"$BUILD_DIR/app/manestreet" --headless --size 1920x1080 --fixed-dt 0.02 --seconds 46 --data-dir "$OUT/data" \
  --script scripts/demo.script --screenshots "$OUT" --every 50 --screenshot "$OUT/last.png" "$@"
echo "No display found: ran a headless demo. Screenshots are in $OUT"
