#!/bin/sh
# Installs what is missing, configures, builds and runs the whole test suite.
set -eu
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default -j "$(nproc)"
