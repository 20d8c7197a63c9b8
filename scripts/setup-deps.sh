#!/usr/bin/env bash
# Installs the Debian packages Numivo needs to build, test and run, if any
# are missing (librsvg2-bin only for bench/pdf.sh's peer). Uses sudo when not
# run as root.
set -euo pipefail

packages=(
    build-essential dpkg-dev cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
    libgl-dev libvulkan-dev libxkbcommon-dev libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-format clang libclang-rt-14-dev
    fonts-dejavu-core
    cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
    libcups2-dev # the print service's client library, linked by the program
    xvfb xauth x11-apps imagemagick
    libx11-dev libxdamage-dev # bench/startup.sh watches the windows being drawn
    librsvg2-bin # bench/pdf.sh's peer; the package's PNG icons
    lintian desktop-file-utils appstream help2man python3-markdown # the package and its checks
    dbus at-spi2-core python3-pyatspi # the AT-SPI test of the installed window
    libqpdf-dev # rewrites the PDF files Qt writes
    qpdf mupdf-tools ghostscript # check the PDF files (qpdf --check) and raster them with three renderers
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
