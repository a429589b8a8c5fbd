#!/usr/bin/env bash
# How often the GUI thread of Corvane wakes, idle, while a player plays or while the pointer
# rests on the notch (which expands the panel and runs the hover beam), side by side with a
# bare Qt Quick window (while playing, one that draws a wave of the compact wave's size at its
# rate). Each program runs on a home of its own (empty, or the populated benchmark home with the
# 34 modules of a real user's deck) under its own Xvfb with openbox and
# xcompmgr and a private session bus; a library preloaded into it counts the event loop's
# wake-ups and the timer events (by receiving class) after a warm-up, and the process's CPU time
# over the same span is read from /proc.
#
#   scripts/bench-wakeups.sh [idle|playing|hover] [seconds] [empty|populated]   (default: idle 30 empty)
#
# "playing" starts mpv with its MPRIS script (Debian's mpv and mpv-mpris) on a tone file,
# so Corvane shows a playing track in its compact panel. Needs a build with the tests
# (build/Tests/Benchmarks/WakeCounter); CORVANE_BUILD_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-idle}"
seconds="${2:-30}"
home_kind="${3:-empty}"
populated_settings="$PWD/Tests/Benchmarks/Homes/populated/settings.json"
# Seconds after launch before counting: past the first-launch welcome.
warmup="${CORVANE_BENCH_WARMUP:-15}"
build_dir="${CORVANE_BUILD_DIR:-build}"
counter="$PWD/$build_dir/Tests/Benchmarks/WakeCounter/libcorvane-wakecounter.so"
# CORVANE_BIN measures another corvane executable (an older build) with this build's helpers.
corvane="${CORVANE_BIN:-$PWD/$build_dir/Sources/Corvane/App/corvane}"
bare="$PWD/$build_dir/Tests/Benchmarks/WakeCounter/corvane-bare-quick-window"
for file in "$counter" "$corvane" "$bare"; do
    [[ -x "$file" || -f "$file" ]] || { echo "missing $file: build the corvane and corvane-wakecounter targets" >&2; exit 2; }
done
usage="usage: $0 [idle|playing|hover] [seconds] [empty|populated]"
case "$mode" in idle|playing|hover) ;; *) echo "$usage" >&2; exit 2 ;; esac
case "$home_kind" in empty|populated) ;; *) echo "$usage" >&2; exit 2 ;; esac
if [[ "$mode" == playing && ! -f /usr/lib/mpv-mpris/mpris.so ]]; then
    echo "playing needs mpv and its MPRIS script: apt-get install mpv mpv-mpris" >&2
    exit 2
fi

# CPU seconds (user + system) of a process so far.
cpu_seconds() {
    awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.3f", ($12 + $13) / hz }' "/proc/$1/stat"
}

# Runs one program ($1: label, rest: command) inside the prepared session and reports.
measure() {
    local label="$1"; shift
    local log="$work/$label.log"
    LD_PRELOAD="$counter" CORVANE_WAKE_WARMUP="$warmup" "$@" >"$log" 2>&1 &
    local pid=$!
    # Every launch of Corvane brings the Dashboard forward; a user then closes it.
    if [[ "$label" == corvane ]]; then
        for _ in $(seq 50); do
            wmctrl -F -c Corvane 2>/dev/null && break
            sleep 0.1
        done
    fi
    if [[ "$mode" == hover ]]; then
        # On the notch a few seconds before counting, so the expansion is over when it starts.
        xdotool mousemove 960 800
        sleep "$(( warmup > 4 ? warmup - 4 : 0 ))"
        xdotool mousemove 960 4
        sleep "$(( warmup > 4 ? 4 : warmup ))"
    else
        sleep "$warmup"
    fi
    local start_cpu; start_cpu="$(cpu_seconds "$pid")"
    sleep "$seconds"
    local end_cpu; end_cpu="$(cpu_seconds "$pid")"
    # The busiest threads over the whole run, by name.
    local threads
    threads="$(for task in /proc/"$pid"/task/*; do
        printf '%s %s\n' "$(cpu_seconds "$pid/task/${task##*/}")" "$(cat "$task/comm")"
    done | sort -rn | head -n 4 | awk '{ printf "%s%s %.0f ms", (NR > 1 ? ", " : ""), $2, $1 * 1000 }')"
    kill -TERM "$pid"
    wait "$pid" || true
    echo "== $label ($mode, $home_kind home, ${seconds} s after ${warmup} s): CPU $(awk -v a="$start_cpu" -v b="$end_cpu" 'BEGIN { printf "%.0f ms", (b - a) * 1000 }')"
    grep '^wake-counter:' "$log" | sed 's/^wake-counter: /   /'
    echo "   busiest threads since launch: $threads"
}

session() {
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' RETURN
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
    export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    if [[ "$home_kind" == populated ]]; then
        mkdir -p "$XDG_CONFIG_HOME/com.corvane.native"
        cp "$populated_settings" "$XDG_CONFIG_HOME/com.corvane.native/settings.json"
    fi
    local display
    for display in $(seq 140 199); do
        [[ -e "/tmp/.X$display-lock" || -e "/tmp/.X11-unix/X$display" ]] || break
    done
    Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    local xvfb=$!
    for _ in $(seq 100); do
        [[ -e "/tmp/.X11-unix/X$display" ]] && break
        sleep 0.1
    done
    export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
    openbox >/dev/null 2>&1 &
    local wm=$!
    xcompmgr >/dev/null 2>&1 &
    local compositor=$!
    local player=""
    if [[ "$mode" == playing ]]; then
        # A file of known length: a generated stream's length grows as it plays, which the
        # player announces every second.
        python3 -c 'import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1); out.setsampwidth(2); out.setframerate(8000)
    out.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(i * 2 * math.pi * 440 / 8000))) for i in range(8000 * 180)))' "$work/Tone.wav"
        mpv --no-config --script=/usr/lib/mpv-mpris/mpris.so --no-video --ao=null --loop=inf \
            "$work/Tone.wav" >"$work/mpv.log" 2>&1 &
        player=$!
        sleep 2
        kill -0 "$player" 2>/dev/null || { echo "mpv did not start: $(cat "$work/mpv.log")" >&2; exit 2; }
    fi
    measure corvane "$corvane"
    if [[ "$mode" == playing ]]; then
        measure bare-wave-window "$bare" --wave
    else
        measure bare-window "$bare"
    fi
    [[ -n "$player" ]] && kill "$player" 2>/dev/null
    kill "$compositor" "$wm" "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
}

export -f session measure cpu_seconds
export counter corvane bare mode seconds warmup home_kind populated_settings
exec dbus-run-session -- bash -c session
