#!/usr/bin/env bash
# Installs what is missing, checks formatting, then builds the game, its tools and benchmarks optimised
# with warnings as errors, and runs every test with CTest in a sanitizer build (AddressSanitizer with
# leak and ODR checks, UndefinedBehaviorSanitizer) whose first fault fails the run; the test code there
# is compiled with warnings as errors too. Then the fuzz targets are built with clang and each runs a
# few seconds on its corpus (scripts/fuzz.sh), and last the browser version is built and played.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
ASAN_BUILD_DIR="${ASAN_BUILD_DIR:-build-asan}"
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$PWD/$BUILD_DIR" ;; esac
case "$ASAN_BUILD_DIR" in /*) ;; *) ASAN_BUILD_DIR="$PWD/$ASAN_BUILD_DIR" ;; esac
JOBS="${JOBS:-$(nproc)}"

scripts/install-deps.sh

# Formatting: the root .clang-format is the truth for every tracked C++ file.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.h' '*.hpp' '*.cpp' '*.cc' | xargs -0 clang-format --dry-run --Werror
else
  find app bench content engine game tests tools \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) \
    -print0 | xargs -0 clang-format --dry-run --Werror
fi

export MESA_SHADER_CACHE_DISABLE=true
export XDG_CACHE_HOME="$BUILD_DIR/cache"
# Optimised without debug info, warnings as errors: the game, the tools that render the art and
# sounds, and the benchmarks. The tests are built once, in the sanitizer build below (set
# MS_BUILD_TESTS=ON to build and run them here as well).
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DMS_WERROR=ON \
  -DMS_BUILD_TESTS="${MS_BUILD_TESTS:-OFF}" >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"
if [ "${MS_BUILD_TESTS:-OFF}" = ON ]; then
  ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 300
fi

# The sanitizer build: lightly optimised with line tables for readable reports, no benchmarks, and the
# art and sounds the first build rendered; every test, its code compiled with warnings as errors.
cmake -S . -B "$ASAN_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g1" \
  -DCMAKE_C_FLAGS_RELEASE="-O1 -g1" -DMS_SANITIZE=ON -DMS_BUILD_TESTS=ON -DMS_WERROR_TESTS=ON \
  -DMS_BUILD_BENCH=OFF -DMS_ASSET_BUILD_DIR="$BUILD_DIR" >/dev/null
cmake --build "$ASAN_BUILD_DIR" -j "$JOBS"
export XDG_CACHE_HOME="$ASAN_BUILD_DIR/cache"
export ASAN_OPTIONS="detect_odr_violation=2:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Leaks inside the graphics, window and font libraries are theirs; the file lists each one it hides.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
# Mesa unloads its driver before the leak check runs, which leaves the driver's own allocations with
# nameless stacks that no suppression can match; keeping it loaded lets the check see where they live.
MULTIARCH="$(gcc -print-multiarch)"
PRELOAD=""
for lib in "/usr/lib/$MULTIARCH/dri/swrast_dri.so" "/usr/lib/$MULTIARCH/libEGL_mesa.so.0"; do
  if [ -e "$lib" ]; then PRELOAD="$PRELOAD $lib"; fi
done
if [ -n "$PRELOAD" ]; then
  ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
  LD_PRELOAD="${PRELOAD# }" ctest --test-dir "$ASAN_BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 300
else
  ctest --test-dir "$ASAN_BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 300
fi

# The file readers under libFuzzer: a clang build of just the modules they need (under a minute on two
# cores), then each target for FUZZ_SECONDS on its seeds.
FUZZ_SECONDS="${FUZZ_SECONDS:-2}" JOBS="$JOBS" scripts/fuzz.sh

# The browser version: built from the first build's rendered assets, then played in headless chromium
# with touch emulation against the site served on 127.0.0.1 (screenshots and figures in its test-shots/).
WEB_BUILD_DIR="${WEB_BUILD_DIR:-build-web}"
case "$WEB_BUILD_DIR" in /*) ;; *) WEB_BUILD_DIR="$PWD/$WEB_BUILD_DIR" ;; esac
BUILD_DIR="$BUILD_DIR" WEB_BUILD_DIR="$WEB_BUILD_DIR" JOBS="$JOBS" scripts/web-build.sh
# The browser backends' own tests run under node.
ctest --test-dir "$WEB_BUILD_DIR" --output-on-failure -j "$JOBS" --timeout 300
node web/test/browser_test.mjs "$WEB_BUILD_DIR/site" "$PWD/build-npm/node_modules" "$WEB_BUILD_DIR/test-shots"
