#!/bin/sh
# The booth's filters without and with a frame board on s_sporty (booth_sporty_16x9.input), one PNG
# a second, at 16:10 and 20:9: BUILD_DIR OUT_DIR writes OUT_DIR/<size>/frame_NNNNNN.png. Frames 550
# (own background, no filter), 600 gray, 650 glow, 700 sepia, 950 (frame 4, no filter), 1000 gray,
# 1050 glow, 1100 sepia. Taken before and after a change of the renderer's filters, two runs
# compare picture for picture.
#   content/shots/take_booth_filter_shots.sh BUILD_DIR OUT_DIR
set -eu
. "$(dirname "$0")/shot-env.sh"
for size in 1280x800 1600x720; do
    rm -rf "$out/data_$size"
    "$build/app/manestreet" --headless --scene s_sporty --size "$size" --frames 1101 --fixed-dt 0.02 --seed 1 \
        --data-dir "$out/data_$size" --no-picture-copy --script "$here/booth_sporty_16x9.input" \
        --screenshots "$out/$size" --every 50 >/dev/null 2>&1
done
echo "screenshots in $out"
