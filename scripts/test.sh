#!/usr/bin/env bash
# Installs what is missing, builds Numivo and runs every test: the format
# check, the whole suite (with the real print service), and the suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, with leak checking,
# then the fuzz targets (clang) for a bounded time each.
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
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMIVO_BUILD_TESTS=ON -DNUMIVO_BUILD_BENCH=ON
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

# The Debian package, made from the build just tested (stripped, so the
# Debug build serves and nothing is compiled again), installed the way a
# user installs it and tried from /usr/bin, then removed. It changes the
# machine's packages, so only as root, as in CI.
if [ "$(id -u)" -eq 0 ]; then
    echo "== Debian package"
    deb_fail() { echo "Debian package: $*" >&2; exit 1; }
    rm -f build/numivo_*.deb
    (cd build && cpack -G DEB)
    debs=(build/numivo_*_"$(dpkg --print-architecture)".deb)
    [ -f "${debs[0]}" ] || deb_fail "cpack made no numivo_<version>_<arch>.deb"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "./${debs[0]}"
    trap 'apt-get remove -y -qq -o DPkg::Lock::Timeout=300 numivo >/dev/null 2>&1 || true' EXIT
    sheet=$(mktemp -d)
    /usr/bin/numivo-print --list | grep -q '^15  national coin sides$' || deb_fail "numivo-print --list"
    /usr/bin/numivo-print 0 --pdf "$sheet/sheet.pdf"
    pdfinfo "$sheet/sheet.pdf" | grep -q '^Pages: *1$' || deb_fail "numivo-print 0 --pdf wrote no sheet"
    # The window reads its notices beside its own executable.
    for f in deu.txt eng.txt spa.txt ita.txt; do
        [ -f "$(dirname "$(readlink -f /usr/bin/Numivo)")/$f" ] || deb_fail "$f is not beside the program"
    done
    [ -f /usr/share/applications/numivo.desktop ] || deb_fail "no desktop entry"
    [ -f /usr/share/icons/hicolor/scalable/apps/numivo.svg ] || deb_fail "no icon"
    rm -rf "$sheet"
    apt-get remove -y -qq -o DPkg::Lock::Timeout=300 numivo
    trap - EXIT
    if dpkg-query -W -f='${Status}' numivo 2>/dev/null | grep -q 'install ok installed'; then
        deb_fail "still installed after removal"
    fi
fi

echo "== build and test with sanitizers"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNUMIVO_SANITIZE=ON -DNUMIVO_BUILD_TESTS=ON \
    -DNUMIVO_BUILD_BENCH=OFF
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
