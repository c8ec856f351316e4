#!/usr/bin/env bash
# Resident memory of a headless play scene over a long run: the peak of a run of 100 frames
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

# Runs the scene for n frames; prints "peak_kB samples_kB..." (the peak from the kernel's account of the
# finished child, samples of the resident size every second while it runs).
run() {
    local n=$1
    python3 - "$n" "$APP" "$SCENE" <<'PY'
import resource, subprocess, sys, time
n, app, scene = sys.argv[1:4]
p = subprocess.Popen([app, "--headless", "--scene", scene, "--size", "1280x800", "--fixed-dt", "0.02",
                      "--frames", n], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
samples = []
while p.poll() is None:
    try:
        with open(f"/proc/{p.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    samples.append(line.split()[1])
    except OSError:
        pass
    time.sleep(1)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, " ".join(samples))
PY
}

read -r short _ <<<"$(run 100)"
read -r long rest <<<"$(run "$FRAMES")"
echo "scene $SCENE: peak resident memory ${short} kB after 100 frames, ${long} kB after $FRAMES frames"
awk -v a="$short" -v b="$long" 'BEGIN { printf "growth: %.1f %%\n", 100.0 * (b - a) / a }'
echo "resident kB, once a second: $rest"
