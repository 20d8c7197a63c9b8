#!/usr/bin/env bash
# Builds the Debian package numivo_<version>-1_<arch>.deb from an optimised
# build with Debian's hardening flags (dpkg-buildflags, all hardening
# features on), in its own build folder:
#   packaging/build-deb.sh [BUILD_DIR]       (default build-package)
# NUMIVO_WERROR=ON in the environment makes warnings fail the build, as in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

# The optimisation comes from Debian's flags (-O2); Release adds only NDEBUG.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMIVO_BUILD_TESTS=OFF -DNUMIVO_BUILD_BENCH=OFF \
    -DNUMIVO_WERROR="${NUMIVO_WERROR:-OFF}" \
    -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags"
cmake --build "$dir" -j "$(nproc)"
rm -f "$dir"/numivo_*.deb
(cd "$dir" && cpack -G DEB)
ls "$dir"/numivo_*.deb
