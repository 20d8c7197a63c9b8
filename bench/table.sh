#!/usr/bin/env bash
# The whole lean-output table in one run: the PDF figures (bench/pdf.sh,
# when present), the start-up figures (bench/startup.sh) and the memory
# after use (bench_memory under Xvfb), each measured side by side with its
# peer. It is a benchmark, not a test: it never fails
# a build for a missed target.
#
# usage: bench/table.sh [BUILD_DIR]     (default build-release)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-release}

echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores, build: $(cd "$build" && pwd)"
echo
echo "| Figure | Numivo | Peer | Ratio |"
echo "|---|---|---|---|"
status=0
# Only the data rows of each script: a header of its own is left out.
rows() { grep '^|' | grep -v -e '^| *Figure *|' -e '^|[- |:]*$' || true; }
if [ -f "$here/pdf.sh" ]; then
    bash "$here/pdf.sh" "$build" | rows || status=$?
fi
bash "$here/startup.sh" "$build" | rows || status=$?
if [ -x "$build/bench/bench_memory" ]; then
    # A fresh home, so that the program starts as on a new account.
    home=$(mktemp -d)
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home \
        xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/bench_memory" | rows || status=$?
    rm -rf "$home"
fi
exit $status
