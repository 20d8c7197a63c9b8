#!/usr/bin/env bash
# Builds the Debian package (packaging/build-deb.sh) and checks it with the
# tools Debian and the desktops use: lintian (any error or warning fails),
# then, as root, installs it the way a user does, tries both programs from
# /usr/bin, validates the menu entry and the AppStream entry, reads the
# window through AT-SPI in German and English (tests/packaging/atspi_check.py
# under dbus-run-session and xvfb-run), removes the package and checks that
# nothing of it is left.
#   packaging/check-deb.sh [BUILD_DIR]       (default build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}
deb_fail() { echo "Debian package: $*" >&2; exit 1; }

bash packaging/build-deb.sh "$dir"
debs=("$dir"/numivo_*_"$(dpkg --print-architecture)".deb)
[ -f "${debs[0]}" ] || deb_fail "cpack made no numivo_<version>_<arch>.deb"
deb=${debs[0]}

echo "== lintian $deb"
# The informational tags that remain are explained in the README.
lintian --fail-on error,warning --display-info "$deb" || deb_fail "lintian found errors or warnings"

# Installing changes the machine's packages: only as root, as in CI.
[ "$(id -u)" -eq 0 ] || { echo "not root: the package is built and checked, not installed"; exit 0; }

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 "./$deb"
trap 'apt-get remove -y -qq -o DPkg::Lock::Timeout=300 numivo >/dev/null 2>&1 || true' EXIT
sheet=$(mktemp -d)
/usr/bin/numivo-print --list | grep -q '^15  national coin sides$' || deb_fail "numivo-print --list"
/usr/bin/numivo-print 0 --pdf "$sheet/sheet.pdf"
pdfinfo "$sheet/sheet.pdf" | grep -q '^Pages: *1$' || deb_fail "numivo-print 0 --pdf wrote no sheet"
rm -rf "$sheet"
# Sheets for a printer go to the printing half beside it, which then answers
# for the printer (here: that there is no such queue, or no print service).
printed=$(/usr/bin/numivo-print 0 --printer NoSuchQueueHere 2>&1 || true)
case "$printed" in
*"could not be started"* | "") deb_fail "numivo-print did not hand a printer job over: $printed" ;;
esac
# The window reads its notices beside its own executable.
for f in deu.txt eng.txt spa.txt ita.txt; do
    [ -f "$(dirname "$(readlink -f /usr/bin/Numivo)")/$f" ] || deb_fail "$f is not beside the program"
done
for f in /usr/share/icons/hicolor/{scalable/apps/numivo.svg,48x48/apps/numivo.png,128x128/apps/numivo.png,256x256/apps/numivo.png} \
    /usr/share/man/man1/Numivo.1.gz /usr/share/man/man1/numivo-print.1.gz /usr/share/doc/numivo/README.HTM; do
    [ -f "$f" ] || deb_fail "$f is missing"
done
desktop-file-validate /usr/share/applications/numivo.desktop || deb_fail "desktop-file-validate"
appstreamcli validate --no-net /usr/share/metainfo/example.numivo.Numivo.metainfo.xml || deb_fail "appstreamcli validate"
man -l /usr/share/man/man1/numivo-print.1.gz 2>/dev/null | grep -q -- '--layout' || deb_fail "numivo-print's manual page"

echo "== AT-SPI: the installed window as a screen reader reads it"
for language in de en; do
    timeout 180 dbus-run-session -- xvfb-run -a /usr/bin/python3 tests/packaging/atspi_check.py /usr/bin/Numivo "$language" \
        || deb_fail "AT-SPI ($language)"
done

apt-get remove -y -qq -o DPkg::Lock::Timeout=300 numivo
trap - EXIT
if dpkg-query -W -f='${Status}' numivo 2>/dev/null | grep -q 'install ok installed'; then
    deb_fail "still installed after removal"
fi
for left in /usr/lib/numivo /usr/share/doc/numivo /usr/bin/Numivo /usr/bin/numivo-print; do
    [ ! -e "$left" ] || deb_fail "$left is left after removal"
done
echo "Debian package: built, lintian clean, installed, read through AT-SPI, removed"
