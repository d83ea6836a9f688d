# Sourced by the scripts: the number of build jobs and the options of scripts/test.sh.

# Jobs for `cmake --build`: CMAKE_BUILD_PARALLEL_LEVEL when set, else JOBS, else every processor. A
# shared machine caps its builds with either.
build_jobs() {
    local jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-${JOBS:-}}
    if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
        jobs=$(nproc)
    fi
    echo "$jobs"
}

# Reads scripts/test.sh's options, in any order, into `pass` (gcc, sanitize, clang, fuzz, web, package or
# tidy) and `werror` (ON or OFF). Two passes at once are refused, as is an unknown option: returns 2.
parse_test_options() {
    pass=gcc
    werror=OFF
    local chosen=""
    local arg
    for arg in "$@"; do
        case "$arg" in
            --sanitize | --clang | --fuzz | --web | --package | --tidy)
                if [ -n "$chosen" ] && [ "$chosen" != "$arg" ]; then
                    return 2
                fi
                chosen=$arg
                pass=${arg#--}
                ;;
            --werror) werror=ON ;;
            *) return 2 ;;
        esac
    done
}
