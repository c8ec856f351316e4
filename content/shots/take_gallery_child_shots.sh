#!/bin/sh
# A child's round of the gallery in the real game (gallery_child_round.input beside this file): five
# ponies kept from the exit screen, the wall scrolled to its end, a photograph reopened, changed and kept
# again under its own name, one deleted. Writes OUT_DIR/<step>_<what>.png at 16:9 (1280x720), the wall
# over the folder the round leaves also at 4:3 (1024x768) and 20:9 (1600x720), each photograph the round
# kept as OUT_DIR/kept_<name>.png (when ffmpeg is there to convert them), and OUT_DIR/files.txt: the
# data folder's files after the round and the log lines that were not the usual ones.
#   content/shots/take_gallery_child_shots.sh BUILD_DIR OUT_DIR
set -eu
. "$(dirname "$0")/shot-env.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/frames"

"$exe" --headless --scene Menu --data-dir "$work/data" --size 1280x720 --fixed-dt 0.02 --seconds 129 --seed 1 \
    --script "$here/gallery_child_round.input" --screenshots "$work/frames" --every 25 >"$work/log.txt" 2>&1
# Frame numbers at 50 frames a second: the step each one shows.
for step in 00100:01_menu 00500:02_girly_groomed 00575:03_girly_exit_screen 00800:04_menu_again \
    01300:05_sporty_groomed 02100:06_halfinger_groomed 02900:07_nerd_groomed 03900:08_kid_groomed \
    03975:09_kid_exit_screen 04175:10_menu_five_kept 04400:11_gallery_wall 04575:12_gallery_end \
    04650:13_opening_nerd 04950:14_nerd_reopened 05050:15_nerd_changed 05125:16_nerd_exit_screen \
    05375:17_menu_after_keeping_again 05600:18_gallery_again 05725:19_delete_mode 05800:20_girly_deleted \
    05875:21_delete_mode_closed 06075:22_menu 06275:23_gallery_rebuilt 06400:24_gallery_rebuilt_scrolled; do
    cp "$work/frames/frame_0${step%%:*}.png" "$out/${step#*:}.png"
done
{
    echo "data folder after the round:"
    ls -l "$work/data" | sed 1d
    echo "log lines:"
    grep -v -e '^manestreet: wrote' "$work/log.txt" | sort | uniq -c | sort -rn
} >"$out/files.txt"
for shape in 43:1024x768 169:1280x720 209:1600x720; do
    name=${shape%%:*}
    size=${shape#*:}
    rm -rf "$work/wall" && cp -r "$work/data" "$work/wall"
    "$exe" --headless --scene Gallery --data-dir "$work/wall" --size "$size" --frames 100 --fixed-dt 0.02 \
        --seed 1 --screenshot "$out/wall_start_$name.png" >/dev/null 2>&1
    "$exe" --headless --scene Gallery --data-dir "$work/wall" --size "$size" --frames 230 --fixed-dt 0.02 \
        --seed 1 --script "$here/gallery_scroll.input" --screenshot "$out/wall_end_$name.png" >/dev/null 2>&1
done
if command -v ffmpeg >/dev/null; then
    for f in "$work"/data/*.jpg; do
        ffmpeg -loglevel error -y -i "$f" "$out/kept_$(basename "$f" .jpg).png"
    done
fi
echo "screenshots in $out"
