#!/bin/sh
# Screenshots of the play scenes and the pony menu, drawn off screen by the game executable.
#   content/shots/take_screenshots.sh BUILD_DIR OUT_DIR [PONY_SCENE]
# writes OUT_DIR/<scene>_<shape>.png for the five play scenes and the menu, and
# OUT_DIR/<PONY_SCENE>_page<g>_<shape>.png for every toolbar page of one pony (default s_sporty),
# at 16:9, 3:2 and 4:3 (MS_SHOT_SIZES="169:1920x1080 ..." for other sizes). The pages are reached by
# the scripted swipes page<g>.input beside this file.
set -eu
. "$(dirname "$0")/shot-env.sh"
pony=${3:-s_sporty}
mkdir -p "$out"

shot() { # scene size frames output [script]
    if [ -n "${5:-}" ]; then
        "$exe" --headless --scene "$1" --size "$2" --frames "$3" --fixed-dt 0.02 --seed 1 --script "$5" --screenshot "$4" >/dev/null 2>&1
    else
        "$exe" --headless --scene "$1" --size "$2" --frames "$3" --fixed-dt 0.02 --seed 1 --screenshot "$4" >/dev/null 2>&1
    fi
}

for shape in ${MS_SHOT_SIZES:-169:960x540 32:900x600 43:800x600}; do
    name=${shape%%:*}
    size=${shape#*:}
    for scene in s_sporty s_girly s_nerd s_halfinger s_kid Menu; do
        shot "$scene" "$size" 120 "$out/${scene}_$name.png"
    done
    shot "$pony" "$size" 120 "$out/${pony}_page0_$name.png"
    for g in 1 2 3 4 5 6; do
        # 2 s to fade in, 0.8 s per swipe, then time to settle (the swatch strip scrolls up to 1.7 s).
        frames=$(( (200 + 80 * g + 180) / 2 ))
        shot "$pony" "$size" "$frames" "$out/${pony}_page${g}_$name.png" "$here/page$g.input"
    done
done
echo "screenshots in $out"
