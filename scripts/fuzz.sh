#!/bin/sh
# Runs one fuzz target for a number of seconds: scripts/fuzz.sh TARGET SECONDS
# Builds the fuzz preset (clang, libFuzzer) first; new inputs go to a scratch corpus
# beside the build, the seed corpus in the repository is only read.
set -eu
cd "$(dirname "$0")/.."
[ $# -eq 2 ] || { echo "usage: $0 TARGET SECONDS" >&2; exit 2; }
target=$1 seconds=$2
command -v clang++ >/dev/null || { apt-get update && apt-get install -y clang libclang-rt-14-dev; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target"
corpus=$(grep -h "^$target=" build-fuzz/fuzz_targets.txt | cut -d= -f2)
[ -n "$corpus" ] || { echo "fuzz.sh: unknown target $target" >&2; exit 2; }
work=build-fuzz/corpus/$target
mkdir -p "$work"
exec "build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 "$work" "$corpus"
