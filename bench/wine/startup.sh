#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed Windows program's start-up under Wine beside a bare static Qt window's: the MSI
# installed into a Wine prefix of its own, then the two exes started in turn (alternating, so
# that both meet the same state of the machine), each timed from its start to its window shown
# (visible on the private X server, as xdotool finds it), then ended. Prints each launch and the
# median and minimum of each program and their ratio. A figure, never a pass or fail.
# usage: bench/wine/startup.sh [BUILD_FOLDER] [LAUNCHES]   (default build-windows, as made by
#        ./dev.sh windows, and 10 launches of each)
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/e2e/xsession.sh
source tests/e2e/xsession.sh
# shellcheck source=tests/e2e/quizwindows.sh
source tests/e2e/quizwindows.sh
# shellcheck source=tests/windows-program/wineprefix.sh
source tests/windows-program/wineprefix.sh

build=$(realpath -m "${1:-build-windows}")
launches=${2:-10}
version=$(sed -n 's/^set(chemtest_release \([0-9.]*\))/\1/p' CMakeLists.txt)
msi=$build/chemtest-$version.msi
toolchain=$PWD/packaging/windows/toolchain.cmake
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# shellcheck source=packaging/windows/qt.sh
source packaging/windows/qt.sh

need_tools "wine wine64 xvfb openbox xdotool x11-utils" wine wineboot wineserver \
    "${xsession_tools[@]}"
[ -f "$msi" ] && qt_cached || {
    echo "no $msi or no Qt for Windows in the cache: run ./dev.sh windows first" >&2
    exit 1
}

cmake -S bench/wine -B "$build/bench-bare" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/bench-bare" --parallel "$jobs" >/dev/null

work=$(mktemp -d "$build/wine-startup.XXXXXX")
pid=
cleanup()
{
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    wineprefix_stop
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

xsession_start 1280 1024
unset QT_QPA_PLATFORM
wineprefix_start "$work"
# Wine 8 reports Windows 7 unless told otherwise, which the MSI refuses.
wine winecfg /v win10 >/dev/null 2>&1
wineserver -w
wine msiexec /i "$(winepath -w "$msi")" /qn || {
    echo "the MSI did not install" >&2
    exit 1
}
wineserver -w
quiz=$WINEPREFIX/drive_c/Program\ Files/chemtest/chemtest.exe
cp "$build/bench-bare/bench_bare.exe" "$work/bench_bare.exe"
# Wine's own services are up before the first launch is timed.
wineserver -p

# Milliseconds from the start of exe $1 to a visible window titled $2; the program is then
# ended and waited for.
launch_ms()
{
    local started now
    started=$(date +%s%N)
    (cd "$(dirname "$1")" && exec wine "$(basename "$1")") >/dev/null 2>&1 &
    pid=$!
    # A look-up every 5 ms or so: finer than the differences measured, light on the machine.
    until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
        sleep 0.005
        now=$(date +%s%N)
        [ $(((now - started) / 1000000000)) -lt 60 ] || {
            echo "$(basename "$1"): no window \"$2\" within 60 s" >&2
            exit 1
        }
    done
    now=$(date +%s%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    echo $(((now - started) / 1000000))
}

median()
{
    sort -n | awk '{ v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

quiz_ms=() bare_ms=()
for ((i = 1; i <= launches; i++)); do
    quiz_ms+=("$(launch_ms "$quiz" "$title_window")")
    bare_ms+=("$(launch_ms "$work/bench_bare.exe" bench_bare)")
    echo "launch $i: quiz ${quiz_ms[-1]} ms, bare ${bare_ms[-1]} ms"
done
quiz_median=$(printf '%s\n' "${quiz_ms[@]}" | median)
bare_median=$(printf '%s\n' "${bare_ms[@]}" | median)
printf '%-26s %10s %10s\n' "window shown under Wine" "median ms" "min ms"
printf '%-26s %10s %10s\n' "chemtest.exe (installed)" "$quiz_median" \
    "$(printf '%s\n' "${quiz_ms[@]}" | sort -n | head -1)"
printf '%-26s %10s %10s\n' "bench_bare.exe" "$bare_median" \
    "$(printf '%s\n' "${bare_ms[@]}" | sort -n | head -1)"
awk -v q="$quiz_median" -v b="$bare_median" 'BEGIN { printf "quiz / bare: %.2f\n", q / b }'
