#!/bin/sh
# Screenshots of the parent screens, drawn off screen by the game executable.
#   content/shots/take_parent_screenshots.sh BUILD_DIR OUT_DIR
# For English, German and Japanese: the parent area opened from the "Grown-ups" button
# (parent_area_<lang>.png), its team page (parent_team_<lang>.png), its gate asked by the website button
# (parent_gate_<lang>.png), and the first banner sliding in on the fifth start (banner_<lang>.png); the
# parent area and the banner also at 4:3, 16:9 and 20:9; the rating prompt (rating_<lang>.png) and the
# gate its rate button opens (rating_gate_<lang>.png).
set -eu
. "$(dirname "$0")/shot-env.sh"
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shot() { # scene lang size frames output [script]
    if [ -n "${6:-}" ]; then
        "$exe" --headless --scene "$1" --lang "$2" --size "$3" --frames "$4" --fixed-dt 0.02 --seed 2 \
            --data-dir "$data" --script "$6" --screenshot "$5" >/dev/null 2>&1
    else
        "$exe" --headless --scene "$1" --lang "$2" --size "$3" --frames "$4" --fixed-dt 0.02 --seed 2 \
            --data-dir "$data" --screenshot "$5" >/dev/null 2>&1
    fi
}

for lang in en de ja; do
    shot ParentAreaDemo "$lang" 1280x720 90 "$out/parent_area_$lang.png" "$here/parent_area_open.input"
    shot ParentAreaDemo "$lang" 1280x720 150 "$out/parent_team_$lang.png" "$here/parent_area_team.input"
    shot ParentAreaDemo "$lang" 1280x720 130 "$out/parent_gate_$lang.png" "$here/parent_area_gate.input"
    shot BannerDemo "$lang" 1280x720 100 "$out/banner_$lang.png"
    shot RatingDemo "$lang" 1280x720 40 "$out/rating_$lang.png"
    shot RatingDemo "$lang" 1280x720 60 "$out/rating_gate_$lang.png" "$here/rating_rate.input"
done
for shape in 43:1024x768 169:1280x720 209:1600x720; do
    shot ParentAreaDemo en "${shape#*:}" 90 "$out/parent_area_en_${shape%%:*}.png" "$here/parent_area_open.input"
    shot BannerDemo en "${shape#*:}" 100 "$out/banner_en_${shape%%:*}.png"
done
echo "screenshots in $out"
