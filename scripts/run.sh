#!/usr/bin/env bash
# Installs what is missing, builds Numivo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMIVO_BUILD_TESTS=OFF -DNUMIVO_BUILD_BENCH=OFF
cmake --build build-release --target Numivo numivo-print
exec build-release/src/Numivo "$@"
