#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI: the Windows program as a classroom machine gets it, under Wine on a private X server with
# openbox: the MSI installed silently, the installed exe's version record, icon and imports read
# back, the exe started from its install folder, a test taken with the mouse and one with keys
# (scores read off the results window with OCR), Esc on the results window doing nothing, the
# title window's close box ending the program with status 0, and the MSI removed silently with
# nothing left in Program Files or the Start menu. Each run has a Wine prefix of its own.
# Sources tests/e2e/xsession.sh (the X server, its window look-ups, and common.sh's poll and
# checks), tests/e2e/resultsocr.sh (the results read off a screenshot) and
# tests/e2e/quizwindows.sh (the windows' titles and buttons).
# usage: tests/windows-program/under-wine.sh [BUILD_FOLDER]   (default build-windows, as made by
#        ./dev.sh windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/e2e/xsession.sh
source tests/e2e/xsession.sh
# shellcheck source=tests/e2e/resultsocr.sh
source tests/e2e/resultsocr.sh
# shellcheck source=tests/e2e/quizwindows.sh
source tests/e2e/quizwindows.sh

build=$(realpath -m "${1:-build-windows}")
version=$(sed -n 's/^project(chemtest VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
msi=$build/chemtest-$version.msi
shortcut='Тест по химии.lnk'
# Centres of the choices of page 1, in the test window's client area: in one column below the
# group's caption, the group at 48,64 and 113 high, the page at 9,31.
page1_choice_x=$((9 + 48 + 14))
page1_choice_y=(0 1 2 3)
for i in "${!page1_choice_y[@]}"; do
    page1_choice_y[i]=$((31 + 64 + 14 + (2 * i + 1) * (113 - 18) / 8))
done
mapfile -t right < <(tr -d '\n' <tests/answerkey.h | sed -n 's/.*RightChoice = {\([0-9, ]*\)}.*/\1/p' |
    tr -d ' ' | tr ',' '\n')

packages="wine wine64 xvfb openbox xdotool x11-utils imagemagick tesseract-ocr tesseract-ocr-rus python3-pefile"
need_tools "$packages" wine wineboot wineserver "${xsession_tools[@]}" import convert tesseract
[ -f "$msi" ] || {
    echo "no $msi: run ./dev.sh windows first" >&2
    exit 1
}
[ "${#right[@]}" -eq 20 ] || {
    echo "tests/answerkey.h: no 20 right choices" >&2
    exit 1
}

export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
work=$(mktemp -d "$build/under-wine.XXXXXX")
WINEPREFIX=$work/prefix
program_files=$WINEPREFIX/drive_c/Program\ Files
start_menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu"
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu")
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
    if [ -s "$work/chemtest.log" ]; then
        echo "the program's output:" >&2
        tail -n 20 "$work/chemtest.log" >&2
    fi
    exit 1
}

# Runs COMMAND every 0.1 s until it succeeds; fails the test after 30 s (Wine starts slowly).
expect()
{
    local what=$1
    shift
    poll 30 "$@" || fail "$what"
}

shown()
{
    xsession_window "$1" >/dev/null
}

hidden()
{
    ! shown "$1"
}

# A click at $2, $3 in window $1's client area. Wine may miss a single move-and-click, so the
# pointer comes in by two moves and presses and releases apart.
click()
{
    local id
    id=$(xsession_window "$1") || fail "\"$1\" on the screen to click in"
    xdotool mousemove --window "$id" $(($2 - 1)) $(($3 - 1)) sleep 0.1 \
        mousemove --window "$id" "$2" "$3" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}

# The close box at the right end of window $1's title bar, from openbox's frame extents.
close_box()
{
    local id x y w r t
    id=$(xsession_window "$1") || fail "\"$1\" on the screen to close"
    read -r x y w < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } /^ +Width:/ { w = $2 } END { print x, y, w }')
    read -r _ r t _ < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    xdotool mousemove $((x + w + r - 12)) $((y - t + 10)) sleep 0.1 \
        mousemove $((x + w + r - 11)) $((y - t + 10)) sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}

press()
{
    xdotool key --delay 50 "$@"
}

results_read()
{
    local id
    id=$(xsession_window "$results_window") || return 1
    import -silent -window "$id" "$work/results.png" || return 1
    results_lines "$work/results.png" "$work"
    [ "${results_text[0]}" = "$1" ] && [ "${results_text[1]}" = "$2" ]
}

expect_results()
{
    expect "\"$results_window\" active" xsession_active "$results_window"
    poll 30 results_read "Ваш балл $1" "$2" ||
        fail "\"Ваш балл $1\" and \"$2\", not \"${results_text[0]}\" and \"${results_text[1]}\""
    echo "results: ${results_text[0]}, ${results_text[1]}"
}

back_at_title()
{
    expect "\"$results_window\" gone" hidden "$results_window"
    expect "\"$test_window\" gone with it" hidden "$test_window"
    expect "\"$title_window\" active again" xsession_active "$title_window"
}

# Every file and folder under the given folders, for what the MSI must leave as it found.
listing()
{
    { find "$@" -mindepth 1 2>/dev/null || true; } | sort
}

xsession_start 1280 1024
# The session asks Qt for X11; the Windows program has its own platform only.
unset QT_QPA_PLATFORM
wineboot --init >/dev/null 2>&1
wineserver -w
before=$(listing "$program_files" "${start_menus[@]}")

wine msiexec /i "$(winepath -w "$msi")" /qn || fail "a silent install with status 0"
wineserver -w
installed=$program_files/chemtest/chemtest.exe
[ -f "$installed" ] || fail "the program installed as Program Files\\chemtest\\chemtest.exe"
# Wine puts a per-machine shortcut in the user's Start menu, Windows in the common one.
listing "${start_menus[@]}" | grep -qF "/Programs/$shortcut" ||
    fail "the Start-menu shortcut \"$shortcut\""
cmp -s "$installed" "$build/chemtest.exe" || fail "the installed exe the same as the built one"
tests/windows-program/check-exe.py "$installed" "$WINEPREFIX/drive_c/windows/system32"

(cd "$(dirname "$installed")" && exec wine chemtest.exe) >"$work/chemtest.log" 2>&1 &
app_pid=$!
expect "\"$title_window\" on the screen" shown "$title_window"
expect "\"$title_window\" active" xsession_active "$title_window"
# Kept in the build folder, to be looked at.
import -silent -window "$(xsession_window "$title_window")" "$build/title-window-wine.png"
colours=$(convert "$build/title-window-wine.png" -format %k info:)
[ "$colours" -gt 200 ] || fail "the title window drawn with its picture, not $colours colours"
echo "title window drawn: $build/title-window-wine.png, $colours colours"

# With the mouse: "Начать", the choices of page 1 each in turn (the last one stays), the other
# pages by keys, and "Результат": every answer right.
click "$title_window" "${start_button[@]}"
expect "\"$test_window\" after \"Начать\"" xsession_active "$test_window"
for i in 3 2 1 0; do
    click "$test_window" "$page1_choice_x" "${page1_choice_y[i]}"
done
click "$test_window" "$page1_choice_x" "${page1_choice_y[right[0]]}"
for n in $(seq 2 20); do
    press ctrl+Tab $((right[n - 1] + 1))
done
click "$test_window" "${result_button[@]}"
expect_results 20 "Отлично"
click "$results_window" "${close_button[@]}"
back_at_title

# With keys: space on "Начать" (it has the focus), no answer, Esc, then Esc and Enter on
# "Закрыть". The second Esc does nothing, as the results window has no cancel button: had it
# closed the results, the Enter after it would go to the test window, which would stay.
press space
expect "\"$test_window\" after space on \"Начать\"" xsession_active "$test_window"
press Escape
expect_results 0 "Повторите тему"
press Escape Return
back_at_title

close_box "$title_window"
poll 10 eval '! kill -0 "$app_pid" 2>/dev/null' || fail "the program ended by the title window's close box"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status 0 after the close box, not $status"

wine msiexec /x "$(winepath -w "$msi")" /qn || fail "a silent uninstall with status 0"
wineserver -w
after=$(listing "$program_files" "${start_menus[@]}")
[ "$after" = "$before" ] || fail "nothing left in Program Files or the Start menu, not:
$(diff <(echo "$before") <(echo "$after") | sed -n 's/^> //p')"
echo "under-wine: every step went as expected"
