#!/bin/sh
# Screenshots of the parent gate (scene "GateCanvas"), drawn off screen by the game executable.
#   content/shots/take_gate_screenshots.sh BUILD_DIR OUT_DIR
# For English, German and Japanese, writes OUT_DIR/gate_<lang>_<answer>_checking.png half a second
# into the check of a wrong and of a right answer (gate_wrong.input, gate_right.input; --seed 2
# poses "4 + 4 ="), and OUT_DIR/gate_<lang>_<answer>_after.png once the gate has closed; the English
# open gate also at 4:3, 16:9 and 20:9 (gate_en_open_<shape>.png).
set -eu
. "$(dirname "$0")/shot-env.sh"
mkdir -p "$out"

shot() { # lang size frames output [script]
    if [ -n "${5:-}" ]; then
        "$exe" --headless --scene GateCanvas --lang "$1" --size "$2" --frames "$3" --fixed-dt 0.02 --seed 2 \
            --script "$5" --screenshot "$4" >/dev/null 2>&1
    else
        "$exe" --headless --scene GateCanvas --lang "$1" --size "$2" --frames "$3" --fixed-dt 0.02 --seed 2 \
            --screenshot "$4" >/dev/null 2>&1
    fi
}

for shape in 43:1024x768 169:1280x720 209:1600x720; do
    shot en "${shape#*:}" 60 "$out/gate_en_open_${shape%%:*}.png"
done
for lang in en de ja; do
    for answer in wrong right; do
        shot "$lang" 1280x720 70 "$out/gate_${lang}_${answer}_checking.png" "$here/gate_$answer.input"
        shot "$lang" 1280x720 110 "$out/gate_${lang}_${answer}_after.png" "$here/gate_$answer.input"
    done
done
