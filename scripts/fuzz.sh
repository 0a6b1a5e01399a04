#!/usr/bin/env bash
# Runs fuzz targets for a while:
#   scripts/fuzz.sh TARGET SECONDS   one target, its output on the terminal
#   scripts/fuzz.sh all SECONDS      every target at once, one process each, then a summary
# The targets are the names in tests/fuzz/CMakeLists.txt. It builds the libFuzzer
# programs with clang in build-fuzz/ (AddressSanitizer and UBSan on), starts from the
# target's seed corpus in tests/fuzz/corpus/TARGET, keeps what it finds in
# build-fuzz/corpus/TARGET, a failing input in build-fuzz/artifacts/TARGET/ and, with
# "all", each target's output in build-fuzz/logs/TARGET.log. A failing input, once
# mended, goes into the seed corpus, where the test suite replays it from then on.
# ABAC_FUZZ_TIMEOUT (seconds, default 60) is how long one input may take before it
# counts as a hang. The exit status is 0 when no target found anything.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS" >&2
  exit 2
fi
seconds=$2
build=build-fuzz
all_targets=$(sed -n '/^set(ABAC_FUZZ_TARGETS/,/)/p' tests/fuzz/CMakeLists.txt |
  sed 's/set(ABAC_FUZZ_TARGETS//; s/)//' | xargs)
if [ "$1" = all ]; then
  targets=$all_targets
elif [[ " $all_targets " == *" $1 "* ]]; then
  targets=$1
else
  echo "fuzz.sh: no target $1; the targets: $all_targets" >&2
  exit 2
fi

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
programs=()
for target in $targets; do programs+=("fuzz_$target"); done
cmake --build "$build" --target "${programs[@]}"

# The targets keep their settings files under $TMPDIR; in memory they are written fast.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# Qt and ICU keep caches for the life of the process; they are not leaks of ours.
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"

run() {
  mkdir -p "$build/corpus/$1" "$build/artifacts/$1"
  "$build/tests/fuzz/fuzz_$1" -max_total_time="$seconds" -timeout="${ABAC_FUZZ_TIMEOUT:-60}" \
    -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$1/" "$build/corpus/$1" "tests/fuzz/corpus/$1"
}

if [ "$1" != all ]; then
  run "$1"
  exit
fi

mkdir -p "$build/logs"
declare -A pids
for target in $targets; do
  run "$target" >"$build/logs/$target.log" 2>&1 &
  pids[$target]=$!
done
echo "fuzz.sh: $(wc -w <<<"$targets") targets for $seconds s each; output in $build/logs/" >&2
failed=0
for target in $targets; do
  status=0
  wait "${pids[$target]}" || status=$?
  log=$build/logs/$target.log
  # libFuzzer's last status line: runs, edges covered (cov) and features (ft).
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' <<<"$last")
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  edges=$(sed -n 's/^INFO: Loaded 1 modules *(\([0-9]*\) inline.*/\1/p' "$log" | head -n 1)
  if [ "$status" -eq 0 ]; then
    result=ok
  else
    result="FAILED (status $status; input in $build/artifacts/$target/, see $log)"
    failed=1
  fi
  printf '%-18s %10s runs  cov %5s of %5s edges  ft %6s  %s\n' \
    "$target" "${runs:-?}" "${cov:-?}" "${edges:-?}" "${ft:-?}" "$result"
done
exit $failed
