#!/usr/bin/env bash
# Measures what a new machine pays: a clean copy of a commit (HEAD unless given) is configured,
# built and tested in a temporary folder with the compiler cache off, pinned to two cores.
#
#   scripts/build-time.sh [commit] [cmake options...]
#
# CC/CXX in the environment choose the compiler as they do for a normal build. The cores can be
# changed with CORVANE_BUILD_CORES (default "0,1"); the job count follows the number of cores.
# Prints the wall and processor time of each step and the totals Qt Test reported. The processor
# time is the steadier figure on a busy machine. The logs are kept.
set -euo pipefail

root="$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
commit="HEAD"
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then
    commit="$1"
    shift
fi
commit="$(git -C "$root" rev-parse --verify "$commit^{commit}")"

cores="${CORVANE_BUILD_CORES:-0,1}"
jobs="$(taskset -c "$cores" nproc)"
work="$(mktemp -d "${TMPDIR:-/tmp}/corvane-build-time.XXXXXX")"
# The build folder goes, but its step log stays for finding where the time went.
trap 'cp -f "$work/build/.ninja_log" "$work/ninja.log" 2>/dev/null; rm -rf "$work/source" "$work/build"' EXIT

mkdir "$work/source"
git -C "$root" archive --format=tar "$commit" | tar -x -C "$work/source"

export CCACHE_DISABLE=1
pinned=(taskset -c "$cores")

# step <name> <command...>: runs the command with its output in <name>.log and its times
# (wall, user, system seconds) in <name>.time; returns the command's status.
step() {
    local name="$1"
    shift
    local TIMEFORMAT='%R %U %S'
    { time "$@" >"$work/$name.log" 2>&1; } 2>"$work/$name.time"
}
minutes() { awk -v s="$1" 'BEGIN { printf "%dm %04.1fs", s / 60, s - int(s / 60) * 60 }'; }
report() {
    local label="$1" wall user system
    read -r wall user system <"$work/$2.time"
    printf '%-9s %s wall, %s processor\n' "$label" "$(minutes "$wall")" \
        "$(minutes "$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')")"
}

echo "Commit    $(git -C "$root" log -1 --format='%h %s' "$commit")"
echo "Cores     $cores ($jobs jobs), compiler cache off, in $work"
echo "Load      $(cut -d' ' -f1-3 /proc/loadavg) at the start"

step configure "${pinned[@]}" cmake -S "$work/source" -B "$work/build" -G Ninja -DBUILD_TESTING=ON "$@"
step build "${pinned[@]}" cmake --build "$work/build" --parallel "$jobs"
status=0
# As many tests at once as scripts/test.sh runs.
step test "${pinned[@]}" ctest --test-dir "$work/build" --parallel "$((jobs * 2))" --timeout 300 \
    --output-on-failure -V || status=$?

echo "Compiler  $(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$work/build/CMakeCache.txt")"
report Configure configure
report Build build
report Test test
echo "Load      $(cut -d' ' -f1-3 /proc/loadavg) at the end"
grep -E '^[0-9]+: Totals: ' "$work/test.log" | awk '
    { passed += $3; failed += $5; skipped += $7; blacklisted += $9 }
    END { printf "Qt Test   %d passed, %d failed, %d skipped, %d blacklisted\n", passed, failed, skipped, blacklisted }'
grep -E 'tests passed|tests failed' "$work/test.log" || true
echo "Logs      $work/{configure,build,test,ninja}.log"
exit "$status"
