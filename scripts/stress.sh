#!/usr/bin/env bash
# Runs tests over and over under heavy load, to bring out faults that show only now and then
# (races, use after free, heap corruption): several ctest runs at once, each repeating every test
# it picks until one fails, beside busy loops that keep every core occupied.
#
#   scripts/stress.sh [ctest arguments…]      e.g. scripts/stress.sh -R 'Camera|DeliveryActions'
#
# CORVANE_STRESS_RUNS (default 3) ctest runs at once, each at CORVANE_STRESS_JOBS tests in
# parallel (default three per core) and CORVANE_STRESS_REPEAT repeats (default 50). Run it in a
# sanitizer build with CORVANE_BUILD_DIR=build-asan (scripts/sanitize.sh builds one). Exits
# non-zero when any run saw a failure; each run's output is kept in <build>/stress/run-N.log.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${CORVANE_BUILD_DIR:-build}"
runs="${CORVANE_STRESS_RUNS:-3}"
jobs="${CORVANE_STRESS_JOBS:-$(( $(nproc) * 3 ))}"
repeat="${CORVANE_STRESS_REPEAT:-50}"
[ -f "$build_dir/CTestTestfile.cmake" ] || { echo "No tests built in $build_dir" >&2; exit 2; }
mkdir -p "$build_dir/stress"

# The other load: one busy loop a core, ended with the script.
burners=()
for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    burners+=("$!")
done
trap 'kill "${burners[@]}" 2>/dev/null || true' EXIT

pids=()
for run in $(seq "$runs"); do
    (cd "$build_dir" && ctest --parallel "$jobs" --timeout 900 --repeat "until-fail:$repeat" \
        --output-on-failure "$@" >"stress/run-$run.log" 2>&1) &
    pids+=("$!")
done
status=0
for run in $(seq "$runs"); do
    if ! wait "${pids[$((run - 1))]}"; then
        status=1
        echo "run $run failed: $build_dir/stress/run-$run.log" >&2
        grep -E "\*\*\*|Exception|Failed  " "$build_dir/stress/run-$run.log" | head -20 >&2 || true
    fi
done
exit "$status"
