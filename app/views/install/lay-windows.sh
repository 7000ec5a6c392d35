#!/bin/sh
# Lays a Windows folder for the installed program from the installation's templates:
# lay-windows.sh INSTALLATION WINDOWS. The templates' @WINDOWS@ becomes the folder's own
# path. A folder that already holds busplan.ini is left as it is (the user's settings,
# Preference file and projects stay), so only a first run lays it.
set -e
[ $# -eq 2 ] || { echo "usage: $0 INSTALLATION WINDOWS" >&2; exit 2; }
install=$(cd "$1" && pwd)
mkdir -p "$2"
windows=$(cd "$2" && pwd)
[ -f "$windows/busplan.ini" ] && exit 0
for name in busplan.ini WIN.INI REGISTRY.INI CATX.INI CNAVI.INI infocat.ini infocat_add.ini; do
    [ -f "$install/windows/$name" ] || { echo "$0: $install/windows/$name is missing" >&2; exit 1; }
    # Written aside and put in place, busplan.ini last: it marks a laid folder.
    sed "s|@WINDOWS@|$windows|g" "$install/windows/$name" > "$windows/$name.new$$"
done
for name in WIN.INI REGISTRY.INI CATX.INI CNAVI.INI infocat.ini infocat_add.ini busplan.ini; do
    mv "$windows/$name.new$$" "$windows/$name"
done
mkdir -p "$windows/Projets" "$windows/Exports"
