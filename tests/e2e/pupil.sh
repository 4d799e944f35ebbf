#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a private X server under openbox, driven with xdotool as a pupil drives it:
# tests answered with keys and mouse, scores read off the results window, the windows' close
# boxes, and "Выход". The scores are read with OCR from a screenshot, so the program needs no
# hooks of its own.
# Sources xsession.sh (the X server, its window look-ups, and common.sh's poll and checks)
# resultsocr.sh (the results read off a screenshot) and quizwindows.sh (the windows' titles and
# buttons).
# usage: pupil.sh PATH/TO/chemtest
set -euo pipefail

chemtest=${1:?usage: pupil.sh PATH/TO/chemtest}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
source "$here/xsession.sh"
# shellcheck source=tests/e2e/resultsocr.sh
source "$here/resultsocr.sh"
# shellcheck source=tests/e2e/quizwindows.sh
source "$here/quizwindows.sh"

# ./dev.sh test installs these; without them the test fails rather than passing unseen.
packages="xvfb openbox xdotool x11-utils imagemagick tesseract-ocr tesseract-ocr-rus python3-xlib"
need_tools "$packages" "${xsession_tools[@]}" import convert tesseract
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || {
    echo "no Python Xlib (needs the Debian packages $packages)"
    exit 1
}
grep -qx rus <<<"$(tesseract --list-langs 2>/dev/null)" || {
    echo "tesseract has no Russian (needs the Debian packages $packages)"
    exit 1
}

screen_w=1280
screen_h=1024
# The test window centred: openbox's frame of a dialog is 1 pixel at the sides and the bottom and
# 20 on top, so the 710x300 client makes 712x321, centred at 284,351 on this screen.
centred_test_window=(284 351 712 321)

work=$(mktemp -d)
log="$work/chemtest.log"
app_pid=
detail=

cleanup()
{
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$app_pid" ] || wait "$app_pid" 2>/dev/null || true
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail()
{
    {
        echo "FAIL: expected $1"
        [ -z "$detail" ] || echo "$detail"
        echo "named windows:"
        xwininfo -root -tree 2>&1 | grep -E '^ +0x[0-9a-f]+ "' | grep -v '"Qt ' | head -20
        if [ -s "$log" ]; then
            echo "the program's output:"
            tail -20 "$log"
        fi
    } >&2
    exit 1
}

running()
{
    kill -0 "$app_pid" 2>/dev/null
}

# Runs COMMAND every 0.1 s until it succeeds; fails the test after 30 s (a loaded machine is
# slow) or when the program ends.
expect()
{
    local what=$1 deadline=$((SECONDS + 30))
    shift
    detail=
    until "$@"; do
        running || fail "$what, but the program has ended"
        [ "$SECONDS" -lt "$deadline" ] || fail "$what"
        sleep 0.1
    done
}

# The visible windows titled exactly $1.
visible()
{
    xdotool search --onlyvisible --name "^${1//./\\.}\$" 2>/dev/null
}

shown()
{
    xsession_window "$1" >/dev/null
}

hidden()
{
    ! visible "$1" >/dev/null
}

# The program's one window on the screen is the one titled $1: whatever else it shows, of any
# title, counts against it.
only_shown()
{
    local ids id names=()
    ids=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null) || return 1
    for id in $ids; do
        names+=("\"$(xdotool getwindowname "$id")\"")
    done
    detail="the program's windows on the screen: ${names[*]}"
    [ "${#names[@]}" -eq 1 ] && [ "${names[0]}" = "\"$1\"" ]
}

# Returns once openbox and the program have acted on everything before, so that what should not
# have happened by then has had its moment (see caughtup.py); window $1 names the program.
caught_up()
{
    local id
    id=$(xsession_window "$1") || fail "\"$1\" on the screen to ask the program through"
    "$here/caughtup.py" "$id" >&2 || {
        running || fail "the program still running after $2"
        fail "openbox and the program answering after $2"
    }
}

# Succeeds when every argument is a decimal integer. Arithmetic on anything else makes bash
# drop the whole command it is part of, check and "|| fail" with it, and go on as if it passed.
integers()
{
    local n
    for n in "$@"; do
        [[ $n =~ ^-?[0-9]+$ ]] || return 1
    done
}

# Sets fx, fy, fw, fh to the outer frame of window $1 on the screen: its client area widened by
# openbox's frame extents.
frame()
{
    local id x y w h l r t b
    id=$(xsession_window "$1") || return 1
    read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } /^ +Width:/ { w = $2 } /^ +Height:/ { h = $2 }
        END { print x, y, w, h }')
    read -r l r t b < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    integers "$x" "$y" "$w" "$h" "$l" "$r" "$t" "$b" || return 1
    fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
}

near()
{
    [ "$1" -ge $(($2 - 3)) ] && [ "$1" -le $(($2 + 3)) ]
}

# Window $1 has its frame's top-left corner within a few pixels of $2, $3, and its outer size
# within a few pixels of $4 x $5 when they are given.
placed()
{
    frame "$1" || return 1
    detail="the frame of \"$1\" is ${fw}x$fh at $fx,$fy"
    near "$fx" "$2" && near "$fy" "$3" || return 1
    [ $# -lt 5 ] || { near "$fw" "$4" && near "$fh" "$5"; }
}

client_size()
{
    local id
    id=$(xsession_window "$1") || return 1
    xwininfo -id "$id" | awk -v w="$2" -v h="$3" '/^ +Width:/ { ok += $2 == w }
        /^ +Height:/ { ok += $2 == h } END { exit ok != 2 }'
}

# Window $1 is the topmost of the windows openbox manages.
on_top()
{
    local id top
    id=$(xsession_window "$1") || return 1
    top=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*[ ,]\(0x[0-9a-f]*\)$/\1/p')
    detail="the topmost window is ${top:-none}, \"$1\" is $(printf '0x%x' "$id")"
    [ -n "$top" ] && [ $((top)) -eq "$id" ]
}

# Window $1 asks for a dialog's frame with neither a minimise nor a maximise box: its window
# type, and the functions and decorations of its Motif hints. That is all a program can say:
# openbox offers minimising whatever the hints (the program brings a minimised modal window
# back itself), and maximising to any window that can be resized.
asks_no_min_max()
{
    local id types hints flags functions decorations n='(0x[0-9a-f]+|[0-9]+)' five
    id=$(xsession_window "$1") || return 1
    types=$(xprop -id "$id" _NET_WM_WINDOW_TYPE) || return 1
    detail="\"$1\" is no dialog: $types"
    [[ $types == *"= _NET_WM_WINDOW_TYPE_DIALOG"* ]] || return 1
    hints=$(xprop -id "$id" _MOTIF_WM_HINTS) || return 1
    detail="the Motif hints of \"$1\" read: $hints"
    # Five fields: flags, functions, decorations, input mode, status.
    five="= $n, $n, $n, $n, $n\$"
    [[ $hints =~ $five ]] || return 1
    flags=${BASH_REMATCH[1]} functions=${BASH_REMATCH[2]} decorations=${BASH_REMATCH[3]}
    # Functions: all 0x1, minimise 0x8, maximise 0x10; decorations: all 0x1, minimise 0x20,
    # maximise 0x40.
    [ $((flags & 3)) -eq 3 ] && [ $((functions & 0x19)) -eq 0 ] && [ $((decorations & 0x61)) -eq 0 ]
}

# Window $1 is not offered maximising by the window manager.
no_maximise_offered()
{
    local id
    id=$(xsession_window "$1") || return 1
    detail=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS) || return 1
    # A window without the property has not been taken in by the window manager yet.
    [[ $detail == *"_NET_WM_ACTION_CLOSE"* ]] && [[ $detail != *MAXIMIZE* ]]
}

# Clicks at $2, $3 inside window $1's client area.
click()
{
    local id
    id=$(xsession_window "$1") || fail "\"$1\" on the screen to click in"
    xdotool mousemove --window "$id" "$2" "$3" click 1
}

# Clicks the close box at the right end of window $1's title bar.
close_box()
{
    frame "$1" || fail "\"$1\" on the screen to close"
    xdotool mousemove $((fx + fw - 11)) $((fy + 10)) click 1
}

# Drags window $1 by its title bar, $2 and $3 pixels across and down.
drag()
{
    local x y
    frame "$1" || fail "\"$1\" on the screen to drag"
    x=$((fx + fw / 2))
    y=$((fy + 10))
    # openbox drops a move that comes too soon after the press, as no hand would make it.
    xdotool mousemove "$x" "$y" mousedown 1 sleep 0.2 mousemove $((x + $2 / 2)) $((y + $3 / 2)) \
        sleep 0.2 mousemove $((x + $2)) $((y + $3)) sleep 0.2 mouseup 1
}

press()
{
    xdotool key "$@"
}

# The two lines of the results window, read with OCR.
results_read()
{
    local id
    id=$(xsession_window "$results_window") || return 1
    import -silent -window "$id" "$work/results.png" || return 1
    results_lines "$work/results.png" "$work"
    detail="the results window reads \"${results_text[0]}\" and \"${results_text[1]}\""
    [ "${results_text[0]}" = "$1" ] && [ "${results_text[1]}" = "$2" ]
}

# Each question's point-bearing choice.
right=(0 2 1 1 2 0 1 2 0 1 1 0 1 1 1 2 2 0 1 1)
# Each page's choice group inside its page: left, top, height.
groups=("48 64 113" "48 64 105" "40 56 121" "40 56 121" "48 64 145" "40 56 113" "24 72 121"
    "40 64 121" "40 64 121" "40 72 121" "24 64 121" "40 104 105" "40 80 97" "32 72 105"
    "40 80 121" "40 72 113" "48 64 97" "40 88 121" "32 72 113" "40 72 129")
# Where a page's top-left corner sits in the test window's client area (the page control lies
# inside a 5-pixel border, the pages below the tabs).
page_x=9
page_y=31

front=1
chosen=()

# Brings page $1 to the front with Ctrl+Tab or Ctrl+Shift+Tab, whichever is fewer presses.
turn_to()
{
    local ahead=$((($1 - front + 20) % 20))
    if [ "$ahead" -le 10 ]; then
        for ((; ahead > 0; ahead--)); do press ctrl+Tab; done
    else
        for ((ahead = 20 - ahead; ahead > 0; ahead--)); do press ctrl+shift+Tab; done
    fi
    front=$1
}

# Chooses choice $3 of question $1, by digit key ($2 = key) or by a click on its button.
answer()
{
    local left top height
    turn_to "$1"
    if [ "$2" = key ]; then
        press $(($3 + 1))
    else
        read -r left top height <<<"${groups[$1 - 1]}"
        # The four buttons share the group's height below its caption, in one column; aim at
        # the middle of a button's round mark.
        click "$test_window" $((page_x + left + 14)) \
            $((page_y + top + 14 + (2 * $3 + 1) * (height - 18) / 8))
    fi
    chosen[$1]=$3
}

# Answers as the steps "page key|click choice" say, in their order, and sets last_score to
# what those choices earn.
take_test()
{
    local step page how choice n score=0
    expect "\"$test_window\" active for the pupil's answers" xsession_active "$test_window"
    front=1
    chosen=()
    for step in "$@"; do
        read -r page how choice <<<"$step"
        answer "$page" "$how" "$choice"
    done
    for n in "${!chosen[@]}"; do
        [ "${chosen[n]}" != "${right[n - 1]}" ] || score=$((score + 1))
    done
    last_score=$score
}

# The grade word for each score from 0 to 20, as the design gives them.
grades=("Повторите тему" "Повторите тему" "Повторите тему" "Повторите тему" "Повторите тему"
    "Повторите тему" "Повторите тему" "Удовлетворительно" "Удовлетворительно"
    "Удовлетворительно" "Удовлетворительно" "Удовлетворительно" "Удовлетворительно"
    "Удовлетворительно" "Удовлетворительно" "Хорошо" "Хорошо" "Хорошо" "Хорошо" "Отлично"
    "Отлично")

expect_results()
{
    local grade_word=${grades[$1]}
    expect "\"$results_window\" on the screen" shown "$results_window"
    expect "\"$results_window\" active, over \"$test_window\"" xsession_active "$results_window"
    expect "the results \"Ваш балл $1\" and \"$grade_word\"" \
        results_read "Ваш балл $1" "$grade_word"
    detail=
}

back_at_title()
{
    expect "\"$results_window\" gone" hidden "$results_window"
    expect "\"$test_window\" gone with it" hidden "$test_window"
    expect "\"$title_window\" active again" xsession_active "$title_window"
    expect "\"$title_window\" alone on the screen again" only_shown "$title_window"
}

start_program()
{
    "$chemtest" >"$log" 2>&1 &
    app_pid=$!
    expect "\"$title_window\" on the screen" shown "$title_window"
    expect "\"$title_window\" active" xsession_active "$title_window"
}

# Waits up to 30 s for the program to end and checks it ended with status 0.
expect_exit()
{
    local status=0
    poll 30 eval '! running' || fail "the program to end after $1"
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "exit status 0 after $1, not $status"
}

# Another program destroys the test window's native window, as `xdotool windowclose` does: the
# test ends without a result, as by the close box, the title window answers again, and
# "Начать" opens the test window anew.
test_window_destroyed()
{
    click "$title_window" "${start_button[@]}"
    expect "\"$test_window\" on the screen after \"Начать\"" shown "$test_window"
    xdotool windowclose "$(xsession_window "$test_window")"
    expect "\"$test_window\" gone once another program destroyed it" hidden "$test_window"
    expect "\"$title_window\" active again after the test window was destroyed" \
        xsession_active "$title_window"
    caught_up "$title_window" "its test window was destroyed"
    hidden "$results_window" || fail "no \"$results_window\" after the test window was destroyed"
    click "$title_window" "${start_button[@]}"
    expect "\"$test_window\" opened again by \"Начать\" after it was destroyed" shown "$test_window"
    take_test "1 key ${right[0]}"
    press Escape
    expect_results "$last_score"
    press Return
    back_at_title
}

xsession_start "$screen_w" "$screen_h"

start_program
caught_up "$title_window" "start-up"
only_shown "$title_window" || fail "\"$title_window\" alone on the screen at start-up"
expect "\"$title_window\" 564x410 at its design position 235,138" \
    placed "$title_window" 235 138 564 410

# First test: "Начать" by mouse; the test window opens centred on the screen.
click "$title_window" "${start_button[@]}"
expect "\"$test_window\" on the screen after \"Начать\"" shown "$test_window"
expect "\"$test_window\" centred on the ${screen_w}x$screen_h screen" \
    placed "$test_window" "${centred_test_window[@]}"
client_size "$test_window" 710 300 || fail "\"$test_window\" with a client area of 710x300"
# The title window is blocked while the test is open: its close box does nothing.
close_box "$title_window"
caught_up "$title_window" "the blocked title window's close box"
shown "$test_window" || fail "\"$test_window\" still open after the title window's close box"
asks_no_min_max "$test_window" || fail "\"$test_window\" asking for no minimise and no maximise box"
no_maximise_offered "$test_window" || fail "\"$test_window\" not offered maximising"
# Minimised, the test window takes the title window it is tied to with it (openbox minimises a
# window with the windows it is transient for); the pupil brings the title window back, as a
# task bar does, and the test window comes back on top of it. The answers below then show that
# it still answers.
title_id=$(xsession_window "$title_window")
xdotool windowminimize "$(xsession_window "$test_window")"
expect "\"$title_window\" minimised with the test window tied to it" hidden "$title_window"
xdotool windowactivate "$title_id"
expect "\"$test_window\" back on the screen after minimising it and bringing back \"$title_window\"" \
    shown "$test_window"
expect "\"$test_window\" back on top" on_top "$test_window"

# Right and wrong choices, two of them changed, page 15 left empty: 14 points.
take_test "1 key 0" "20 click 1" "2 key 3" "3 click 1" "4 click 0" "5 click 2" "6 key 3" \
    "7 click 3" "7 click 1" "8 key 2" "9 click 0" "10 key 1" "11 click 2" "12 key 0" \
    "13 click 1" "14 key 0" "14 click 1" "16 click 2" "17 click 3" "18 click 0" "19 key 1"
press Escape
expect_results "$last_score"
expect "\"$results_window\" 544x248 at its design position 181,150" \
    placed "$results_window" 181 150 544 248
asks_no_min_max "$results_window" ||
    fail "\"$results_window\" asking for no minimise and no maximise box while it is shown modally"
press Return
back_at_title

# Second test: space on the focused "Начать"; nothing is left of the first test's choices.
# The pupil drags the test window elsewhere before asking for the result.
press space
expect "\"$test_window\" on the screen after space on \"Начать\"" shown "$test_window"
expect "\"$test_window\" where the first test left it" \
    placed "$test_window" "${centred_test_window[@]}"
frame "$test_window" || fail "\"$test_window\" on the screen to drag"
drag "$test_window" -200 -150
expect "\"$test_window\" dragged to $((fx - 200)),$((fy - 150))" \
    placed "$test_window" $((fx - 200)) $((fy - 150))
moved=("$fx" "$fy")
expect "\"$test_window\" active" xsession_active "$test_window"
press Escape
expect_results 0
press Return
back_at_title

# Third test: Enter on "Начать"; every question right by keys alone; "Результат" and
# "Закрыть" clicked. The test window opens where it was dragged.
press Return
expect "\"$test_window\" on the screen after Enter on \"Начать\"" shown "$test_window"
expect "\"$test_window\" where it was dragged, at ${moved[0]},${moved[1]}" \
    placed "$test_window" "${moved[0]}" "${moved[1]}"
steps=()
for n in $(seq 1 20); do
    steps+=("$n key ${right[n - 1]}")
done
take_test "${steps[@]}"
click "$test_window" "${result_button[@]}"
expect_results 20
click "$results_window" "${close_button[@]}"
back_at_title

# Fourth test: "Результат" kept the focus, so Enter ends the test at once.
click "$title_window" "${start_button[@]}"
expect "\"$test_window\" on the screen after \"Начать\"" shown "$test_window"
expect "\"$test_window\" active" xsession_active "$test_window"
press Return
expect_results 0
press Return
back_at_title

# Fifth test: the test window's close box ends the test without a result.
click "$title_window" "${start_button[@]}"
expect "\"$test_window\" on the screen after \"Начать\"" shown "$test_window"
close_box "$test_window"
expect "\"$test_window\" gone after its close box" hidden "$test_window"
expect "\"$title_window\" active again" xsession_active "$title_window"
caught_up "$title_window" "the test window's close box"
hidden "$results_window" || fail "no \"$results_window\" after the test window's close box"

test_window_destroyed

# Return then Esc typed with no delay on the results window, as a pupil hammering the keyboard
# types them: the Return closes both windows, and the Esc, which the window system may still
# hand to the test window just hidden, must not show the results again. The next round's Enter
# comes after that Esc: had the Esc shown the results, the Enter would close them instead of
# opening the test window. A thirteenth Enter does the same for the twelfth round.
for round in $(seq 1 13); do
    press Return
    expect "\"$test_window\" active after Enter on \"Начать\" (round $round)" \
        xsession_active "$test_window"
    [ "$round" -eq 1 ] || hidden "$results_window" ||
        fail "only \"$title_window\" left after Return and Esc typed at once (round $((round - 1)))"
    press Escape
    expect "\"$results_window\" active after Esc (round $round)" xsession_active "$results_window"
    if [ "$round" -eq 13 ]; then
        press Return
    else
        xdotool key --delay 0 Return Escape
    fi
    back_at_title
done

click "$title_window" "${exit_button[@]}"
expect_exit "\"Выход\""

# Once more, ended by the title window's close box.
start_program
close_box "$title_window"
expect_exit "the title window's close box"
echo "pupil: every step went as expected"
