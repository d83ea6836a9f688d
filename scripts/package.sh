#!/usr/bin/env bash
# Checks what the desktop app installs and its Debian package, from a build directory where the app
# is built (scripts/test.sh --package builds it first):
#   scripts/package.sh [BUILD]     BUILD defaults to build/
# It installs into a scratch prefix and validates the desktop entry and the AppStream metainfo, makes
# the package with CPack, runs lintian on it (any error fails), unpacks it into a scratch root and has
# the unpacked program draw one screenshot off-screen.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== cmake --install"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
(cd "$scratch/prefix" && find . -type f | sort)

echo "== desktop-file-validate"
desktop-file-validate "$scratch"/prefix/share/applications/*.desktop
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$scratch"/prefix/share/metainfo/*.metainfo.xml

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
package=$(ls "$scratch"/package/*.deb)
dpkg-deb --field "$package" Package Version Depends Installed-Size
echo "size: $(stat -c %s "$package") bytes"
echo "== lintian"
# Every tag shown, information included; only errors fail.
status=0
lintian --fail-on error --display-info --tag-display-limit 0 "$package" >"$scratch/lintian" 2>&1 || status=$?
grep -v 'running with root privileges' "$scratch/lintian" || true
[ "$status" -eq 0 ] || { echo "lintian reports errors" >&2; exit 1; }
echo "lintian: no errors"

echo "== the unpacked program"
dpkg -x "$package" "$scratch/root"
"$scratch/root/usr/bin/soroban" --version
shot="$build/installed-screenshot.png"
XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" \
    "$scratch/root/usr/bin/soroban" --screenshot "$shot" --frames 2
echo "screenshot of the unpacked program: $shot ($(stat -c %s "$shot") bytes)"
