#!/usr/bin/env bash
# Builds the browser app into build-web/ with Debian's Emscripten, installing what is missing.
#   scripts/web.sh          build, then say how to serve it
#   scripts/web.sh --serve  build, then serve it on http://127.0.0.1:8080 (PORT overrides the port)
#   scripts/web.sh --test   build, then run the page tests in headless Chromium (tests/web)
# With --werror after the mode, warnings are errors. CMAKE_BUILD_PARALLEL_LEVEL or JOBS caps the build
# jobs (every processor otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/options.sh
. scripts/web-setup.sh
build=build-web
mode=${1:-}
werror=OFF
[ "${2:-}" = "--werror" ] && werror=ON
packages=()
if [ "$mode" = "--test" ]; then
    packages+=(chromium fonts-ipaexfont-gothic)
fi
# Any Node.js with npm will do for the tests (Debian's, or one installed otherwise).
if [ "$mode" = "--test" ] && ! command -v npm >/dev/null; then
    packages+=(nodejs npm)
fi
web_deps "${packages[@]}"

web_configure "$build" -DCMAKE_BUILD_TYPE=Release -DSOROBAN_WERROR="$werror"
targets=(soroban-web-site)
[ "$mode" = "--test" ] && targets+=(soroban-web-drawlist)
cmake --build "$build" -j "$(build_jobs)" --target "${targets[@]}"
site="$build/site"

if [ "$mode" = "--test" ]; then
    # playwright-core only, at the version the lock file pins; it drives the system's chromium.
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    export SOROBAN_WEB_SITE="$PWD/$site" SOROBAN_WEB_BUILD="$PWD/$build/frontend/web"
    cd tests/web
    exec node --test
fi
if [ "$mode" = "--serve" ]; then
    port=${PORT:-8080}
    echo "Serving $site, compressed where the browser takes it (Ctrl-C stops it):"
    exec python3 scripts/web-serve.py "$site" "$port"
fi
echo "Built $site. Serve it with:  scripts/web.sh --serve   (then open http://127.0.0.1:8080/)"
