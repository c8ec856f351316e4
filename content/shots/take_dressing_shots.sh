#!/bin/sh
# Screenshots of the stickers and accessories at work, drawn off screen by the game executable from
# the scripted session dress_pony.input (1280x720): every pony dressed, stickered and pinched, and the
# steps of SPORTY's session one by one; the accessories and glitter pages at 4:3, 16:9 and 20:9.
#   content/shots/take_dressing_shots.sh BUILD_DIR OUT_DIR
set -eu
. "$(dirname "$0")/shot-env.sh"
mkdir -p "$out"

shot() { # scene size frames script output
    "$exe" --headless --scene "$1" --size "$2" --frames "$3" --fixed-dt 0.02 --seed 1 --script "$4" --screenshot "$5" >/dev/null 2>&1
}

for scene in s_sporty s_girly s_nerd s_halfinger s_kid; do
    shot "$scene" 1280x720 885 "$here/dress_pony.input" "$out/${scene}_dressed.png"
done
# Frames of the session: first blanket on, blanket swapped, saddle pulled off, saddle lost, heart pinched.
for step in 435:blanket 550:swapped 640:saddle_off 700:saddle_lost 862:pinch; do
    shot s_sporty 1280x720 "${step%%:*}" "$here/dress_pony.input" "$out/s_sporty_${step#*:}.png"
done
for size in 1024x768 1280x720 1600x720; do
    shot s_sporty "$size" 290 "$here/page4.input" "$out/s_sporty_page4_$size.png"
    shot s_sporty "$size" 330 "$here/page5.input" "$out/s_sporty_page5_$size.png"
done
echo "screenshots in $out"
