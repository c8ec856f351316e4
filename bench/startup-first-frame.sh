#!/usr/bin/env bash
# Time from process start to the first drawn frame of the start-up scene, without the logo film: the
# data folder holds a start time of a minute ago, so the first frame is the start-up picture and the
# two-second wait. Compares with the loading scene, the menu and a play scene as first scenes (see
# scripts/measure-startup.sh for how each run is timed: first frame and whole run, medians of RUNS runs).
#
#   bench/startup-first-frame.sh            BUILD_DIR=build RUNS=20 SIZE=1280x720
set -euo pipefail
cd "$(dirname "$0")/.."
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf '{\n  "daycount": "%s"\n}\n' "$(date -d '1 minute ago' '+%Y-%m-%d %H:%M:%S')" >"$data/settings.json"
SIZE="${SIZE:-1280x720}" DATA_DIR="$data" scripts/measure-startup.sh Startup LoadingScene Menu s_sporty
