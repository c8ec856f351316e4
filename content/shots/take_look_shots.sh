#!/bin/sh
# Screenshots of a kept look: the sporty pony groomed and dressed by groom_and_dress.input, its look
# kept for the photograph 10001sporty.jpg, then the scene opened again with that look (--look) at
# 4:3, 16:9 and 20:9, and each pony opened with its packaged default look.
#   content/shots/take_look_shots.sh BUILD_DIR OUT_DIR
set -eu
. "$(dirname "$0")/shot-env.sh"
data="$out/data"
mkdir -p "$out" "$data"

"$exe" --headless --scene s_sporty --size 1280x720 --frames 2000 --fixed-dt 0.02 --seed 1 --data-dir "$data" \
    --script "$here/groom_and_dress.input" --keep-look 10001sporty.jpg --screenshot "$out/look_groomed.png" \
    >/dev/null 2>&1
for size in 1280x720 1024x768 1600x720; do
    "$exe" --headless --scene s_sporty --size "$size" --frames 200 --fixed-dt 0.02 --seed 1 --data-dir "$data" \
        --look 10001sporty.jpg --screenshot "$out/look_reopened_$size.png" >/dev/null 2>&1
done
for pony in s_sporty:SPORTY s_girly:GIRLY s_nerd:NERD s_halfinger:HALFINGER s_kid:KID; do
    "$exe" --headless --scene "${pony%%:*}" --size 1280x720 --frames 200 --fixed-dt 0.02 --seed 1 \
        --data-dir "$data" --look "${pony#*:}" --screenshot "$out/look_default_${pony%%:*}.png" >/dev/null 2>&1
done
echo "screenshots in $out"
