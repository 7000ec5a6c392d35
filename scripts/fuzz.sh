#!/bin/sh
# Runs one fuzz target for a number of seconds: scripts/fuzz.sh TARGET SECONDS
# Builds the fuzz preset (clang, libFuzzer) first; new inputs go to a scratch corpus
# beside the build, the seed corpus in the repository is only read.
set -eu
cd "$(dirname "$0")/.."
[ $# -eq 2 ] || { echo "usage: $0 TARGET SECONDS" >&2; exit 2; }
target=$1 seconds=$2
# The fuzz preset's compiler, then the fuzzing runtime of the LLVM version that this clang
# is, each installed like every other package of the build (only when missing).
command -v clang++ >/dev/null || scripts/install-deps.sh clang
runtime=$(clang++ -print-file-name="libclang_rt.fuzzer-$(uname -m).a")
if [ ! -f "$runtime" ]; then
    llvm=$(clang++ -dumpversion | cut -d. -f1)
    scripts/install-deps.sh "libclang-rt-$llvm-dev"
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target"
corpus=$(grep -h "^$target=" build-fuzz/fuzz_targets.txt | cut -d= -f2)
[ -n "$corpus" ] || { echo "fuzz.sh: unknown target $target" >&2; exit 2; }
work=build-fuzz/corpus/$target
mkdir -p "$work"
exec "build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 "$work" "$corpus"
