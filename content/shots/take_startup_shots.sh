#!/bin/sh
# Screenshots of the two kinds of start, drawn off screen by the game executable (no input needed):
#   content/shots/take_startup_shots.sh BUILD_DIR OUT_DIR
# a first start with a fresh data folder (the logo film plays, frame 60), and a second start on the same
# day (no film: the start-up picture at frame 70, the menu at frame 420).
set -eu
build=${1:?build directory}
out=${2:?output directory}
exe="$build/app/manestreet"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out" "$tmp/fresh" "$tmp/sameday"
export XDG_CACHE_HOME="$build/cache"

"$exe" --headless --size 1280x720 --fixed-dt 0.02 --frames 60 --every 60 --data-dir "$tmp/fresh" \
    --screenshots "$tmp/cold" >/dev/null 2>&1
cp "$tmp/cold/frame_000060.png" "$out/cold-start-film-frame60.png"

printf '{\n  "daycount": "%s"\n}\n' "$(date -d '1 minute ago' '+%Y-%m-%d %H:%M:%S')" >"$tmp/sameday/settings.json"
"$exe" --headless --size 1280x720 --fixed-dt 0.02 --frames 420 --every 70 --data-dir "$tmp/sameday" \
    --screenshots "$tmp/second" >/dev/null 2>&1
cp "$tmp/second/frame_000070.png" "$out/second-start-frame70-startup.png"
cp "$tmp/second/frame_000420.png" "$out/second-start-frame420-menu.png"
