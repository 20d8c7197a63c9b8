#!/usr/bin/env bash
# Installs what is missing, builds Numivo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMIVO_BUILD_TESTS=OFF -DNUMIVO_BUILD_BENCH=OFF
cmake --build build --target Numivo
exec build/src/Numivo "$@"
