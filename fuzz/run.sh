#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (see fuzz/CMakeLists.txt) on its corpus.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]        each target for SECONDS (the test command: a few)
#   RUNS=1000000 fuzz/run.sh BUILD_DIR 0 [TARGET...]  each target for that many executions
# PARALLEL=N runs N targets at once (default 1). New inputs go to BUILD_DIR/fuzz-corpus/<target>/,
# never into the committed seeds; a crash, a leak, a hang or a sanitizer report leaves its input in
# BUILD_DIR/fuzz-findings/ and fails the run. One line per target gives its execution count.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:?build folder}"
SECONDS_EACH="${2:?seconds per target}"
shift 2
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
  mapfile -t TARGETS <"$BUILD/fuzz_targets.txt"
fi
PARALLEL="${PARALLEL:-1}"
ARGS=(-timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1)
if [ -n "${RUNS:-}" ]; then ARGS+=(-runs="$RUNS"); else ARGS+=(-max_total_time="$SECONDS_EACH"); fi
mkdir -p "$BUILD/fuzz-findings" "$BUILD/fuzz-logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# One target; prints its line and fails when the fuzzer found something.
fuzz_one() {
  local t="$1" work="$BUILD/fuzz-corpus/$1" log="$BUILD/fuzz-logs/$1.log"
  mkdir -p "$work"
  if "$BUILD/fuzz/fuzz_$t" "${ARGS[@]}" -artifact_prefix="$BUILD/fuzz-findings/$t-" "$work" "fuzz/corpus/$t" \
    >"$log" 2>&1; then
    local runs
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
    echo "fuzz $t: ${runs:-?} executions, no fault"
  else
    echo "fuzz $t: FAILED (log: $log)"
    grep -E 'ERROR|SUMMARY|fuzz: |Test unit written' "$log" | head -5 || true
    return 1
  fi
}

failed=0
running=0
for t in "${TARGETS[@]}"; do
  if [ "$running" -ge "$PARALLEL" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  fuzz_one "$t" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
