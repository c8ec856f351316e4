#!/bin/sh
# Screenshots of the exit dialog over a fully dressed pony, drawn off screen by the game executable.
#   content/shots/take_exit_dressed_shots.sh BUILD_DIR OUT_DIR
# At 16:9 the sporty pony is groomed and dressed as a child would (exit_dressed_16x9.input): the
# dialog with the whole pony above it, and the photograph OK keeps. That kept look is then opened at
# 4:3 and 20:9 (exit_dressed_look_<shape>.input): the dialog again, and the photograph kept again.
set -eu
. "$(dirname "$0")/shot-env.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

run() { # size frames script screenshot [options...]
    size=$1 frames=$2 script=$3 shot=$4
    shift 4
    "$exe" --headless --scene s_sporty --size "$size" --frames "$frames" --fixed-dt 0.02 --seed 1 --lang en \
        --data-dir "$tmp/data" --script "$script" --screenshot "$shot" "$@" >/dev/null 2>&1
}

run 1280x720 1610 "$here/exit_dressed_16x9.input" "$out/exit_dressed_dialog_16x9.png"
rm -rf "$tmp/data"
run 1280x720 1800 "$here/exit_dressed_16x9.input" "$out/exit_dressed_menu_16x9.png"
ffmpeg -loglevel error -y -i "$tmp/data/10001sporty.jpg" "$out/exit_dressed_kept_16x9.png"
for shape in 4x3:1024x768 20x9:1600x720; do
    name=${shape%%:*}
    run "${shape#*:}" 190 "$here/exit_dressed_look_$name.input" "$out/exit_dressed_dialog_$name.png" \
        --look 10001sporty.jpg
    run "${shape#*:}" 340 "$here/exit_dressed_look_$name.input" "$out/exit_dressed_menu_$name.png" \
        --look 10001sporty.jpg
    ffmpeg -loglevel error -y -i "$tmp/data/10001sporty.jpg" "$out/exit_dressed_kept_$name.png"
done
ls "$tmp/data"
echo "screenshots in $out"
