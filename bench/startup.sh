#!/usr/bin/env bash
# How fast the quiz starts and how much memory it takes, next to a bare Qt window.
# usage: bench/startup.sh BUILD_DIR [RUNS]   (RUNS launches of each program, 10 unless given)
# Each launch runs on a private X server under openbox; it is timed from exec until openbox
# takes the program's first window in (the moment the window is asked to map), and its peak
# resident memory (VmHWM) is read once that window is on screen. Prints the median and the
# minimum of the start-up times and the median peak memory of both programs, and their difference.
set -euo pipefail

build=${1:?usage: startup.sh BUILD_DIR [RUNS]}
runs=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
source "$here/../tests/e2e/xsession.sh"

programs=("$build/app/chemtest" "$build/bench/bench_bare")
titles=('Тест по химии КСОШ №3' 'bench_bare')
for program in "${programs[@]}"; do
    [ -x "$program" ] || {
        echo "no $program: build the targets chemtest and bench_bare in $build first" >&2
        exit 2
    }
done
for tool in "${xsession_tools[@]}"; do
    command -v "$tool" >/dev/null || {
        echo "needs $tool (Debian packages xvfb openbox xdotool x11-utils)" >&2
        exit 2
    }
done

spy_pid=
app_pid=
results=$(mktemp -d)
cleanup()
{
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$spy_pid" ] || kill "$spy_pid" 2>/dev/null || true
    xsession_stop
    rm -rf "$results"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

xsession_start 1280 1024

# openbox lists the windows it manages in _NET_CLIENT_LIST; xprop prints each change at once,
# so the start-up time is read off an event rather than a polling interval.
coproc SPY { exec xprop -root -spy _NET_CLIENT_LIST; }
spy_pid=$SPY_PID

# Reads list changes until one shows a window (with "shown") or none (with "gone").
await_list()
{
    local line
    while read -r -t 20 line <&"${SPY[0]}"; do
        case $1 in
        shown) [[ $line == *0x* ]] && return 0 ;;
        gone) [[ $line == *0x* ]] || return 0 ;;
        esac
    done
    echo "timed out waiting for a window to be $1" >&2
    return 1
}

window_up()
{
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# One launch of program $1 whose first window is titled $2; prints "microseconds kibibytes".
launch()
{
    local t0 t1 hwm
    t0=${EPOCHREALTIME/[.,]/}
    "$1" >/dev/null 2>&1 &
    app_pid=$!
    await_list shown
    t1=${EPOCHREALTIME/[.,]/}
    poll 10 window_up "$2" || {
        echo "the window listed for $1 is not \"$2\"" >&2
        return 1
    }
    # Let the first paint happen, so that the peak includes it.
    sleep 0.3
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    await_list gone
    echo "$((t1 - t0)) $hwm"
}

# Drop the value xprop prints on start.
while read -r -t 0.5 _ <&"${SPY[0]}"; do :; done

# One launch each unrecorded, so that cold file caches do not count; then the programs in turn.
for i in 0 1; do
    launch "${programs[i]}" "${titles[i]}" >/dev/null
done
for ((run = 1; run <= runs; run++)); do
    for i in 0 1; do
        launch "${programs[i]}" "${titles[i]}" >>"$results/$i"
    done
done

# Prints the median and the minimum of column $2 of file $1, divided by $3.
stats()
{
    awk -v c="$2" -v d="$3" '{ print $c / d }' "$1" | sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f\n", m, v[1] }'
}

read -r quiz_med quiz_min < <(stats "$results/0" 1 1000)
read -r bare_med bare_min < <(stats "$results/1" 1 1000)
read -r quiz_mem _ < <(stats "$results/0" 2 1024)
read -r bare_mem _ < <(stats "$results/1" 2 1024)
printf '%d launches each, on Xvfb 1280x1024 under openbox\n\n' "$runs"
printf '%-12s %18s %18s %18s\n' "" "start-up median ms" "start-up min ms" "peak RSS MiB"
printf '%-12s %18s %18s %18s\n' chemtest "$quiz_med" "$quiz_min" "$quiz_mem"
printf '%-12s %18s %18s %18s\n' bench_bare "$bare_med" "$bare_min" "$bare_mem"
awk -v a="$quiz_med $quiz_min $quiz_mem" -v b="$bare_med $bare_min $bare_mem" 'BEGIN {
    split(a, x); split(b, y)
    printf "%-12s %18.1f %18.1f %18.1f\n", "difference", x[1] - y[1], x[2] - y[2], x[3] - y[3] }'
