#!/usr/bin/env bash
# Peak memory (maximum resident set) of the app against the minimal SDL program, with the video
# driver without a screen and, where Xvfb is installed, in a window of a virtual display.
#   bench/memory.sh [BUILD_DIR [FRAMES]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
frames=${2:-120}
source bench/programs.sh
[ -x /usr/bin/time ] || { echo "memory.sh: needs GNU time (apt-get install time)" >&2; exit 1; }
data=$(mktemp -d)
display_pid=
cleanup() {
    [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
    rm -rf "$data"
}
trap cleanup EXIT
export LC_ALL=C XDG_DATA_HOME=$data XDG_CACHE_HOME=$data/cache

# The peak resident set of one run of the command, in MB. GNU time forks from a small process, so
# the figure is the command's own.
peak_mb() {
    local out
    out=$(/usr/bin/time -f 'peak %M' "$@" 2>&1 >/dev/null) || { echo "memory.sh: $1 failed" >&2; exit 1; }
    [[ $out =~ peak\ ([0-9]+) ]] || { echo "memory.sh: no figure for $1" >&2; exit 1; }
    awk -v kb="${BASH_REMATCH[1]}" 'BEGIN { printf "%.1f", kb / 1024 }'
}

report() {
    echo "$1: app $(peak_mb "$app" --frames "$frames") MB, minimal SDL program $(peak_mb "$floor") MB"
}

SDL_VIDEODRIVER=offscreen report "offscreen driver"
if command -v Xvfb >/dev/null; then
    display=:$((90 + RANDOM % 400))
    Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
    display_pid=$!
    sleep 1
    DISPLAY=$display SDL_VIDEODRIVER=x11 report "window under Xvfb"
fi
