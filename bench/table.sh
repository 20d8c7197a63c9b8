#!/usr/bin/env bash
# The whole lean-output table in one run: the PDF figures (bench/pdf.sh,
# when present) and the start-up figures (bench/startup.sh), each measured
# side by side with its peer. It is a benchmark, not a test: it never fails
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
exit $status
