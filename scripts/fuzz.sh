#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on) into build-fuzz/ (or QARN_FUZZ_BUILD_DIR)
# and runs one target, or every target in turn with "all", for SECONDS each
# (default 60), one process at a time. With RUNS, a target also stops after
# that many executions, whichever comes first.
#
#   scripts/fuzz.sh [TARGET|all] [SECONDS] [RUNS]
#
# Each run starts from the seeds in fuzz/corpus/TARGET/ and keeps what it
# learns in build-fuzz/work/TARGET/ (the committed seeds are never written).
# A crash, leak, time-out or out-of-memory input goes to
# build-fuzz/findings/TARGET/; minimize it (the script prints how), mend the
# code, and add it to fuzz/corpus/TARGET/ as finding-<what>, so the replay
# test of the normal build guards it. Each run ends with a line
# "TARGET: N executions in S s, E exec/s, findings: K".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QARN_FUZZ_BUILD_DIR:-$root/build-fuzz}
which=${1:-all}
seconds=${2:-60}
runs=${3:--1}

# Debian's clang and its sanitizer and libFuzzer runtimes: needed here only,
# not by the normal build or its tests.
needed=(clang libclang-rt-dev)
missing=()
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
"$root/scripts/setup.sh"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=()
  [ "$(id -u)" -eq 0 ] || SUDO=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/CMakeCache.txt" ]; then
  generator=(-G Ninja)
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" -DQARN_FUZZ=ON -DBUILD_TESTING=OFF \
  -DQARN_BUILD_SERVER=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
mapfile -t all < <(grep -v '^$' "$build/fuzz-targets.txt")
if [ "$which" = all ]; then
  targets=("${all[@]}")
elif printf '%s\n' "${all[@]}" | grep -qx "$which"; then
  targets=("$which")
else
  echo "Unknown target \"$which\"; the targets are: ${all[*]}" >&2
  exit 2
fi
cmake --build "$build" -j "${QARN_JOBS:-2}" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
# No allocation or free stacks are recorded: unwound through the toolkit's
# libraries (built without frame pointers) each one came out different, and
# the sanitizer's store of stacks grew by about 1 GB per million executions
# until the run hit its memory limit. The error's own stack is still
# printed; replay a finding with ASAN_OPTIONS=malloc_context_size=30 for
# the others.
export ASAN_OPTIONS="malloc_context_size=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
status=0
for t in "${targets[@]}"; do
  work="$build/work/$t"
  findings="$build/findings/$t"
  mkdir -p "$work" "$findings"
  log="$build/logs/$t.log"
  mkdir -p "$(dirname "$log")"
  before=$(find "$findings" -type f | wc -l)
  echo "== $t: $seconds s, log in $log"
  started=$(date +%s)
  set +e
  "$build/fuzz/fuzz_$t" "$work" "$root/fuzz/corpus/$t" -max_total_time="$seconds" -runs="$runs" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
  rc=$?
  set -e
  elapsed=$(($(date +%s) - started))
  after=$(find "$findings" -type f | wc -l)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  echo "$t: ${execs:-?} executions in $elapsed s, ${rate:-?} exec/s, findings: $((after - before))"
  if [ "$rc" -ne 0 ] || [ "$after" -gt "$before" ]; then
    status=1
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -5 || true
    echo "   inputs in $findings; minimize one with:"
    echo "   $build/fuzz/fuzz_$t -minimize_crash=1 -runs=100000 -artifact_prefix=$findings/min- INPUT"
  fi
done
exit $status
