#!/usr/bin/env bash
# Writes the manual page of numivo-print from the program's own --help and
# man/numivo-print.h2m, with help2man (Debian package help2man):
#   packaging/man/make-numivo-print-man.sh build/tools/numivo-print/numivo-print packaging/man/numivo-print.1
# The test Packaging.ManPageMatchesHelp fails when the committed page no
# longer matches the program's options.
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^project(Numivo VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# The page's date is the month of the version, not of the day it is made.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1796947200} \
    help2man --no-info --version-string="$version" -n "print or export sheets of euro play money" \
    -i "$here/numivo-print.h2m" -o "$out" "$program"
