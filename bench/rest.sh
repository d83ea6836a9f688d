#!/usr/bin/env bash
# The app at rest against the floor, an SDL program that opens the same window, presents once and
# then only waits for events: wake-ups a second of each program's threads (context switches) and
# its CPU use over SECONDS, each in a window of a virtual display (Xvfb), so that SDL waits on the
# display's connection. Each is measured once it has settled, 5 s after it started: the app closes
# its silent audio device 3 s after opening it. The app plays through SDL's dummy audio driver,
# which has a thread of its own while a device is open.
#   bench/rest.sh [BUILD_DIR [SECONDS]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-10}
app=$build/frontend/desktop/soroban
floor=$build/bench/empty_event_loop
for program in "$app" "$floor"; do
    [ -x "$program" ] || { echo "rest.sh: $program is not built" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "rest.sh: needs Xvfb (apt-get install xvfb)" >&2; exit 1; }
data=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$data"
}
trap cleanup EXIT
export LC_ALL=C XDG_DATA_HOME=$data XDG_CACHE_HOME=$data/cache SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 number <&"$display_fd" || { echo "rest.sh: the virtual display did not start" >&2; exit 1; }
export DISPLAY=:$number
ticks=$(getconf CLK_TCK)

# One line per thread, "name switches", then "cpu TICKS" for the whole process.
sample() {
    local pid=$1 task
    for task in /proc/"$pid"/task/*; do
        awk '/^Name:/ { name = $2 } /ctxt_switches/ { n += $2 } END { print name, n }' "$task/status"
    done
    awk '{ sub(/^.*\) /, ""); print "cpu", $12 + $13 }' /proc/"$pid"/stat
}

# Starts the program, lets it settle, and prints its wake-ups a second by thread and its CPU use.
measure() {
    local label=$1 before after
    shift
    "$@" >/dev/null 2>&1 &
    local pid=$!
    pids+=("$pid")
    sleep 5
    before=$(sample "$pid")
    sleep "$seconds"
    after=$(sample "$pid")
    kill "$pid"
    echo "$label:"
    awk -v s="$seconds" -v t="$ticks" '
        FNR == NR { was[$1] += $2; next }
        { now[$1] += $2 }
        END {
            for (name in now) if (name != "cpu") { rate = (now[name] - was[name]) / s; total += rate
                printf "  %-16s %8.1f wake-ups/s\n", name, rate }
            printf "  %-16s %8.1f wake-ups/s   cpu %.2f %%\n", "all threads", total, 100 * (now["cpu"] - was["cpu"]) / t / s
        }' <(echo "$before") <(echo "$after")
}

echo "at rest over $seconds s, $(uptime | sed 's/.*load/load/')"
measure "app" "$app"
measure "floor (empty SDL event loop)" "$floor"
