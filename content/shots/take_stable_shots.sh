#!/bin/sh
# Screenshots of each pony's own stable: the five play scenes at 16:9, one at 4:3 and one at 20:9,
# washing (foam and water) in every stable, and the photo booth on background 0 before and after a
# round of the special backgrounds (with the sport picture in between), for every pony.
#   content/shots/take_stable_shots.sh BUILD_DIR OUT_DIR
set -eu
. "$(dirname "$0")/shot-env.sh"
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen
data="$out/data"

shot() { # scene size frames file [script]
    rm -rf "$data"
    if [ -n "${5:-}" ]; then
        "$exe" --headless --scene "$1" --size "$2" --frames "$3" --fixed-dt 0.02 --seed 1 --data-dir "$data" \
            --script "$here/$5" --screenshot "$out/$4.png" >/dev/null 2>&1
    else
        "$exe" --headless --scene "$1" --size "$2" --frames "$3" --fixed-dt 0.02 --seed 1 --data-dir "$data" \
            --screenshot "$out/$4.png" >/dev/null 2>&1
    fi
}

for pony in sporty girly nerd halfinger kid; do
    shot "s_$pony" 1280x720 120 "stable_${pony}_16x9"
    shot "s_$pony" 1280x720 200 "stable_${pony}_foam" stable_wash.input
    shot "s_$pony" 1280x720 260 "stable_${pony}_water" stable_wash.input
done
shot s_kid 1024x768 120 stable_kid_4x3
shot s_halfinger 1600x720 120 stable_halfinger_20x9
for pony in sporty girly nerd halfinger kid; do
    shot "s_$pony" 1280x720 150 "booth_${pony}_bg0" stable_booth.input
    shot "s_$pony" 1280x720 265 "booth_${pony}_bg4" stable_booth.input
    shot "s_$pony" 1280x720 360 "booth_${pony}_bg0_again" stable_booth.input
done
rm -rf "$data"
echo "screenshots in $out"
