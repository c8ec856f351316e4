#!/usr/bin/env bash
# Resident memory of every play scene and of the menu at rest, in MB.
#
# Each scene runs in a 1280x800 window (under a private Xvfb server when Xvfb is installed, else on
# the display in DISPLAY; with neither it falls back to SDL's off-screen driver and says so). The game
# runs for SECONDS of real time; its resident set (VmRSS) is read SETTLE seconds in, once the first
# frames have loaded what they show. Prints one line per scene and the mode used.
#
#   scripts/measure-memory.sh [scene ...]     (default: the five play scenes and Menu)
#   BUILD_DIR=build SIZE=1280x800 SETTLE=3 SECONDS=4 scripts/measure-memory.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
GAME="$BUILD_DIR/app/manestreet"
SIZE="${SIZE:-1280x800}"
SETTLE="${SETTLE:-3}"
RUN_SECONDS="${SECONDS_TOTAL:-4}"
SCENES=("$@")
[ ${#SCENES[@]} -gt 0 ] || SCENES=(s_sporty s_girly s_halfinger s_kid s_nerd Menu)

[ -x "$GAME" ] || { echo "measure-memory: build the game first ($GAME is missing)" >&2; exit 1; }
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$PWD/$BUILD_DIR" ;; esac
# A warm shader cache in the build tree, as scripts/play.sh uses.
export XDG_CACHE_HOME="$BUILD_DIR/cache"

XVFB_PID=""
cleanup() { [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null || true; }
trap cleanup EXIT

MODE=""
EXTRA=()
if command -v Xvfb >/dev/null; then
  for n in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { DISP=":$n"; break; }
  done
  Xvfb "$DISP" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${DISP#:}" ] && break; sleep 0.1; done
  export DISPLAY="$DISP"
  unset WAYLAND_DISPLAY
  MODE="window under Xvfb $DISP"
elif [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  MODE="window on ${DISPLAY:-$WAYLAND_DISPLAY}"
else
  export SDL_VIDEODRIVER=offscreen
  EXTRA=(--headless)
  MODE="headless off-screen (no Xvfb and no display)"
fi

echo "mode: $MODE, size $SIZE, resident memory read after ${SETTLE} s"
for scene in "${SCENES[@]}"; do
  "$GAME" "${EXTRA[@]}" --scene "$scene" --size "$SIZE" --seconds "$RUN_SECONDS" >/dev/null 2>&1 &
  pid=$!
  sleep "$SETTLE"
  kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  wait "$pid" || true
  awk -v s="$scene" -v kb="$kb" 'BEGIN { printf "%-12s %6.1f MB\n", s, kb / 1024 }'
done
