#!/bin/sh
# Runs one fuzz target for a number of seconds: scripts/fuzz.sh [-j JOBS] TARGET SECONDS
# Builds the fuzz preset (clang, libFuzzer) first, with JOBS compile jobs (by default one
# for each processor of the machine); new inputs go to a scratch corpus beside the build,
# the seed corpus in the repository is only read. The configure lists every fuzz target
# with its seed corpus in build-fuzz/fuzz_targets.txt.
set -eu
cd "$(dirname "$0")/.."
usage() { echo "usage: $0 [-j JOBS] TARGET SECONDS" >&2; exit 2; }
whole_number() {
    case $2 in
        ''|*[!0-9]*) echo "fuzz.sh: $1 must be a whole number, not '$2'" >&2; exit 2 ;;
    esac
}
jobs=$(nproc)
while getopts j: option; do
    case $option in
        j) whole_number JOBS "$OPTARG"; jobs=$OPTARG ;;
        *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 2 ] || usage
target=$1 seconds=$2
whole_number SECONDS "$seconds"
[ "$jobs" -gt 0 ] || { echo "fuzz.sh: JOBS must be at least 1" >&2; exit 2; }
# The fuzz preset's compiler, then the fuzzing runtime of the LLVM version that this clang
# is, each installed like every other package of the build (only when missing).
command -v clang++ >/dev/null || scripts/install-deps.sh clang
runtime=$(clang++ -print-file-name="libclang_rt.fuzzer-$(uname -m).a")
if [ ! -f "$runtime" ]; then
    llvm=$(clang++ -dumpversion | cut -d. -f1)
    scripts/install-deps.sh "libclang-rt-$llvm-dev"
fi
cmake --preset fuzz >/dev/null
# The target is looked up before anything is built, so that a name the build does not
# know gets this message and the list, not a failure from inside the build tool.
targets=build-fuzz/fuzz_targets.txt
corpus=$(awk -F= -v t="$target" '$1 == t { print substr($0, length(t) + 2) }' "$targets")
if [ -z "$corpus" ]; then
    echo "fuzz.sh: unknown target $target; the fuzz targets ($targets):" >&2
    cut -d= -f1 "$targets" | sed 's/^/  /' >&2
    exit 2
fi
cmake --build --preset fuzz --parallel "$jobs" --target "$target"
work=$PWD/build-fuzz/corpus/$target
mkdir -p "$work"
# Inputs run one after another in one process: a quarantine of 16 MB still catches a use
# of memory freed within the same input, and leaving new blocks unfilled spares a memset
# per allocation; the default quarantine of 256 MB hands every allocation fresh pages,
# which made the catalogue targets several times slower. Options given by the caller
# come last and win. System libraries' own caches are not reported as leaks
# (scripts/lsan_suppressions.txt).
export ASAN_OPTIONS="quarantine_size_mb=16:max_malloc_fill_size=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# A crash, leak or timeout is written under the build folder, never into the source tree.
artifacts=$PWD/build-fuzz/artifacts/$target
mkdir -p "$artifacts"
# The target's profiles, logs and catalogue settings go to a Windows directory of this run,
# removed at its end, never to the user's own (inputs name files there: one run made
# thousands).
windows=$(mktemp -d "${TMPDIR:-/tmp}/fuzzwin.XXXXXX")
trap 'rm -rf "$windows"' EXIT
trap 'exit 130' INT TERM
BUSPLAN_WINDIR=$windows "$PWD/build-fuzz/bin/$target" -max_total_time="$seconds" -timeout=10 \
    -artifact_prefix="$artifacts/" "$work" "$corpus"
