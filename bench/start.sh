#!/usr/bin/env bash
# The app's start, from exec to its first presented frame, against the floor: a minimal SDL program
# that opens the same window with the same renderer and presents once. The two run in turn on a
# video driver without a screen, first warm and then cold (the app's caches removed before each of
# its runs, as on a first start); prints min/median/max of each and the ratios.
#   bench/start.sh [BUILD_DIR [RUNS]]     (SDL_VIDEODRIVER defaults to offscreen)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}
source bench/programs.sh
export LC_ALL=C SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
# The app's records and caches go to a directory of their own, made by the warm-up runs: warm means
# the font lookup's answer and the first frame's lines are kept, as for any start but the first.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data XDG_CACHE_HOME=$data/cache

# Milliseconds from just before the program is started until it says it presented its first frame.
first_frame_ms() {
    local start=${EPOCHREALTIME/./} output
    output=$("$@" --print-first-frame-time 2>/dev/null) || { echo "start.sh: $1 failed" >&2; exit 1; }
    [[ $output =~ first\ frame\ presented\ ([0-9]+) ]] || { echo "start.sh: $1 printed no time" >&2; exit 1; }
    echo $(((BASH_REMATCH[1] - start) / 10))
}

# Times are in hundredths of a millisecond.
stats() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END {
        printf "min %7.1f  median %7.1f  max %7.1f ms\n", v[1] / 100, v[int((NR + 1) / 2)] / 100, v[NR] / 100 }'
}
median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# One series: RUNS app runs, each followed by a floor run; with "cold", the app's caches go first.
series() {
    local kind=$1 app_times=() floor_times=() pair_ratios=() i
    for _ in $(seq "$runs"); do
        [ "$kind" = cold ] && rm -rf "$XDG_CACHE_HOME"
        app_times+=("$(first_frame_ms "$app" --frames 1)")
        floor_times+=("$(first_frame_ms "$floor")")
    done
    echo "$kind: exec to first presented frame, $runs runs each, SDL_VIDEODRIVER=$SDL_VIDEODRIVER"
    echo "  app:   $(stats "${app_times[@]}")"
    echo "  floor: $(stats "${floor_times[@]}")"
    # Pair by pair as well: each app run against the floor run right after it, under the same load.
    for i in "${!app_times[@]}"; do
        pair_ratios+=("$(awk -v a="${app_times[$i]}" -v f="${floor_times[$i]}" 'BEGIN { printf "%.0f", 1000 * a / f }')")
    done
    awk -v a="$(median "${app_times[@]}")" -v f="$(median "${floor_times[@]}")" -v p="$(median "${pair_ratios[@]}")" \
        'BEGIN { printf "  ratio of the medians: %.2f   median of the pairs'"'"' ratios: %.2f\n", a / f, p / 1000 }'
}

for _ in 1 2; do
    first_frame_ms "$app" --frames 1 >/dev/null
    first_frame_ms "$floor" >/dev/null
done
echo "$(uptime | sed 's/.*load/load/')"
series warm
series cold
