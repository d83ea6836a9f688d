#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it. Arguments go to the app.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target soroban
exec build/frontend/desktop/soroban "$@"
