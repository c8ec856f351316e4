#!/bin/sh
# Screenshots of the photo booth's special-background props, drawn off screen by the game executable in
# the developer showcase scenes "props_<pony scene>" (see content/photo/PropsShowcase.h):
#   content/shots/props_shots.sh BUILD_DIR OUT_DIR
# For each pony: the circus, steppe, desert and sport backgrounds a second after the tap on their area,
# the carousel still, running (twice, to show the bob) and stopped again; for KID the carousel also at
# 4:3 and 20:9.
set -eu
build=${1:?build directory}
out=${2:?output directory}
here=$(cd "$(dirname "$0")" && pwd)
exe="$build/app/manestreet"
mkdir -p "$out"
export MESA_SHADER_CACHE_DISABLE=true
export XDG_CACHE_HOME="$build/cache"

# The switch's place on screen moves with the screen shape: the taps of the 16:9 script are moved for 4:3
# and 20:9 screens.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sed 's/press 35% 29%/press 39% 33%/' "$here/props_carousel.input" >"$tmp/43.input"
sed 's/press 35% 29%/press 38% 29%/' "$here/props_carousel.input" >"$tmp/209.input"

shot() { # scene size frames output [script]
    "$exe" --headless --scene "$1" --size "$2" --frames "$3" --fixed-dt 0.02 --seed 1 \
        --script "${5:-$here/props_carousel.input}" --screenshot "$4" >/dev/null 2>&1
}

# Background k is chosen at 2.5 + 3.5 (k - 1) s and its area tapped a second later.
for pony in s_sporty s_girly s_nerd s_halfinger s_kid; do
    shot "props_$pony" 1280x720 230 "$out/${pony}_1_circus.png" &
    shot "props_$pony" 1280x720 405 "$out/${pony}_2_steppe.png" &
    shot "props_$pony" 1280x720 580 "$out/${pony}_3_desert.png" &
    wait
    shot "props_$pony" 1280x720 755 "$out/${pony}_4_sport.png" &
    shot "props_$pony" 1280x720 890 "$out/${pony}_5_carousel_still.png" &
    shot "props_$pony" 1280x720 980 "$out/${pony}_5_carousel_moving_a.png" &
    wait
    shot "props_$pony" 1280x720 1010 "$out/${pony}_5_carousel_moving_b.png" &
    shot "props_$pony" 1280x720 1130 "$out/${pony}_5_carousel_stopped.png" &
    wait
done
shot props_s_kid 1024x768 980 "$out/s_kid_5_carousel_moving_43.png" "$tmp/43.input" &
shot props_s_kid 1600x720 980 "$out/s_kid_5_carousel_moving_209.png" "$tmp/209.input" &
shot props_s_nerd 1600x720 230 "$out/s_nerd_1_circus_209.png" "$tmp/209.input" &
wait
shot props_s_girly 1024x768 405 "$out/s_girly_2_steppe_43.png" "$tmp/43.input" &
wait
echo "screenshots in $out"
