#!/bin/sh
# Screenshots of the parent services in the real menu, drawn off screen by the game executable.
#   content/shots/take_menu_parent_screenshots.sh BUILD_DIR OUT_DIR
# For English, German and Japanese: the menu with its "Grown-ups" button (menu_<lang>.png), the parent
# area opened from it (menu_parent_area_<lang>.png), the banner on the fifth start of the menu
# (menu_banner_<lang>.png), the rating prompt on the launch it is due (menu_rating_<lang>.png), the gate
# its rate button opens (menu_rating_gate_<lang>.png) and the gate the more-apps button asks
# (menu_gate_<lang>.png); the menu, the banner and the gate also at 4:3, 16:9 and 20:9.
set -eu
. "$(dirname "$0")/shot-env.sh"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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
# The more-apps button keeps its distance from the left edge in view heights, so its share of the
# width changes with the shape: the 16:9 script is moved to the button's middle for the others.
more_apps_script() { # size output
    awk -v size="$1" 'BEGIN { split(size, wh, "x"); x = 11.1 / (2 * 10.125 * wh[1] / wh[2]) * 100 }
        /^press / { printf "press %.1f%% %s\n", x, $3; next } { print }' "$here/menu_more_apps_gate.input" >"$2"
}

for shape in 43:1024x768 169:1280x720 209:1600x720; do
    s=${shape%%:*}
    size=${shape#*:}
    more_apps_script "$size" "$work/more_apps_$s.input"
    shot fresh en "$size" 110 "$out/menu_en_$s.png"
    shot banner en "$size" 140 "$out/menu_banner_en_$s.png"
    shot fresh en "$size" 160 "$out/menu_parent_area_en_$s.png" "$here/menu_grownups_open.input"
    shot fresh en "$size" 140 "$out/menu_gate_en_$s.png" "$work/more_apps_$s.input"
    shot rating en "$size" 110 "$out/menu_rating_en_$s.png"
done
