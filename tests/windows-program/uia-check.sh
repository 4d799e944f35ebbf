#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI: what a Windows screen reader gets of the Windows program through UI Automation, under
# Wine on a private X server with openbox. Wine's UI Automation has no client object and its
# tree walk blocks the program read, so every widget gets a native window of its own
# (QT_USE_NATIVE_WINDOWS=1, set in the Wine prefix) and uia-read.exe, built here with mingw-w64,
# asks each native window for its control type, name, full description, help text and focus.
# uia-check.py checks each reading: the three windows, the pages, the choices, the picture, every
# description given as help text too, and the focus path as keys move it.
# Sources tests/e2e/xsession.sh (the X server, its window look-ups, and common.sh's poll and
# checks), tests/e2e/quizwindows.sh (the windows' titles) and wineprefix.sh beside it.
# usage: tests/windows-program/uia-check.sh [BUILD_FOLDER]   (default build-windows, as made by
#        ./dev.sh windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
here=$PWD/tests/windows-program
# shellcheck source=tests/e2e/xsession.sh
source tests/e2e/xsession.sh
# shellcheck source=tests/e2e/quizwindows.sh
source tests/e2e/quizwindows.sh
# shellcheck source=tests/windows-program/wineprefix.sh
source tests/windows-program/wineprefix.sh

build=$(realpath -m "${1:-build-windows}")
exe=$build/chemtest.exe
packages="wine wine64 g++-mingw-w64-x86-64-posix xvfb openbox xdotool x11-utils"
need_tools "$packages" wine wineboot wineserver x86_64-w64-mingw32-g++-posix \
    "${xsession_tools[@]}" python3
[ -f "$exe" ] || {
    echo "no $exe: run ./dev.sh windows first" >&2
    exit 1
}

work=$(mktemp -d "$build/uia-check.XXXXXX")
app_pid=
cleanup()
{
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$app_pid" ] || wait "$app_pid" 2>/dev/null || true
    wineprefix_stop
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail()
{
    echo "FAIL: expected $1" >&2
    exit 1
}

x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -municode -static \
    -o "$work/uia-read.exe" "$here/uia-read.cpp" -loleaut32 -lole32

xsession_start 1280 1024
unset QT_QPA_PLATFORM
wineprefix_start "$work"
# Wine passes no QT_* variable from here to a Windows process; the prefix's environment does.
wine reg add 'HKCU\Environment' /v QT_USE_NATIVE_WINDOWS /d 1 /f >/dev/null 2>&1
wineserver -w

(cd "$work" && exec wine "$(winepath -w "$exe")") >"$work/chemtest.log" 2>&1 &
app_pid=$!

# Reads window $1 as step $2 once it is active, and checks the reading; a reading taken while
# the focus is still on its way is taken again until the check passes or 30 s have gone.
read_window()
{
    local window=$1 step=$2 output deadline=$((SECONDS + 30))
    poll 30 xsession_active "$window" || fail "\"$window\" active for $step"
    output="$work/$step.txt"
    until wine "$work/uia-read.exe" "$window" "$(winepath -w "$output")" >/dev/null 2>&1 &&
        python3 "$here/uia-check.py" "$step" "$output" 2>"$work/why.txt"; do
        if [ "$SECONDS" -gt "$deadline" ]; then
            cat "$work/why.txt" >&2
            fail "$step as read through UI Automation"
        fi
        sleep 0.5
    done
    python3 "$here/uia-check.py" "$step" "$output" --show
}

press()
{
    xdotool key --delay 50 "$@"
}

read_window "$title_window" title
press Tab Return
read_window "$test_window" test
press Down
read_window "$test_window" first-choice
press ctrl+Tab
read_window "$test_window" page-2
press Tab
read_window "$test_window" result-button
press Escape
read_window "$results_window" results
press Return
poll 30 xsession_active "$title_window" || fail "\"$title_window\" active again"
echo "uia-check: every window read as expected"
