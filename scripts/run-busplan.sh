#!/bin/sh
# Starts the main program from a build on a Windows folder of its own (build/run-windows):
# its profile busplan.ini and the French configuration are written there when missing.
# On the display $DISPLAY names; without one, under xvfb-run (nothing is then seen).
# Usage: scripts/run-busplan.sh [build folder] [program arguments...]
set -e
build=${1:-build}
[ $# -gt 0 ] && shift
build=$(cd "$build" && pwd)
windows="$build/run-windows"
mkdir -p "$windows/configs"
[ -f "$windows/configs/fr.amc" ] || printf 'CODE=FR\nLIBELLE=Francais\nResource=libbpres.so\n' > "$windows/configs/fr.amc"
[ -f "$windows/busplan.ini" ] || printf '[Settings]\nLocalizationConfig=FR\nLocalizationConfigImpression=FR\n[Pathnames]\nConfigs=%s/configs\nGrammaire=busplan.d32\n' "$windows" > "$windows/busplan.ini"
export BUSPLAN_WINDIR="$windows"
if [ -n "$DISPLAY" ]; then
    exec "$build/bin/busplan" "$@"
else
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/busplan" "$@"
fi
