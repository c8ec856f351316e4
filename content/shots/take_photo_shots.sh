#!/bin/sh
# Screenshots of the photographs: a booth photograph at 4:3, 16:9 and 20:9 (the flash, the framed
# preview with the photograph, the booth back after the backdrop tap) with the booth photograph itself,
# and the sporty pony groomed and dressed, kept with OK on the exit dialog (the menu after it, and the
# kept photograph 10001sporty.jpg). Copies to the Pictures folder go into OUT_DIR/pictures.
#   content/shots/take_photo_shots.sh BUILD_DIR OUT_DIR
set -eu
. "$(dirname "$0")/shot-env.sh"
mkdir -p "$out"
export XDG_PICTURES_DIR="$out/pictures"

for shape in 4x3:1024x768 16x9:1280x720 20x9:1600x720; do
    name=${shape%%:*}
    size=${shape#*:}
    data="$out/data_$name"
    rm -rf "$data"
    for moment in flash:262 preview:300 closed:460; do
        "$exe" --headless --scene s_girly --size "$size" --frames "${moment#*:}" --fixed-dt 0.02 --seed 1 \
            --data-dir "$data" --script "$here/photo_booth_$name.input" \
            --screenshot "$out/booth_photo_${name}_${moment%%:*}.png" >/dev/null 2>&1
    done
    ffmpeg -loglevel error -y -i "$data/aaaaa.jpg" "$out/booth_photo_${name}_file.png"
done

data="$out/data_kept"
rm -rf "$data"
"$exe" --headless --scene s_sporty --size 1280x720 --frames 1800 --fixed-dt 0.02 --seed 1 --data-dir "$data" \
    --script "$here/keep_groomed_16x9.input" --screenshot "$out/keep_groomed_menu.png" >/dev/null 2>&1
ffmpeg -loglevel error -y -i "$data/10001sporty.jpg" "$out/kept_10001sporty.png"
ls "$data"
echo "screenshots in $out"
