#!/bin/sh
# Resident memory of the game with the gallery open: once over an empty data folder and once over a
# folder of 500 photographs at 1920 x 1080, swiping across the whole wall. Prints the peak resident
# set (VmHWM) of each run and the difference.
#   bench/gallery-rss.sh BUILD_DIR [PHOTO_DIR]
# The photographs are made by bench_gallery into PHOTO_DIR (default /tmp/manestreet-gallery-bench)
# when they are not there yet; nothing is written into the repository.
set -eu
build=${1:?build directory}
photos=${2:-/tmp/manestreet-gallery-bench}
exe="$build/app/manestreet"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MESA_SHADER_CACHE_DISABLE=true
export XDG_CACHE_HOME="$build/cache"
export LP_NUM_THREADS=2

[ -f "$photos/10500kid.jpg" ] || "$build/bench/bench_gallery" --make-photos "$photos" 500 1920x1080
mkdir -p "$work/empty"
# 90 swipes of 80% of the screen, 0.5 s apart, after the fade: more than the 500 photographs' wall.
{
    echo "at 1.6"
    i=0
    while [ $i -lt 90 ]; do
        echo "swipe 90% 50% to 10% 50% in 0.3"
        echo "wait 0.2"
        i=$((i + 1))
    done
} >"$work/across.input"

peak() { # data-dir frames -> VmHWM in kB
    "$exe" --headless --scene Gallery --data-dir "$1" --size 1280x720 --frames "$2" --fixed-dt 0.02 \
        --script "$work/across.input" >/dev/null 2>&1 &
    pid=$!
    hwm=0
    while kill -0 "$pid" 2>/dev/null; do
        v=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$v" ] && hwm=$v
        sleep 0.2
    done
    wait "$pid" || true
    echo "$hwm"
}

empty=$(peak "$work/empty" 300)
full=$(peak "$photos" 2400)
echo "empty gallery: $((empty / 1024)) MB"
echo "500 photographs, swiped across: $((full / 1024)) MB"
echo "above the empty gallery: $(((full - empty) / 1024)) MB"
