#!/usr/bin/env bash
# What Corvane costs beside a bare Qt Quick window, measured in one run on a private X server
# with a compositing manager and Mesa's software OpenGL:
#   - start: from exec to the first drawing in the notch panel (the bare window's first drawing),
#     on a first launch (a new home) and on a later launch (the same home again), taken in a
#     start stretch of its own before the others: its runs launch Corvane in each home and the
#     bare window in turn, the bare window first in every other run, so a machine whose load
#     drifts weighs on both alike;
#   - idle: processor time and wake-ups of the GUI thread over a stretch with nothing playing
#     and the pointer away, and over a second stretch of the same length right after it (Qt's
#     font and image caches age out what the closed Dashboard used over the first half minute or
#     so, a few wake-ups that end by themselves; a feed that could not be fetched, as on a
#     machine without the internet, is tried again a minute after the start);
#   - hover: processor time while the pointer rests on the notch, which expands the panel and
#     runs the hover beam (Corvane only);
#   - resident memory and threads after the idle stretch;
#   - playing: processor time and wake-ups over the same stretch while a player plays and the
#     panel is collapsed, so the compact wave moves, beside a bare window drawing a wave of the
#     compact wave's size at its rate (mpv with its MPRIS script; left out without them).
# Corvane's launch brings the Dashboard forward; it is closed, as a user would, before the idle
# stretch, so the figures are those of the notch alone.
# Corvane is measured in three homes: an empty one (a new user's), a populated one with the 34
# modules of a real user's deck turned on (Tests/Benchmarks/Homes/populated), and the populated
# one with the ambient glow on (Tests/Benchmarks/Homes/glowing), each against the same bare
# window of the same run.
# Each figure is given per run, as a median, and as the median of the run-by-run ratios to the
# bare window, so a machine that drifts in speed still compares like with like. The start
# figures also give their spread: the least and greatest value and the quartiles.
#
# Usage: scripts/bench-cost.sh [--no-build]
# Settings (environment): BENCH_START_RUNS (10; 0 leaves the start stretch out), BENCH_RUNS (3;
# 0 leaves the idle, hover and playing stretches out), BENCH_IDLE_SECONDS (30), BENCH_HOVER_SECONDS (30),
# BENCH_SETTLE_SECONDS (6, after the start, before the idle stretch), CORVANE_BUILD_DIR (build),
# BENCH_CORVANE (another corvane executable to measure, e.g. a copy of an earlier build),
# BENCH_HOMES ("empty populated glowing", or some of them), BENCH_PLAYING (1; 0 leaves the playing
# stretch out).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${CORVANE_BUILD_DIR:-build}"
runs="${BENCH_RUNS:-3}"
start_runs="${BENCH_START_RUNS:-10}"
idle_seconds="${BENCH_IDLE_SECONDS:-30}"
hover_seconds="${BENCH_HOVER_SECONDS:-30}"
settle_seconds="${BENCH_SETTLE_SECONDS:-6}"
homes="${BENCH_HOMES:-empty populated glowing}"
playing="${BENCH_PLAYING:-1}"
homes_dir="$PWD/Tests/Benchmarks/Homes"

# A session bus of its own, so nothing of the desktop the script is started from answers.
if [[ -z "${BENCH_COST_INNER:-}" ]]; then
    if [[ "${1:-}" != "--no-build" ]]; then
        cmake -S . -B "$build_dir" -G Ninja -DBUILD_TESTING=ON >/dev/null
        cmake --build "$build_dir" --parallel 3 --target corvane corvane-bare-quick-window corvane-launch-watch
    fi
    BENCH_COST_INNER=1 exec dbus-run-session -- "$0" "$@"
fi

corvane="${BENCH_CORVANE:-$build_dir/Sources/Corvane/App/corvane}"
bare="$build_dir/Tests/Benchmarks/WakeCounter/corvane-bare-quick-window"
watch="$build_dir/Tests/Benchmarks/corvane-launch-watch"
for program in "$corvane" "$bare" "$watch"; do
    [[ -x "$program" ]] || { echo "bench-cost: $program is not built" >&2; exit 2; }
done

work="$(mktemp -d)"
# Every process started here, one pid a line, ended on the way out.
touch "$work/pids"
cleanup() {
    while read -r child; do
        kill "$child" 2>/dev/null || true
    done <"$work/pids"
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

display=90
while [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp +extension GLX +extension Composite >/dev/null 2>&1 &
echo $! >>"$work/pids"
for _ in $(seq 100); do
    [[ -e "/tmp/.X11-unix/X$display" ]] && break
    sleep 0.1
done
export DISPLAY=":$display"
# A window manager, so the Dashboard can be closed as a user closes it.
openbox >/dev/null 2>&1 &
echo $! >>"$work/pids"
xcompmgr >/dev/null 2>&1 &
echo $! >>"$work/pids"
export LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
ticks="$(getconf CLK_TCK)"

# Processor ticks of the whole process, all threads, living and ended.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Context switches of the GUI (first) thread: each wake-up ends in one.
wakeups() { awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$1/task/$1/status"; }
status_field() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }

stop() {
    kill -TERM "$1" 2>/dev/null || return 0
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
}

# launch NAME HOME [--dock] PROGRAM [ARGUMENT...]: starts the program in HOME, prints
# "<pid> <ms to first drawing>".
launch() {
    local name="$1" home="$2" kind="$3" program="$4" line
    shift 4
    mkdir -p "$home"
    xdotool mousemove 960 800
    line="$(HOME="$home" "$watch" $kind --timeout 60 -- "$program" "$@" 2>>"$work/$name.log" | tail -n 1)"
    local pid="${line#pid=}"
    pid="${pid%% *}"
    local ms="${line##*frame_ms=}"
    echo "$pid" >>"$work/pids"
    echo "$pid $ms"
}

# steady PID NAME HOVER: idle and (when HOVER is 1) hover figures of a running program.
steady() {
    local pid="$1" name="$2" hover="$3"
    # Every launch brings the Dashboard forward; a user then closes it and leaves the notch.
    if [[ "$hover" == 1 ]]; then
        for _ in $(seq 50); do
            wmctrl -F -c Corvane 2>/dev/null && break
            sleep 0.1
        done
    fi
    sleep "$settle_seconds"
    local cpu0 wake0 cpu1 wake1
    cpu0="$(cpu_ticks "$pid")"; wake0="$(wakeups "$pid")"
    sleep "$idle_seconds"
    cpu1="$(cpu_ticks "$pid")"; wake1="$(wakeups "$pid")"
    echo "$name idle_cpu_ms $(( (cpu1 - cpu0) * 1000 / ticks ))" >>"$work/figures"
    echo "$name idle_wakeups $(( wake1 - wake0 ))" >>"$work/figures"
    sleep "$idle_seconds"
    cpu0="$(cpu_ticks "$pid")"; wake0="$(wakeups "$pid")"
    echo "$name idle_later_cpu_ms $(( (cpu0 - cpu1) * 1000 / ticks ))" >>"$work/figures"
    echo "$name idle_later_wakeups $(( wake0 - wake1 ))" >>"$work/figures"
    echo "$name rss_mb $(( $(status_field "$pid" VmRSS) / 1024 ))" >>"$work/figures"
    echo "$name threads $(status_field "$pid" Threads)" >>"$work/figures"
    if [[ "$hover" == 1 ]]; then
        xdotool mousemove 960 4
        sleep 2
        eval "$(xdotool getmouselocation --shell)"
        local size
        size="$(xwininfo -id "$WINDOW" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')"
        echo "  $name: the window under the pointer is $size" >&2
        cpu0="$(cpu_ticks "$pid")"
        sleep "$hover_seconds"
        cpu1="$(cpu_ticks "$pid")"
        echo "$name hover_cpu_ms $(( (cpu1 - cpu0) * 1000 / ticks ))" >>"$work/figures"
        # A tenth of a percent: whole percents hide the changes that matter at these figures.
        echo "$name hover_core_percent $(awk -v t=$(( cpu1 - cpu0 )) -v hz="$ticks" -v s="$hover_seconds" 'BEGIN { printf "%.1f", t * 100 / hz / s }')" >>"$work/figures"
        xdotool mousemove 960 800
    fi
}

touch "$work/figures"
# A tone of known length for the playing stretch: a generated stream's length grows as it
# plays, which the player would announce every second.
tone=""
if [[ "$playing" == 1 ]]; then
    if command -v mpv >/dev/null && [[ -f /usr/lib/mpv-mpris/mpris.so ]]; then
        tone="$work/Tone.wav"
        python3 -c 'import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1); out.setsampwidth(2); out.setframerate(8000)
    out.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(i * 2 * math.pi * 440 / 8000))) for i in range(8000 * 180)))' "$tone"
    else
        echo "bench-cost: no mpv with its MPRIS script, so no playing stretch" >&2
    fi
fi
# new_home WHO HOME: a new home for WHO; one without a settings file of its own is a new user's.
new_home() {
    mkdir -p "$2"
    if [[ -f "$homes_dir/${1#corvane-}/settings.json" ]]; then
        mkdir -p "$2/.config/com.corvane.native"
        cp "$homes_dir/${1#corvane-}/settings.json" "$2/.config/com.corvane.native/settings.json"
    fi
}
program_of() { if [[ "$1" == bare ]]; then echo "$bare"; else echo "$corvane"; fi; }
kind_of() { if [[ "$1" == bare ]]; then echo ""; else echo "--dock"; fi; }

corvanes="$(for home in $homes; do echo "corvane-$home"; done)"
for run in $(seq "$start_runs"); do
    echo "start run $run of $start_runs" >&2
    if (( run % 2 )); then order="$corvanes bare"; else order="bare $corvanes"; fi
    for who in $order; do
        program="$(program_of "$who")" kind="$(kind_of "$who")"
        home="$work/start-home-$who-$run"
        new_home "$who" "$home"
        read -r pid ms < <(launch "$who" "$home" "$kind" "$program")
        echo "$who first_start_ms $ms" >>"$work/figures"
        # The first launch's background work (caches written, registries built) ends before it quits.
        sleep "$settle_seconds"
        stop "$pid"
        read -r pid ms < <(launch "$who" "$home" "$kind" "$program")
        echo "$who later_start_ms $ms" >>"$work/figures"
        stop "$pid"
    done
done

for run in $(seq "$runs"); do
    echo "run $run of $runs" >&2
    for who in $corvanes bare; do
        program="$(program_of "$who")" kind="$(kind_of "$who")"
        home="$work/home-$who-$run"
        new_home "$who" "$home"
        read -r pid ms < <(launch "$who" "$home" "$kind" "$program")
        # The first launch's background work (caches written, registries built) ends before it quits.
        sleep "$settle_seconds"
        stop "$pid"
        read -r pid ms < <(launch "$who" "$home" "$kind" "$program")
        steady "$pid" "$who" "$([[ "$who" == bare ]] && echo 0 || echo 1)"
        stop "$pid"
    done
    if [[ -n "$tone" ]]; then
        mpv --no-config --script=/usr/lib/mpv-mpris/mpris.so --no-video --ao=null --loop=inf \
            "$tone" >"$work/mpv.log" 2>&1 &
        player=$!
        echo "$player" >>"$work/pids"
        for who in $corvanes bare; do
            # The homes of the launches above: past their first launch, as a user's.
            if [[ "$who" == bare ]]; then program="$bare" kind="" extra="--wave"; else program="$corvane" kind="--dock" extra=""; fi
            read -r pid ms < <(launch "$who" "$work/home-$who-$run" "$kind" "$program" $extra)
            if [[ "$who" != bare ]]; then
                for _ in $(seq 50); do
                    wmctrl -F -c Corvane 2>/dev/null && break
                    sleep 0.1
                done
            fi
            sleep "$settle_seconds"
            cpu0="$(cpu_ticks "$pid")"; wake0="$(wakeups "$pid")"
            sleep "$idle_seconds"
            cpu1="$(cpu_ticks "$pid")"; wake1="$(wakeups "$pid")"
            echo "$who playing_cpu_ms $(( (cpu1 - cpu0) * 1000 / ticks ))" >>"$work/figures"
            echo "$who playing_wakeups $(( wake1 - wake0 ))" >>"$work/figures"
            stop "$pid"
        done
        stop "$player"
    fi
done

for home in $homes; do
    echo
    echo "Corvane ($home home) beside a bare Qt Quick window: $start_runs start runs; $runs runs of idle ${idle_seconds} s and ${idle_seconds} s more, hover ${hover_seconds} s;"
    echo "per-run values, median, and the median of the run-by-run ratios Corvane / bare window"
    echo "(playing: beside the bare window drawing the compact wave's bars at its rate);"
    echo "the start figures' spread: median [least-greatest, quartiles q1-q3]"
    awk -v corvane="corvane-$home" '
        { values[$1 " " $2] = values[$1 " " $2] " " $3; keys[$2] = 1 }
        # Sorts LIST into a[1..n]; returns n.
        function sorted(list, a,    n, i, j, t) {
            n = split(list, a, " ")
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
            return n
        }
        # The value a fraction F of the way through the sorted a[1..n], between neighbours.
        function quantile(a, n, f,    p, i) {
            p = 1 + (n - 1) * f
            i = int(p)
            return (i >= n) ? a[n] + 0 : a[i] + (a[i + 1] - a[i]) * (p - i)
        }
        function median(list,    a, n) {
            n = sorted(list, a)
            if (n == 0) return "-"
            return quantile(a, n, 0.5)
        }
        function spread(list,    a, n) {
            n = sorted(list, a)
            if (n == 0) return "-"
            return sprintf("%.4g [%.4g-%.4g, %.4g-%.4g]", quantile(a, n, 0.5), a[1], a[n], quantile(a, n, 0.25), quantile(a, n, 0.75))
        }
        END {
            split("first_start_ms later_start_ms idle_cpu_ms idle_wakeups idle_later_cpu_ms idle_later_wakeups rss_mb threads hover_cpu_ms hover_core_percent playing_cpu_ms playing_wakeups", order, " ")
            printf "%-20s %-28s %-22s %s\n", "figure", "corvane (median)", "bare (median)", "ratio (median)"
            for (k = 1; k in order; k++) {
                key = order[k]
                if (!(key in keys)) continue
                c = values[corvane " " key]; b = values["bare " key]
                nc = split(c, cv, " "); nb = split(b, bv, " ")
                ratios = ""
                for (i = 1; i <= nc && i <= nb; i++) if (bv[i] + 0 > 0) ratios = ratios " " sprintf("%.2f", cv[i] / bv[i])
                if (key ~ /_start_ms$/) {
                    printf "%-20s corvane %s, bare %s, ratio %s\n", key, spread(c), spread(b), (ratios == "" ? "-" : spread(ratios))
                    printf "%-20s   per run: corvane%s; bare%s; ratio%s\n", "", c, b, ratios
                    continue
                }
                printf "%-20s %-28s %-22s %s\n", key, c " (" median(c) ")", (nb ? b " (" median(b) ")" : "-"), (ratios == "" ? "-" : ratios " (" median(ratios) ")")
            }
        }' "$work/figures"
done
