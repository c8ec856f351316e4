#!/usr/bin/env bash
# Frame times of the game's scenes headless on Mesa's llvmpipe with two rasteriser threads, at
# 1280 x 800: the menu, a play scene at rest and the busiest washing moment (300 drops and 100 foam
# blobs in flight), then the photograph path at 1920 x 1080 and the play scene with and without the
# depth buffer. Repeats each benchmark and prints the medians (the machine may be shared: prefer the
# ratios between lines of one run).
#   scripts/frame-time.sh [repetitions]      (BUILD_DIR=build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
REPS="${1:-5}"
export SDL_VIDEODRIVER=offscreen LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
export MESA_SHADER_CACHE_DISABLE=true
"$BUILD_DIR/bench/bench_render" --benchmark_filter='SceneFrame|ShoweringFrame|Photograph|DepthBuffer' \
    --benchmark_min_time=1s --benchmark_repetitions="$REPS" --benchmark_report_aggregates_only=true 2>/dev/null |
    grep -E '^BM_.*_median'
