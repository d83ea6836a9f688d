#!/usr/bin/env bash
# The app's start, from exec to its first presented frame, against the floor: a minimal SDL program
# that opens the same window with the same renderer and presents once. On a video driver without a
# screen, each round runs the app warm, the app cold (its caches removed first, as on a first start)
# and the floor, in an order shuffled anew each round, so that the three share the machine's load as
# it drifts; prints min/median/max of each and the ratios.
#   bench/start.sh [BUILD_DIR [RUNS]]     (SDL_VIDEODRIVER defaults to offscreen)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-101}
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

# Prints one kind's figures: its times against the floor's, and the ratios, each of its runs set
# against the floor run of the same round as well.
report() {
    local kind=$1 app_times=() floor_times=() pair_ratios=() i
    read -ra app_times <<<"$2"
    read -ra floor_times <<<"$3"
    echo "$kind: exec to first presented frame, $runs runs each, SDL_VIDEODRIVER=$SDL_VIDEODRIVER"
    echo "  app:   $(stats "${app_times[@]}")"
    echo "  floor: $(stats "${floor_times[@]}")"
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
warm=() cold=() floor_times=()
for _ in $(seq "$runs"); do
    for kind in $(shuf -e warm cold floor); do
        case $kind in
            # Any run leaves the caches made, the cold one's included.
            warm) warm+=("$(first_frame_ms "$app" --frames 1)") ;;
            cold)
                rm -rf "$XDG_CACHE_HOME"
                cold+=("$(first_frame_ms "$app" --frames 1)")
                ;;
            floor) floor_times+=("$(first_frame_ms "$floor")") ;;
        esac
    done
done
report warm "${warm[*]}" "${floor_times[*]}"
report cold "${cold[*]}" "${floor_times[*]}"
