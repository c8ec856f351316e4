#!/usr/bin/env bash
# Resident memory of a headless play scene over a long run: the peak (VmHWM) of a run of 100 frames
# and of a run of FRAMES frames (10,000 by default), plus the resident size sampled every second of the
# long run. Flat memory means the long run's peak stays close to the short one's.
#   scripts/headless-rss.sh [scene] [frames]      (BUILD_DIR=build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
SCENE="${1:-s_sporty}"
FRAMES="${2:-10000}"
APP="${BUILD_DIR:-build}/app/manestreet"
export SDL_VIDEODRIVER=offscreen LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
export XDG_CACHE_HOME="$PWD/${BUILD_DIR:-build}/cache"

# Runs the scene for n frames; prints "peak_kB samples_kB..." (samples every second while it runs).
run() {
    local n=$1 samples=() pid status
    "$APP" --headless --scene "$SCENE" --size 1280x800 --fixed-dt 0.02 --frames "$n" >/dev/null 2>&1 &
    pid=$!
    local peak=0
    while kill -0 "$pid" 2>/dev/null; do
        if status=$(cat "/proc/$pid/status" 2>/dev/null); then
            peak=$(awk '/^VmHWM:/ {print $2}' <<<"$status")
            samples+=("$(awk '/^VmRSS:/ {print $2}' <<<"$status")")
        fi
        sleep 1
    done
    wait "$pid" || true
    echo "$peak ${samples[*]}"
}

read -r short _ <<<"$(run 100)"
read -r long rest <<<"$(run "$FRAMES")"
echo "scene $SCENE: peak resident memory ${short} kB after 100 frames, ${long} kB after $FRAMES frames"
awk -v a="$short" -v b="$long" 'BEGIN { printf "growth: %.1f %%\n", 100.0 * (b - a) / a }'
echo "resident kB, once a second: $rest"
