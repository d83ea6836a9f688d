#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. As root it runs apt-get itself;
# otherwise it prints the one command to run and fails.
#   scripts/deps.sh                the packages of the native build and its tests
#   scripts/deps.sh PACKAGE...     these packages instead (scripts/web.sh names its own)
set -euo pipefail

# clang and its runtime libraries build the sanitizer and fuzzer passes; xvfb, xdotool and imagemagick
# run the desktop app in a virtual display for the end-to-end test; desktop-file-utils, appstream,
# dpkg-dev and lintian check the install and the Debian package.
packages=(cmake make g++ clang libclang-rt-14-dev pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libpugixml-dev libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-ipaexfont-gothic libstb-dev
          xvfb xdotool imagemagick desktop-file-utils appstream dpkg-dev lintian)
if [ $# -gt 0 ]; then
    packages=("$@")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
