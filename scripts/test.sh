#!/usr/bin/env bash
# Installs what is missing, builds and runs one pass of the tests.
#   scripts/test.sh             GCC, in build/
#   scripts/test.sh --sanitize  Clang with AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/
#   scripts/test.sh --clang     Clang, in build-clang/
#   scripts/test.sh --fuzz      the record and start-lines readers under Clang's libFuzzer for a few seconds
#                               each, in build-fuzz/
#   scripts/test.sh --web       the browser app, built in build-web/ and tested in headless Chromium
#   scripts/test.sh --package   the desktop app built with GCC in build/, its install and its Debian
#                               package checked by scripts/package.sh
#   scripts/test.sh --tidy      clang-tidy over every file of ours the build compiles (build-tidy/ holds the
#                               compile commands), then over the browser front end as the browser build
#                               compiles it (build-tidy-web/); any finding fails, --werror or not
# With --werror as well, in any order, warnings are errors. CMAKE_BUILD_PARALLEL_LEVEL or JOBS caps the
# build jobs (every processor otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/options.sh
if ! parse_test_options "$@"; then
    echo "usage: $0 [--sanitize | --clang | --fuzz | --web | --package | --tidy] [--werror]  (in any order)" >&2
    exit 2
fi
jobs=$(build_jobs)

if [ "$pass" = web ]; then
    werror_flag=()
    [ "$werror" = ON ] && werror_flag=(--werror)
    exec scripts/web.sh --test "${werror_flag[@]}"
fi

case "$pass" in
    gcc | package)
        build=build
        flags=(-DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=RelWithDebInfo)
        ;;
    sanitize)
        build=build-sanitize
        flags=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DSOROBAN_SANITIZE=ON -DSOROBAN_BENCHMARKS=OFF)
        ;;
    clang)
        build=build-clang
        flags=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo)
        ;;
    fuzz)
        build=build-fuzz
        flags=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOROBAN_FUZZ=ON
               -DSOROBAN_TESTS=OFF -DSOROBAN_BENCHMARKS=OFF -DSOROBAN_DESKTOP=OFF)
        ;;
    tidy)
        # Configured only, with Clang's flags, which clang-tidy reads; every target, the fuzzer's too.
        build=build-tidy
        flags=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DSOROBAN_FUZZ=ON)
        ;;
esac
flags+=(-DSOROBAN_WERROR="$werror")

scripts/deps.sh
cmake -S . -B "$build" "${flags[@]}" >/dev/null
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

if [ "$pass" = tidy ]; then
    scripts/deps.sh clang-tidy-14
    # Our sources, in the tree's own folders (no build folder holds any), and our headers through the
    # files that include them; .clang-tidy has the checks.
    run-clang-tidy-14 -p "$build" -j "$jobs" -quiet -header-filter="^$PWD/[a-z]+/" "^$PWD/(?!build)[a-z]+/"
    # Then the browser front end, which only the browser build compiles, from that build's compile
    # commands (configured only, in build-tidy-web/), as Emscripten's compiler sees it: its target,
    # system root and defines, as em++ --cflags names them, less the code generator's -mllvm options.
    . scripts/web-setup.sh
    web_deps
    web_configure build-tidy-web -DCMAKE_BUILD_TYPE=Debug
    read -r -a cflags <<< "$(em++ --cflags)"
    web_args=()
    for ((i = 0; i < ${#cflags[@]}; i++)); do
        if [ "${cflags[i]}" = -mllvm ]; then
            i=$((i + 1))
        else
            web_args+=("-extra-arg-before=${cflags[i]}")
        fi
    done
    exec run-clang-tidy-14 -p build-tidy-web -j "$jobs" -quiet "${web_args[@]}" -header-filter="^$PWD/[a-z]+/" \
        "^$PWD/frontend/web/"
fi

if [ "$pass" = fuzz ]; then
    cmake --build "$build" -j "$jobs" --target record_reader_fuzz start_lines_fuzz
    # New inputs go to a corpus of the build's own for each reader; the fixture files are the seeds.
    mkdir -p "$build/corpus" "$build/corpus-start-lines"
    "$build/tests/fuzz/record_reader_fuzz" -max_total_time="${FUZZ_SECONDS:-10}" -timeout=10 \
        -artifact_prefix="$build/" "$build/corpus" tests/fixtures/records tests/fixtures/records/written
    "$build/tests/fuzz/start_lines_fuzz" -max_total_time="${FUZZ_SECONDS:-10}" -timeout=10 \
        -artifact_prefix="$build/start-lines-" "$build/corpus-start-lines" tests/fixtures/start-lines
    exit 0
fi

if [ "$pass" = package ]; then
    cmake --build "$build" -j "$jobs" --target soroban install_data install_documents
    exec scripts/package.sh "$build"
fi

cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
