#!/bin/sh
# Screenshots of the parent services in the real menu, drawn off screen by the game executable.
#   content/shots/take_menu_parent_screenshots.sh BUILD_DIR OUT_DIR
# For English, German and Japanese: the menu with its "Grown-ups" button (menu_<lang>.png), the parent
# area opened from it (menu_parent_area_<lang>.png), the banner on the fifth start of the menu
# (menu_banner_<lang>.png), the rating prompt on the launch it is due (menu_rating_<lang>.png), the gate
# its rate button opens (menu_rating_gate_<lang>.png) and the gate the more-apps button asks
# (menu_gate_<lang>.png); the menu, the banner and the gate also at 4:3, 16:9 and 20:9.
set -eu
build=${1:?build directory}
out=${2:?output directory}
here=$(cd "$(dirname "$0")" && pwd)
exe="$build/app/manestreet"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export MESA_SHADER_CACHE_DISABLE=true
export XDG_CACHE_HOME="$build/cache"

# The stored settings before the run: none, the fourth visit done (the banner is due), or the schedule
# at the rating prompt's first showing.
settings() { # kind data-dir
    rm -rf "$2"
    mkdir -p "$2"
    case "$1" in
    banner) printf '%s\n' '{"BANNER":"{\"bannerAt\":0,\"homeScreenVisits\":4,\"showBanner\":false,\"bannerIndex\":0}","openTimes":1}' >"$2/settings.json" ;;
    rating) printf '%s\n' '{"openTimes":2}' >"$2/settings.json" ;;
    *) ;;
    esac
}

shot() { # kind lang size frames output [script]
    settings "$1" "$work/data"
    if [ -n "${6:-}" ]; then
        "$exe" --headless --scene Menu --lang "$2" --size "$3" --frames "$4" --fixed-dt 0.02 --seed 2 \
            --data-dir "$work/data" --script "$6" --screenshot "$5" >/dev/null 2>&1
    else
        "$exe" --headless --scene Menu --lang "$2" --size "$3" --frames "$4" --fixed-dt 0.02 --seed 2 \
            --data-dir "$work/data" --screenshot "$5" >/dev/null 2>&1
    fi
}

for lang in en de ja; do
    shot fresh "$lang" 1280x720 110 "$out/menu_$lang.png"
    shot fresh "$lang" 1280x720 160 "$out/menu_parent_area_$lang.png" "$here/menu_grownups_open.input"
    shot banner "$lang" 1280x720 140 "$out/menu_banner_$lang.png"
    shot rating "$lang" 1280x720 110 "$out/menu_rating_$lang.png"
    shot rating "$lang" 1280x720 140 "$out/menu_rating_gate_$lang.png" "$here/menu_rating_rate.input"
    shot fresh "$lang" 1280x720 140 "$out/menu_gate_$lang.png" "$here/menu_more_apps_gate.input"
done
for shape in 43:1024x768 169:1280x720 209:1600x720; do
    s=${shape%%:*}
    size=${shape#*:}
    shot fresh en "$size" 110 "$out/menu_en_$s.png"
    shot banner en "$size" 140 "$out/menu_banner_en_$s.png"
    shot fresh en "$size" 160 "$out/menu_parent_area_en_$s.png" "$here/menu_grownups_open.input"
    shot fresh en "$size" 140 "$out/menu_gate_en_$s.png" "$here/menu_more_apps_gate.input"
    shot rating en "$size" 110 "$out/menu_rating_en_$s.png"
done
