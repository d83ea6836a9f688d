#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it. Arguments go to the app. CMAKE_BUILD_PARALLEL_LEVEL
# or JOBS caps the build jobs (every processor otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/options.sh
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(build_jobs)" --target soroban
exec build/frontend/desktop/soroban "$@"
