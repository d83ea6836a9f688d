# Sourced by scripts/web.sh and scripts/test.sh: what every browser build needs before it is configured.

# Installs the browser build's Debian packages and any given besides (scripts/deps.sh).
web_deps() {
    scripts/deps.sh emscripten cmake make python3 dpkg-dev brotli libstb-dev "$@"
    # Emscripten's optimizer runs on Node.js with the modules Debian installs for it (acorn).
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}

# pugixml is compiled from source for the browser. Debian's source package of the version the
# desktop build links is fetched once into build-web/deps/ with apt-get, through a source list of
# that folder's own, which leaves the system's apt set-up untouched; apt checks it against Debian's
# signed index. Prints the unpacked folder.
web_pugixml() {
    local deps=build-web/deps
    local dir="$deps/pugixml"
    if [ ! -f "$dir/src/pugixml.cpp" ]; then
        local apt_dir="$PWD/$deps/apt"
        mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$deps/download"
        local suite
        suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
        cat > "$apt_dir/sources/debian-src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
        local apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources"
                           -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
                           -o "APT::Sandbox::User=root")
        apt-get "${apt_options[@]}" update -qq >&2
        (cd "$deps/download" && apt-get "${apt_options[@]}" source --download-only -qq pugixml >&2)
        local archive
        archive=$(ls "$deps"/download/pugixml_*.orig.tar.* | head -n 1)
        mkdir -p "$dir"
        tar -xf "$archive" -C "$dir" --strip-components=1
    fi
    echo "$PWD/$dir"
}

# Configures the browser app in BUILD with Emscripten's CMake wrapper: web_configure BUILD [OPTION]...
web_configure() {
    local build=$1
    shift
    local pugixml
    pugixml=$(web_pugixml)
    emcmake cmake -S . -B "$build" -DSOROBAN_DESKTOP=OFF -DSOROBAN_TESTS=OFF -DSOROBAN_BENCHMARKS=OFF \
        -DSOROBAN_PUGIXML_SOURCE="$pugixml" "$@" >/dev/null
}
