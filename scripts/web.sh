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
build=build-web
mode=${1:-}
werror=OFF
[ "${2:-}" = "--werror" ] && werror=ON
packages=(emscripten cmake make python3 dpkg-dev brotli libstb-dev)
if [ "$mode" = "--test" ]; then
    packages+=(chromium fonts-ipaexfont-gothic)
fi
# Any Node.js with npm will do for the tests (Debian's, or one installed otherwise).
if [ "$mode" = "--test" ] && ! command -v npm >/dev/null; then
    packages+=(nodejs npm)
fi
scripts/deps.sh "${packages[@]}"

# Emscripten's optimizer runs on Node.js with the modules Debian installs for it (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# pugixml is compiled from source for the browser. Debian's source package of the version the
# desktop build links is fetched with apt-get through a source list of this build's own, which
# leaves the system's apt set-up untouched; apt checks it against Debian's signed index.
pugixml_dir="$build/deps/pugixml"
if [ ! -f "$pugixml_dir/src/pugixml.cpp" ]; then
    apt_dir="$PWD/$build/deps/apt"
    mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$build/deps/download"
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    cat > "$apt_dir/sources/debian-src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources"
                 -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
                 -o "APT::Sandbox::User=root")
    apt-get "${apt_options[@]}" update -qq
    (cd "$build/deps/download" && apt-get "${apt_options[@]}" source --download-only -qq pugixml)
    archive=$(ls "$build"/deps/download/pugixml_*.orig.tar.* | head -n 1)
    mkdir -p "$pugixml_dir"
    tar -xf "$archive" -C "$pugixml_dir" --strip-components=1
fi

emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DSOROBAN_DESKTOP=OFF -DSOROBAN_TESTS=OFF \
    -DSOROBAN_BENCHMARKS=OFF -DSOROBAN_WERROR="$werror" -DSOROBAN_PUGIXML_SOURCE="$PWD/$pugixml_dir" >/dev/null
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
