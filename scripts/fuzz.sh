#!/usr/bin/env bash
# Builds the fuzz targets with clang (only the modules they need) and runs each on its corpus for a
# few seconds, so a reader that starts crashing on known inputs or their near neighbours fails.
#   FUZZ_SECONDS  seconds per target (default 3)
#   FUZZ_BUILD_DIR  build folder (default build-fuzz)
# Long runs: RUNS=1000000 fuzz/run.sh build-fuzz 0 (see fuzz/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
FUZZ_BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
case "$FUZZ_BUILD_DIR" in /*) ;; *) FUZZ_BUILD_DIR="$PWD/$FUZZ_BUILD_DIR" ;; esac
JOBS="${JOBS:-$(nproc)}"
CLANG_CC="${CLANG_CC:-clang-14}"
CLANG_CXX="${CLANG_CXX:-clang++-14}"

cmake -S . -B "$FUZZ_BUILD_DIR" -G Ninja -DMS_FUZZ=ON -DMS_BUILD_TESTS=OFF -DMS_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g1" -DCMAKE_C_FLAGS_RELEASE="-O1 -g1" \
  -DCMAKE_C_COMPILER="$CLANG_CC" -DCMAKE_CXX_COMPILER="$CLANG_CXX" >/dev/null
cmake --build "$FUZZ_BUILD_DIR" -j "$JOBS"
# The fuzzers take their sanitizer settings from fuzz/run.sh, not from a caller's test run.
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
# At most four fuzzers at once: each holds a few hundred MB and the machine is shared.
PARALLEL="${PARALLEL:-$((JOBS < 4 ? JOBS : 4))}" fuzz/run.sh "$FUZZ_BUILD_DIR" "${FUZZ_SECONDS:-3}"
