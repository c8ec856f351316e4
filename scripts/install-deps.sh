#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Idempotent, quiet and fast
# when everything is present already.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang-format git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libturbojpeg0-dev libpng-dev nlohmann-json3-dev libcurl4-openssl-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg
  libvorbis-dev libogg-dev
  clang-14 libclang-rt-14-dev
  librsvg2-bin fonts-noto-cjk fonts-thai-tlwg fonts-dejavu-core openssl libssl-dev python3 ca-certificates
  emscripten libstb-dev fonttools chromium nodejs
)
# The browser test drives chromium through this library from the npm registry, kept in the tree's
# build-npm/ folder (ignored by git).
PLAYWRIGHT_VERSION=1.66.1
NPM_DIR="$(cd "$(dirname "$0")/.." && pwd)/build-npm"

install_playwright() {
  local have=""
  if [ -f "$NPM_DIR/node_modules/playwright-core/package.json" ]; then
    have="$(node -p "require('$NPM_DIR/node_modules/playwright-core/package.json').version" 2>/dev/null || true)"
  fi
  if [ "$have" != "$PLAYWRIGHT_VERSION" ]; then
    echo "Installing playwright-core $PLAYWRIGHT_VERSION into $NPM_DIR"
    mkdir -p "$NPM_DIR"
    npm install --prefix "$NPM_DIR" --no-audit --no-fund --silent "playwright-core@$PLAYWRIGHT_VERSION" >/dev/null
  fi
}

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# Debian's npm, unless the node installed brings its own.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  install_playwright
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
install_playwright
