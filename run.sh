#!/bin/sh
# Starts the program on its sample installation: ./run.sh [program arguments...]
# Installs the packages that are missing (scripts/install-deps.sh), configures and builds
# the default preset when needed, lays the Windows folder build/windows from the
# installation's templates on the first run only (later runs keep the settings, the
# Preference file and the projects there), and starts build/bin/busplan on the display
# $DISPLAY names. Nothing is written outside the build folder.
set -e
here=$(cd "$(dirname "$0")" && pwd)
build="$here/build"

"$here/scripts/install-deps.sh"
[ -f "$build/build.ninja" ] || (cd "$here" && cmake --preset default)
(cd "$here" && cmake --build --preset default --target busplan)
"$here/app/views/install/lay-windows.sh" "$build/bin/install" "$build/windows"

if [ -z "${DISPLAY:-}" ]; then
    echo "run.sh: no display: DISPLAY is not set (start an X server, or run under xvfb-run -a ./run.sh)" >&2
    exit 1
fi
# A local display ":N" answers on its socket; another is left to the program to reach.
case "$DISPLAY" in
:*)
    number=${DISPLAY#:}
    number=${number%%.*}
    if [ ! -S "/tmp/.X11-unix/X$number" ]; then
        echo "run.sh: no display: nothing answers on DISPLAY=$DISPLAY" >&2
        exit 1
    fi
    ;;
esac
BUSPLAN_WINDIR="$build/windows" exec "$build/bin/busplan" "$@"
