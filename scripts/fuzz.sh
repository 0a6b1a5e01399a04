#!/usr/bin/env bash
# Runs one fuzz target for a while:  scripts/fuzz.sh TARGET SECONDS
# TARGET is one of the names in tests/fuzz/CMakeLists.txt. It builds the libFuzzer
# programs with clang in build-fuzz/ (AddressSanitizer and UBSan on), starts from the
# target's seed corpus in tests/fuzz/corpus/TARGET, keeps what it finds in
# build-fuzz/corpus/TARGET and a failing input in build-fuzz/artifacts/TARGET/.
# A failing input worth keeping goes into the seed corpus, where the test suite
# replays it from then on. ABAC_FUZZ_TIMEOUT (seconds, default 60) is how long one
# input may take before it counts as a hang.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
build=build-fuzz

# Fuzzing only, so not in scripts/bootstrap.sh: Debian 12's clang 14 and its libFuzzer.
if ! command -v clang++ >/dev/null ||
   ! clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a | grep -q /; then
  echo "fuzz.sh needs clang and libFuzzer: apt-get install clang libclang-rt-14-dev" >&2
  exit 1
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DABAC_FUZZ=ON -DABAC_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target "fuzz_$target"

mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
# The targets keep their settings files under $TMPDIR; in memory they are written fast.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# Qt and ICU keep caches for the life of the process; they are not leaks of ours.
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"
exec "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout="${ABAC_FUZZ_TIMEOUT:-60}" -rss_limit_mb=4096 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target/" \
  "$build/corpus/$target" "tests/fuzz/corpus/$target"
