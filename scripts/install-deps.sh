#!/bin/sh
# Installs the Debian packages that the build and the test suite need, only when missing.
# Safe to run again; works as root on a fresh Debian 12 machine (sudo is used otherwise).
# With package names as arguments it installs those instead, the same way (scripts/fuzz.sh
# installs the fuzz preset's compiler and runtime so).
set -eu

PACKAGES="
cmake
ninja-build
g++
make
pkg-config
libgtest-dev
libgmock-dev
libbenchmark-dev
libcairo2-dev
libfontconfig-dev
libfreetype-dev
fontconfig
fonts-liberation
libsqlite3-dev
libxml2-dev
libxml2-utils
libxslt1-dev
python3-ezdxf
unrtf
libwmf-bin
fonts-urw-base35
libx11-dev
libxtst-dev
libxrender-dev
libxfixes-dev
xvfb
qpdf
poppler-utils
emf2svg
"

[ $# -gt 0 ] && PACKAGES="$*"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "install-deps: installing$missing"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
