#!/usr/bin/env bash
# The play-scene frame in the browser against the desktop's headless frame, by one definition: s_sporty
# at rest at 1280x720, each frame waiting until its picture is drawn, the time from one frame to the next.
# The desktop side is bench_render's BM_PlayFrameAtSize (llvmpipe, off screen); the browser side is
# web/test/frame_time.mjs (headless chromium, SwiftShader WebGL 2, frames not held to the display's
# refresh, plus the page as it normally runs at the display's refresh). Both run REPS times on the same
# cores (CORES, default all); the medians are printed with their ratio.
#   scripts/web-frame-time.sh [repetitions]     (BUILD_DIR, WEB_BUILD_DIR, CORES may be set)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
WEB_BUILD_DIR="${WEB_BUILD_DIR:-build-web}"
REPS="${1:-3}"
CORES="${CORES:-0-$(($(nproc) - 1))}"
export SDL_VIDEODRIVER=offscreen MESA_SHADER_CACHE_DISABLE=true
results="$(mktemp)"
trap 'rm -f "$results"' EXIT
for _ in $(seq "$REPS"); do
  d=$(taskset -c "$CORES" "$BUILD_DIR/bench/bench_render" --benchmark_filter='PlayFrameAtSize' --benchmark_min_time=2s \
    --benchmark_format=json 2>/dev/null | node -e 'let s="";process.stdin.on("data",(d)=>s+=d).on("end",()=>{
      const b=JSON.parse(s).benchmarks[0]; console.log((b.real_time*{ns:1e-6,us:1e-3,ms:1,s:1e3}[b.time_unit]).toFixed(2))})')
  w=$(taskset -c "$CORES" node web/test/frame_time.mjs "$WEB_BUILD_DIR/site" build-npm/node_modules 300)
  echo "desktop waited frame ${d} ms; browser ${w}"
  echo "{\"desktop\":${d},\"browser\":${w}}" >>"$results"
done
node -e '
  const runs = require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n").map((l) => JSON.parse(l));
  const med = (xs) => { const s = xs.slice().sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };
  const dm = med(runs.map((r) => r.desktop)), wm = med(runs.map((r) => r.browser.unlimited.waitedFrameToFrameMs));
  const vs = med(runs.map((r) => r.browser.display.runningFrameToFrameMs));
  const work = med(runs.map((r) => r.browser.display.runningFrameWorkMs));
  console.log(`median of ${runs.length}: desktop ${dm} ms, browser ${wm} ms (${(wm / dm).toFixed(2)}x); at the display ` +
              `refresh the page shows a frame every ${vs} ms (${(1000 / vs).toFixed(0)} a second), its frame function taking ${work} ms`);' \
  "$results"
