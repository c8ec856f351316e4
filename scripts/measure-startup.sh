#!/usr/bin/env bash
# Time from process start to the first drawn frame of a play scene, with a warm shader cache.
#
# Runs `manestreet --frames 1` off screen (SDL's offscreen driver on llvmpipe) at 1280x800: the
# process starts, builds the scene, decodes what the first frame shows, draws it and exits, so the
# figure is an upper bound (it includes the shut-down, about 15 ms). Uses hyperfine when installed,
# else RUNS timed runs; prints the mean and median in ms.
#
#   scripts/measure-startup.sh [scene ...]      (default: s_sporty s_kid)
#   BUILD_DIR=build SIZE=1280x800 RUNS=20 scripts/measure-startup.sh
#   DATA_DIR=/tmp/data scripts/measure-startup.sh Startup   (runs with that data folder)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$PWD/$BUILD_DIR" ;; esac
GAME="$BUILD_DIR/app/manestreet"
SIZE="${SIZE:-1280x800}"
RUNS="${RUNS:-20}"
SCENES=("$@")
[ ${#SCENES[@]} -gt 0 ] || SCENES=(s_sporty s_kid)
[ -x "$GAME" ] || { echo "measure-startup: build the game first ($GAME is missing)" >&2; exit 1; }

export SDL_VIDEODRIVER=offscreen
export XDG_CACHE_HOME="$BUILD_DIR/cache"
unset MESA_SHADER_CACHE_DISABLE

for scene in "${SCENES[@]}"; do
  cmd=("$GAME" --headless --scene "$scene" --size "$SIZE" --frames 1 --fixed-dt 0.02)
  [ -z "${DATA_DIR:-}" ] || cmd+=(--data-dir "$DATA_DIR")
  "${cmd[@]}" >/dev/null 2>&1 # fills the shader cache
  if command -v hyperfine >/dev/null; then
    json=$(mktemp)
    hyperfine --warmup 3 --runs "$RUNS" -N --export-json "$json" "${cmd[*]}" >/dev/null 2>&1
    python3 - "$scene" "$json" <<'PY'
import json, sys
r = json.load(open(sys.argv[2]))["results"][0]
print(f"{sys.argv[1]:<12} mean {r['mean'] * 1000:6.1f} ms  median {r['median'] * 1000:6.1f} ms  "
      f"min {r['min'] * 1000:6.1f} ms  ({len(r['times'])} runs, hyperfine)")
PY
    rm -f "$json"
  else
    times=()
    for _ in $(seq "$RUNS"); do
      t0=$(date +%s%N)
      "${cmd[@]}" >/dev/null 2>&1
      t1=$(date +%s%N)
      times+=($(((t1 - t0) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v s="$scene" -v n="$RUNS" \
      '{ a[NR] = $1; sum += $1 } END { printf "%-12s mean %6.1f ms  median %6.1f ms  min %6.1f ms  (%d runs)\n", s, sum / NR / 1000, a[int((NR + 1) / 2)] / 1000, a[1] / 1000, n }'
  fi
done
