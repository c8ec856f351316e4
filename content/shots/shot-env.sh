# Sourced by the screenshot scripts, with their two arguments: `build` (the build folder), `out` (where
# the pictures go), `here` (this folder), `exe` (the game), and the environment of an off-screen run
# whose shader cache stays out of the way (switched off, and pointed into the build folder).
build=${1:?build directory}
out=${2:?output directory}
here=$(cd "$(dirname "$0")" && pwd)
exe="$build/app/manestreet"
export MESA_SHADER_CACHE_DISABLE=true
export XDG_CACHE_HOME="$build/cache"
