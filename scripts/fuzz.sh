#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the parsers of outside input (Tests/Fuzz) with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz, and runs each for a while.
#
#   scripts/fuzz.sh [seconds per harness] [harness names…]
#
# Defaults: 180 seconds, every harness, one after another (CORVANE_FUZZ_PARALLEL=3 runs three
# at a time). Each harness starts from its seed corpus
# (Tests/Fuzz/corpus/<Name>, only read) and keeps what it finds in build-fuzz/corpus/<Name>;
# an input that crashes one is written to build-fuzz/crashes/<Name>/. Add such an input to the
# seed corpus once the fault is fixed, so the replay test keeps it fixed.
# Exits non-zero when a harness found a crash.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-180}"
shift || true
build_dir="${CORVANE_FUZZ_BUILD_DIR:-build-fuzz}"
jobs="${CORVANE_JOBS:-$(nproc)}"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
    for source in Tests/Fuzz/Fuzz*.cpp; do
        name="$(basename "$source" .cpp)"
        name="${name#Fuzz}"
        case "$name" in Target|Replay) continue ;; esac
        harnesses+=("$name")
    done
fi

scripts/install-deps.sh
cmake -S . -B "$build_dir" -G Ninja -DBUILD_TESTING=ON -DCORVANE_FUZZ=ON \
    -DCORVANE_SANITIZE="address;undefined" >/dev/null
targets=()
for name in "${harnesses[@]}"; do
    targets+=("fuzz_$name")
done
cmake --build "$build_dir" --parallel "$jobs" --target "${targets[@]}"

# The symbolizer of the compiler's own release, for readable reports.
symbolizer="$(command -v llvm-symbolizer-16 || true)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1${symbolizer:+:external_symbolizer_path=$symbolizer}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/cmake/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC

# One harness: its log in build-fuzz/fuzz-<Name>.log, its exit status in fuzz-<Name>.status.
run_harness() {
    local name="$1"
    local corpus="$build_dir/corpus/$name" crashes="$build_dir/crashes/$name"
    mkdir -p "$corpus" "$crashes"
    local status=0
    # -rss_limit_mb: the sanitizers' own overhead on top of the parsers' caps.
    "$build_dir/Tests/Fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=30 \
        -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "Tests/Fuzz/corpus/$name" \
        >"$build_dir/fuzz-$name.log" 2>&1 || status=$?
    echo "$status" >"$build_dir/fuzz-$name.status"
}

# Harnesses run side by side, CORVANE_FUZZ_PARALLEL at a time (default: one).
parallel="${CORVANE_FUZZ_PARALLEL:-1}"
for name in "${harnesses[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
        sleep 1
    done
    echo "== $name: $seconds s"
    run_harness "$name" &
done
wait

failed=()
for name in "${harnesses[@]}"; do
    runs="$(grep -E '^stat::number_of_executed_units:' "$build_dir/fuzz-$name.log" | awk '{print $2}' | tail -n 1 || true)"
    if [ "$(cat "$build_dir/fuzz-$name.status")" != 0 ]; then
        failed+=("$name")
        echo "$name: CRASHED after ${runs:-?} inputs; see $build_dir/fuzz-$name.log and $build_dir/crashes/$name/"
    else
        rate="$(grep -E '^stat::average_exec_per_sec:' "$build_dir/fuzz-$name.log" | awk '{print $2}' | tail -n 1 || true)"
        echo "$name: ${runs:-?} inputs (${rate:-?} a second), no crash"
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "crashes in: ${failed[*]}"
    exit 1
fi
echo "no crash in ${#harnesses[@]} harnesses"
