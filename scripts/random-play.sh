#!/usr/bin/env bash
# Long random play in the sanitizer build: each seed plays from the start-up film for PLAY_SECONDS of
# game time at a fixed frame step, on a fresh data folder, under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer with the settings of the test command. Prints per seed the player's
# report line, the wall time and every warning; fails when a seed crashes, leaks, trips a sanitizer
# or logs an error.
#   SEEDS          seeds to play (default "1 2 3")
#   PLAY_SECONDS   game seconds per seed (default 1200, twenty minutes)
#   PARALLEL       seeds at once (default 3)
#   SIZE           window size (default 320x200)
#   ASAN_BUILD_DIR the sanitizer build, configured as scripts/test.sh does (default build-asan)
#   OUT_DIR        logs and data folders (default $ASAN_BUILD_DIR/random-play)
set -euo pipefail
cd "$(dirname "$0")/.."
ASAN_BUILD_DIR="${ASAN_BUILD_DIR:-build-asan}"
case "$ASAN_BUILD_DIR" in /*) ;; *) ASAN_BUILD_DIR="$PWD/$ASAN_BUILD_DIR" ;; esac
SEEDS="${SEEDS:-1 2 3}"
PLAY_SECONDS="${PLAY_SECONDS:-1200}"
PARALLEL="${PARALLEL:-3}"
SIZE="${SIZE:-320x200}"
OUT_DIR="${OUT_DIR:-$ASAN_BUILD_DIR/random-play}"
GAME="$ASAN_BUILD_DIR/app/manestreet"
if [ ! -x "$GAME" ]; then
  echo "random-play: no sanitizer build of the game at $GAME (configure it as scripts/test.sh does)" >&2
  exit 2
fi
mkdir -p "$OUT_DIR"

export MESA_SHADER_CACHE_DISABLE=true
export XDG_CACHE_HOME="$ASAN_BUILD_DIR/cache"
export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_odr_violation=2:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
# As in scripts/test.sh: Mesa stays loaded so the leak check can see where its allocations live.
MULTIARCH="$(gcc -print-multiarch)"
PRELOAD=""
for lib in "/usr/lib/$MULTIARCH/dri/swrast_dri.so" "/usr/lib/$MULTIARCH/libEGL_mesa.so.0"; do
  if [ -e "$lib" ]; then PRELOAD="$PRELOAD $lib"; fi
done
if [ -n "$PRELOAD" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
  export LD_PRELOAD="${PRELOAD# }"
fi

play_seed() {
  local seed="$1"
  local log="$OUT_DIR/seed-$seed.log" data="$OUT_DIR/data-$seed"
  local start rc=0
  rm -rf "$data"
  start="$(date +%s)"
  "$GAME" --headless --scene Startup --random-play "$seed" --seconds "$PLAY_SECONDS" --fixed-dt 0.02 \
    --size "$SIZE" --data-dir "$data" >"$log" 2>&1 || rc=$?
  echo "exit $rc after $(($(date +%s) - start)) s" >>"$log"
}

running=0
for seed in $SEEDS; do
  play_seed "$seed" &
  running=$((running + 1))
  if [ "$running" -ge "$PARALLEL" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

status=0
for seed in $SEEDS; do
  log="$OUT_DIR/seed-$seed.log"
  echo "seed $seed: $(grep -h '^random play: [0-9]' "$log" || echo 'no report')"
  echo "  $(tail -n 1 "$log")"
  grep -E '^Warning: ' "$log" | sort | uniq -c | sed 's/^/  /' || true
  problems="$(grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error|^Error: |^SUMMARY: ' "$log" || true)"
  if [ -n "$problems" ] || ! tail -n 1 "$log" | grep -q '^exit 0 '; then
    echo "$problems" | head -n 20 | sed 's/^/  /'
    status=1
  fi
done
exit "$status"
