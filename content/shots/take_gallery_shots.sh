#!/bin/sh
# Screenshots of the gallery, drawn off screen by the game executable over generated data folders:
#   content/shots/take_gallery_shots.sh BUILD_DIR OUT_DIR
# writes OUT_DIR/gallery_empty_<shape>.png (no photograph), gallery_wall_<shape>.png (40 photographs,
# the wall's start), gallery_scrolled_<shape>.png (after two swipes), gallery_delete_<shape>.png (a
# long press on a photograph; on 4:3 the trash can and a swipe) at 4:3, 16:9 and 20:9, and gallery_deleted_169.png (one photograph
# deleted from the delete mode), and gallery_opening_169.png / gallery_opened_169.png (a tap on a
# photograph: the fade with the loading indicator, then its pony's scene). The photographs are the five
# play scenes as drawn by the game. gallery_flow_frame_*.png: from the menu in and home again.
set -eu
. "$(dirname "$0")/shot-env.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

run() { # data-dir size frames output [script]
    if [ -n "${5:-}" ]; then
        "$exe" --headless --scene Gallery --data-dir "$1" --size "$2" --frames "$3" --fixed-dt 0.02 --seed 1 \
            --script "$5" --screenshot "$4" >/dev/null 2>&1
    else
        "$exe" --headless --scene Gallery --data-dir "$1" --size "$2" --frames "$3" --fixed-dt 0.02 --seed 1 \
            --screenshot "$4" >/dev/null 2>&1
    fi
}

for scene in s_sporty s_girly s_nerd s_halfinger s_kid; do
    "$exe" --headless --scene "$scene" --data-dir "$work/scratch" --size 1280x720 --frames 100 --fixed-dt 0.02 \
        --seed 1 --screenshot "$work/$scene.png" >/dev/null 2>&1
done
fresh() { # folder count
    rm -rf "$1"
    # In the order of the pony words the photographs are named with.
    "$build/bench/bench_gallery" --make-photos "$1" "$2" 1280x720 "$work/s_sporty.png" "$work/s_girly.png" \
        "$work/s_nerd.png" "$work/s_halfinger.png" "$work/s_kid.png"
}
mkdir -p "$work/empty"
for shape in 43:1024x768 169:1280x720 209:1600x720; do
    name=${shape%%:*}
    size=${shape#*:}
    run "$work/empty" "$size" 100 "$out/gallery_empty_$name.png"
    fresh "$work/wall" 40
    run "$work/wall" "$size" 100 "$out/gallery_wall_$name.png"
    run "$work/wall" "$size" 230 "$out/gallery_scrolled_$name.png" "$here/gallery_scroll.input"
    if [ "$name" = 43 ]; then
        run "$work/wall" "$size" 200 "$out/gallery_delete_$name.png" "$here/gallery_delete_43.input"
    else
        run "$work/wall" "$size" 150 "$out/gallery_delete_$name.png" "$here/gallery_delete.input"
    fi
done
fresh "$work/wall" 12
run "$work/wall" 1280x720 140 "$out/gallery_opening_169.png" "$here/gallery_open.input"
run "$work/wall" 1280x720 260 "$out/gallery_opened_169.png" "$here/gallery_open.input"
run "$work/wall" 1280x720 200 "$out/gallery_deleted_169.png" "$here/gallery_delete_one.input"
ls "$work/wall" | sed 's/^/  left: /'
# From the menu into the gallery, a swipe, and home again: gallery_flow_<frame>.png every second.
fresh "$work/wall" 12
mkdir -p "$work/flow"
"$exe" --headless --scene Menu --data-dir "$work/wall" --size 1280x720 --frames 600 --fixed-dt 0.02 --seed 1 \
    --script "$here/gallery_from_menu.input" --screenshots "$work/flow" --every 50 >/dev/null 2>&1
for f in "$work"/flow/*.png; do cp "$f" "$out/gallery_flow_$(basename "$f")"; done
echo "screenshots in $out"
