#!/usr/bin/env bash
# Checks scripts/options.sh: test.sh's options in any order, and the build job count.
#   options_test.sh PATH/TO/scripts/options.sh
set -uo pipefail
. "$1"
failures=0

expect_options() {
    local want_status=$1 want_pass=$2 want_werror=$3
    shift 3
    parse_test_options "$@"
    local status=$?
    if [ "$status" != "$want_status" ] || { [ "$status" = 0 ] && [ "$pass/$werror" != "$want_pass/$want_werror" ]; }; then
        echo "FAIL: options '$*' gave status $status, $pass/$werror; wanted $want_status, $want_pass/$want_werror"
        failures=$((failures + 1))
    fi
}

expect_options 0 gcc OFF
expect_options 0 gcc ON --werror
expect_options 0 web ON --werror --web
expect_options 0 web ON --web --werror
expect_options 0 sanitize ON --werror --sanitize
expect_options 0 sanitize ON --sanitize --werror
expect_options 0 fuzz OFF --fuzz
expect_options 0 tidy OFF --tidy
expect_options 2 - - --tidy --clang
expect_options 0 package ON --werror --package
expect_options 2 - - --package --sanitize
expect_options 2 - - --web --sanitize
expect_options 2 - - --werror --verbose

expect_jobs() {
    local want=$1
    local got
    got=$(env -u CMAKE_BUILD_PARALLEL_LEVEL -u JOBS "${@:2}" bash -c ". '$OPTIONS'; build_jobs")
    if [ "$got" != "$want" ]; then
        echo "FAIL: build_jobs with '${*:2}' gave $got; wanted $want"
        failures=$((failures + 1))
    fi
}
OPTIONS=$1
expect_jobs "$(nproc)"
expect_jobs 6 CMAKE_BUILD_PARALLEL_LEVEL=6
expect_jobs 3 JOBS=3
expect_jobs 2 CMAKE_BUILD_PARALLEL_LEVEL=2 JOBS=5
expect_jobs "$(nproc)" JOBS=many

[ "$failures" = 0 ] && echo "all script option cases passed"
exit $((failures > 0))
