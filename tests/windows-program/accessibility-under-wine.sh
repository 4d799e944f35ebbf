#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI: what Windows screen readers get of the Windows program, under Wine on a private X server
# with openbox. A small UI Automation reader of the project's own (accessibility-reader.cpp,
# built here with the Windows build's mingw-w64) reads each native window of the running
# program on its own, as Wine's tree navigation hangs the program; with QT_USE_NATIVE_WINDOWS set
# in the prefix every widget is a native window. accessibility-under-wine.py then takes the
# three windows through keys and checks names, control types, both descriptions and the focus.
# Each run has a Wine prefix of its own. Sources tests/e2e/xsession.sh.
# usage: tests/windows-program/accessibility-under-wine.sh [BUILD_FOLDER]   (default
#        build-windows, as made by ./dev.sh windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/e2e/xsession.sh
source tests/e2e/xsession.sh

build=$(realpath -m "${1:-build-windows}")
packages="wine wine64 g++-mingw-w64-x86-64-posix xvfb openbox xdotool x11-utils python3"
need_tools "$packages" wine wineboot wineserver x86_64-w64-mingw32-g++-posix python3 \
    "${xsession_tools[@]}"
[ -f "$build/chemtest.exe" ] || {
    echo "no $build/chemtest.exe: run ./dev.sh windows first" >&2
    exit 1
}

export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
work=$(mktemp -d "$build/accessibility-under-wine.XXXXXX")
WINEPREFIX=$work/prefix
app_pid=
cleanup()
{
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$app_pid" ] || wait "$app_pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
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
    -o "$work/accessibility-reader.exe" tests/windows-program/accessibility-reader.cpp \
    -lole32 -loleaut32

xsession_start 1280 1024
# The session asks Qt for X11; the Windows program has its own platform only.
unset QT_QPA_PLATFORM
wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Environment' /v QT_USE_NATIVE_WINDOWS /d 1 /f >/dev/null 2>&1
wineserver -w

cp "$build/chemtest.exe" "$work"
(cd "$work" && exec wine chemtest.exe) >"$work/chemtest.log" 2>&1 &
app_pid=$!
python3 -u tests/windows-program/accessibility-under-wine.py "$work/accessibility-reader.exe" ||
    fail "what screen readers get, as above"
# The last key was space on «Выход».
poll 30 eval '! kill -0 "$app_pid" 2>/dev/null' || fail "the program ended by «Выход»"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status 0 after «Выход», not $status"
echo "accessibility-under-wine: every step went as expected"
