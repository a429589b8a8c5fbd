#!/usr/bin/env bash
# Runs the tests with the wall clock set to moments where dates go wrong: the last minutes of a
# month and of a year, a leap day, and the night the clocks go forward, each in Berlin, in the
# zone furthest ahead of UTC (Kiritimati, +14) and in one a half hour off it (St John's, -3:30).
# Only the wall clock moves (Tests/WallClockShift, preloaded); the monotonic and boot-time clocks
# that timers and waits run on are left alone.
#
#   scripts/test-dates.sh [ctest arguments…]        e.g. scripts/test-dates.sh -L Calendar
#
# CORVANE_TEST_CLOCKS and CORVANE_TEST_ZONES (one per line, or separated by ';') choose other
# moments and zones. Builds in the ordinary build folder first, as scripts/test.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-tests.sh
build_dir="${CORVANE_BUILD_DIR:-build}"
jobs="$(nproc)"

clocks="${CORVANE_TEST_CLOCKS:-2027-02-27 23:59:00;2028-02-29 12:00:00;2027-12-31 23:30:00;2027-03-28 01:30:00}"
zones="${CORVANE_TEST_ZONES:-Europe/Berlin;Pacific/Kiritimati;America/St_Johns}"
IFS=$';\n' read -r -d '' -a clock_list <<<"$clocks" || true
IFS=$';\n' read -r -d '' -a zone_list <<<"$zones" || true

shift_library="$(realpath "$build_dir")/Tests/WallClockShift/libcorvane_wall_clock_shift.so"
failed=()
for zone in "${zone_list[@]}"; do
    [ -n "$zone" ] || continue
    for clock in "${clock_list[@]}"; do
        [ -n "$clock" ] || continue
        echo "== $clock in $zone"
        # Every process of a run (ctest, the tests and the servers they start) reads one wall
        # clock that stood at the moment given, in this zone, when the run began, and keeps
        # running from there. The tests themselves run in UTC unless one names its own zone
        # (cmake/CorvaneTesting.cmake); each reads that same instant in its own zone.
        moment="$(TZ="$zone" date -d "$clock" +%s)"
        # The real player some tests drive keeps the real clock (see Tests/WallClockShift).
        if ! (cd "$build_dir" && TZ="$zone" CORVANE_WALL_CLOCK_SHIFT="$((moment - $(date +%s)))" \
            CORVANE_WALL_CLOCK_UNSHIFTED=mpv LD_PRELOAD="$shift_library" ctest --output-on-failure --parallel "$((jobs * 2))" --timeout 300 "$@"); then
            failed+=("$clock in $zone")
        fi
    done
done

if [ ${#failed[@]} -ne 0 ]; then
    printf 'Failed at: %s\n' "${failed[@]}" >&2
    exit 1
fi
