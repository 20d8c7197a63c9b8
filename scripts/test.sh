#!/usr/bin/env bash
# Installs what is missing, builds Numivo and runs every test: the format
# check, the whole suite (with the real print service), the Debian package
# (lintian, install, AT-SPI), the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, with leak checking, then the fuzz targets
# (clang) for a bounded time each. Warnings fail every build here.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/setup-deps.sh

# A print service with a PDF queue, for the end-to-end printing tests.
if [ -f scripts/cups-setup.sh ]; then
    bash scripts/cups-setup.sh
fi

echo "== format check"
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'tools/*.cpp' 'tools/*.h')
clang-format --dry-run -Werror "${files[@]}"

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMIVO_BUILD_TESTS=ON -DNUMIVO_BUILD_BENCH=ON -DNUMIVO_WERROR=ON
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

# The Debian package, from its own optimised build with Debian's hardening
# flags (build-package/), checked by lintian; as root (as in CI) also
# installed, tried, read through AT-SPI in two languages and removed.
echo "== Debian package"
NUMIVO_WERROR=ON bash packaging/check-deb.sh build-package

echo "== build and test with sanitizers"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMIVO_SANITIZE=ON -DNUMIVO_BUILD_TESTS=ON \
    -DNUMIVO_BUILD_BENCH=OFF -DNUMIVO_WERROR=ON
cmake --build build-sanitize -j "$jobs"
# Leaks are checked; only Qt's and fontconfig's process-lifetime
# allocations, named in the suppression file, are let through.
(cd build-sanitize &&
    LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

echo "== fuzz targets"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
