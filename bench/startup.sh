#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How fast the quiz starts and how much memory it takes, next to the same three windows written
# by hand in plain Qt and next to a bare Qt window; then how long the result takes after Esc.
# usage: bench/startup.sh BUILD_DIR [RUNS]   (RUNS counted launches of each program, 10 unless given)
# Every launch runs on one private X server under openbox. bench_firstframe starts the program
# and reads the title window's pixels back until they are the picture the window settles on; the
# start-up time is from the start to the first read-back of that picture, and the peak resident
# memory (VmHWM) is read once the window has settled. One launch of each program runs first and
# is not counted; then the three take turns. Prints medians, minima and ratios; then the
# instructions each program runs to its title window shown (callgrind on the offscreen platform,
# which the clock's ±10 % cannot blur), the wait from Esc to the result, and how loading grows
# with the number of controls. Checks nothing, but stops with a message naming the program when
# one of them fails.
set -euo pipefail

build=${1:?usage: startup.sh BUILD_DIR [RUNS]}
runs=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
source "$here/../tests/e2e/xsession.sh"

names=(chemtest bench_handcoded bench_bare)
programs=("$build/app/chemtest" "$build/bench/bench_handcoded" "$build/bench/bench_bare")
titles=('Тест по химии КСОШ №3' 'Тест по химии КСОШ №3' 'bench_bare')
watch=$build/bench/bench_firstframe
for program in "${programs[@]}" "$watch" "$build/bench/bench_result" "$build/bench/bench_scaling"; do
    [ -x "$program" ] || {
        echo "no $program: build $build first (cmake --build $build)" >&2
        exit 2
    }
done
need_tools "xvfb openbox xdotool x11-utils" "${xsession_tools[@]}"
# The instruction counts come from valgrind's callgrind.
if ! command -v valgrind >/dev/null; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends valgrind
fi

fail()
{
    echo "startup.sh: $*" >&2
    exit 1
}

results=$(mktemp -d)
cleanup()
{
    xsession_stop
    rm -rf "$results"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

xsession_start 1280 1024

# Launch $1 (0 to 2) once; prints "microseconds kibibytes". $2 saves the settled picture.
launch()
{
    local save=() status=0
    [ -z "${2:-}" ] || save=(--save "$2")
    "$watch" "${titles[$1]}" "${save[@]}" -- "${programs[$1]}" || status=$?
    [ "$status" -eq 0 ] || fail "${names[$1]} did not show its title window (bench_firstframe ended with $status)"
}

# The instructions program $1 (0 to 2) runs until its title window is shown, in millions: it
# runs under callgrind on the offscreen platform and is stopped once it has used no processor
# time for a second, idle in its event loop.
instructions()
{
    local log=$results/callgrind-$1.log pid used last=-1 still=0 status=0
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$results/callgrind-$1.out" \
        "${programs[$1]}" >/dev/null 2>"$log" &
    pid=$!
    for ((tick = 0; tick < 1200; tick++)); do
        sleep 0.1
        [ -r "/proc/$pid/stat" ] || break
        used=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
        if [ "$used" = "$last" ]; then
            still=$((still + 1))
            [ "$still" -lt 10 ] || break
        else
            still=0
            last=$used
        fi
    done
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" || status=$?
    # Ended by the signal, as meant; any other end is the program's failure.
    [ "$status" -eq 143 ] || fail "${names[$1]} ended with $status under callgrind: $(tail -n 5 "$log")"
    awk '/Collected :/ { printf "%.1f\n", $NF / 1e6 }' "$log"
}

for i in 0 1 2; do
    launch "$i" "$results/picture-$i.ppm" >/dev/null
done
for ((run = 1; run <= runs; run++)); do
    for i in 0 1 2; do
        launch "$i" >>"$results/$i"
    done
done

# Prints the median and the minimum of column $2 of file $1, divided by $3.
stats()
{
    awk -v c="$2" -v d="$3" '{ print $c / d }' "$1" | sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f\n", m, v[1] }'
}

declare -a med low mem
for i in 0 1 2; do
    read -r "med[$i]" "low[$i]" < <(stats "$results/$i" 1 1000)
    read -r "mem[$i]" _ < <(stats "$results/$i" 2 1024)
done

printf '%d launches each after one not counted, on Xvfb 1280x1024 under openbox\n\n' "$runs"
printf '%-16s %14s %14s %14s\n' "" "drawn median ms" "drawn min ms" "peak RSS MiB"
for i in 0 1 2; do
    printf '%-16s %14s %14s %14s\n' "${names[i]}" "${med[i]}" "${low[i]}" "${mem[i]}"
done
awk -v q="${med[0]} ${low[0]} ${mem[0]}" -v h="${med[1]} ${low[1]} ${mem[1]}" \
    -v b="${med[2]} ${low[2]} ${mem[2]}" 'BEGIN {
    split(q, x); split(h, y); split(b, z)
    printf "%-16s %14.3f %14.3f %14.3f\n", "quiz/hand-coded", x[1] / y[1], x[2] / y[2], x[3] / y[3]
    printf "%-16s %14.3f %14.3f %14.3f\n", "quiz/bare", x[1] / z[1], x[2] / z[2], x[3] / z[3] }'

if command -v compare >/dev/null; then
    differing=$(compare -metric AE "$results/picture-0.ppm" "$results/picture-1.ppm" null: 2>&1 ||
        true)
    printf '\ntitle window pixels that differ between the quiz and the hand-coded program: %s\n' \
        "$differing"
fi

declare -a counted
for i in 0 1 2; do
    counted[i]=$(instructions "$i")
done
printf '\ninstructions to the title window shown (callgrind, offscreen), millions:\n'
for i in 0 1 2; do
    printf '  %-16s %8s\n' "${names[i]}" "${counted[i]}"
done
awk -v q="${counted[0]}" -v h="${counted[1]}" -v b="${counted[2]}" 'BEGIN {
    printf "  %-16s %8.3f\n  %-16s %8.3f\n", "quiz/hand-coded", q / h, "quiz/bare", q / b }'

esc=$("$build/bench/bench_result" 21 2>"$results/result.log") ||
    fail "bench_result failed: $(tail -n 5 "$results/result.log")"
read -r first median longest <<<"$esc"
printf '\nEsc on the test window to the results window painted, in process (xcb), 21 tests:\n'
printf '  first %s ms, then median %s ms, longest %s ms\n' "$first" "$median" "$longest"

scaling=$("$build/bench/bench_scaling" 2>"$results/scaling.log") ||
    fail "bench_scaling failed: $(tail -n 5 "$results/scaling.log")"
printf '\nloading against the number of controls (offscreen, median of 5 loads):\n%s\n' "$scaling"
