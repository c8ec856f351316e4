#!/usr/bin/env bash
# Builds the browser version and serves it on http://127.0.0.1:8080/ (PORT to change) until Ctrl-C.
# Open the address in a browser; on a tablet the page can be added to the home screen and then plays
# offline.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/web-build.sh
WEB_BUILD_DIR="${WEB_BUILD_DIR:-build-web}"
exec node web/serve.mjs "$WEB_BUILD_DIR/site" "${PORT:-8080}"
