#!/usr/bin/env bash
# Time from process start to the first drawn frame, with a warm shader cache.
#
# Runs `manestreet --frames 1 --startup-clock` off screen (SDL's offscreen driver on llvmpipe): the
# process starts, builds the scene, decodes what the first frame shows, draws it, prints the wall
# clock once the picture is complete (read back) and exits. Two figures per scene, from the same RUNS
# runs after two warm-up runs: from the launch to the first drawn frame, and the whole run up to the
# exit (the shut-down included). Medians, means and minima in ms.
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
  cmd=("$GAME" --headless --scene "$scene" --size "$SIZE" --frames 1 --fixed-dt 0.02 --startup-clock)
  [ -z "${DATA_DIR:-}" ] || cmd+=(--data-dir "$DATA_DIR")
  python3 - "$scene" "$RUNS" "${cmd[@]}" <<'PY'
import statistics, subprocess, sys, time

scene, runs, cmd = sys.argv[1], int(sys.argv[2]), sys.argv[3:]

def run():
    start = time.time_ns() // 1000
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    end = time.time_ns() // 1000
    drawn = [int(l.split()[-1]) for l in p.stdout.splitlines() if l.startswith("first frame drawn at ")]
    if p.returncode != 0 or not drawn:
        sys.exit(f"measure-startup: {scene}: the run failed (exit {p.returncode}) or drew no frame")
    return (drawn[0] - start) / 1000, (end - start) / 1000

run(); run()  # fill the shader cache and the file cache
first, whole = zip(*(run() for _ in range(runs)))
print(f"{scene:<12} first frame: median {statistics.median(first):6.1f} ms  mean {statistics.mean(first):6.1f}  "
      f"min {min(first):6.1f};  whole run: median {statistics.median(whole):6.1f} ms  ({runs} runs)")
PY
done
