#!/bin/sh
# Screenshots of the exit dialog and the credits, drawn off screen by the game executable.
#   content/shots/take_exit_screenshots.sh BUILD_DIR OUT_DIR
# plays exit_ok_<shape>.input at 4:3, 16:9 and 20:9, exit_close_mark.input, exit_lang.input in three
# more languages and credits.input, and keeps the frames that show each step.
set -eu
. "$(dirname "$0")/shot-env.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

run() { # name scene size frames script lang
    mkdir -p "$tmp/$1"
    "$exe" --headless --scene "$2" --size "$3" --frames "$4" --fixed-dt 0.02 --seed 1 --lang "$6" \
        --data-dir "$tmp/data" --script "$5" --screenshots "$tmp/$1" --every 5 >/dev/null 2>&1
}
keep() { # name frame output
    cp "$tmp/$1/frame_$(printf %06d "$2").png" "$out/$3.png"
}

for shape in 4x3:1024x768 16x9:1280x720 20x9:1600x720; do
    name=${shape%%:*}
    run "ok_$name" s_sporty "${shape#*:}" 370 "$here/exit_ok_$name.input" en
    keep "ok_$name" 240 "exit_dialog_$name"
    keep "ok_$name" 285 "exit_ok_leaving_$name"
    keep "ok_$name" 370 "exit_ok_menu_$name"
done
# The app language comes from the loading scene, so these runs start there (the menu opens Girly).
for lang in German Japanese Thai; do
    run "lang_$lang" LoadingScene 1280x720 660 "$here/exit_lang.input" "$lang"
    keep "lang_$lang" 660 "exit_dialog_$lang"
done
run close s_sporty 1280x720 520 "$here/exit_close_mark.input" en
keep close 290 exit_close_mark_back_to_play
keep close 360 exit_dialog_again
keep close 520 exit_cross_menu
run credits Credits 1280x720 570 "$here/credits.input" en
keep credits 100 credits_page1
keep credits 240 credits_page2
keep credits 400 credits_page3
keep credits 570 credits_back_menu
run credits43 Credits 1024x768 100 "$here/credits.input" en
keep credits43 100 credits_page1_4x3
