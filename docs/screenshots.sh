#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the README's screenshots from the real program on a private X server under openbox:
# the title window, three pages of a test being answered, and the results window. Each picture
# is the window with its frame, taken once the window has stopped changing.
# Sources tests/e2e/xsession.sh (the X server, its window look-ups, and common.sh's poll and
# checks) and tests/e2e/quizwindows.sh (the windows' titles and buttons).
# usage: docs/screenshots.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: screenshots.sh BUILD_DIR}
chemtest=$build/app/chemtest
docs=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
source "$docs/../tests/e2e/xsession.sh"
# shellcheck source=tests/e2e/quizwindows.sh
source "$docs/../tests/e2e/quizwindows.sh"

need_tools "xvfb openbox xdotool x11-utils imagemagick" "${xsession_tools[@]}" import convert
[ -x "$chemtest" ] || {
    echo "no program at $chemtest; build it first" >&2
    exit 1
}

# The choice the pupil in the pictures takes on each page (0-3, "-" for none): most of them
# right, one page left empty and two wrong, so the results show a middling score.
answers=(0 2 1 1 2 0 1 2 0 1 1 0 1 0 1 2 3 0 - 1)

work=$(mktemp -d)
app_pid=

cleanup()
{
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$app_pid" ] || wait "$app_pid" 2>/dev/null || true
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

die()
{
    echo "screenshots: $*" >&2
    if [ -s "$work/chemtest.log" ]; then
        echo "the program's output:" >&2
        tail -20 "$work/chemtest.log" >&2
    fi
    exit 1
}

ended()
{
    ! kill -0 "$app_pid" 2>/dev/null
}

is_gone()
{
    ! xsession_window "$1" >/dev/null
}

# The top-level window openbox framed window $1 in: its ancestor just below the root.
frame_of()
{
    local id=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -children -id "$id" | awk '/Parent window id:/ { print $4 }') &&
        [ -n "$parent" ] && [ "$parent" != "$root" ]; do
        id=$parent
    done
    [ -n "$parent" ] && echo "$id"
}

# Grabs window $1 into $2 as a PPM, which holds nothing but the pixels, so equal grabs are
# equal files.
grab()
{
    import -silent -window "$1" "ppm:$2"
}

# Succeeds once window $1 looks different from the last settled grab and the same in two grabs
# 0.2 s apart.
changed_and_still()
{
    grab "$1" "$work/a.ppm" || return 1
    sleep 0.2
    grab "$1" "$work/b.ppm" || return 1
    cmp -s "$work/a.ppm" "$work/b.ppm" && ! cmp -s "$work/b.ppm" "$work/settled.ppm"
}

# Waits until window $1 is active and has settled after the last input, and keeps its frame's
# picture as the last settled grab.
settle()
{
    local id frame
    poll 10 xsession_active "$1" || die "\"$1\" never became active"
    id=$(xsession_window "$1") || die "\"$1\" is not on the screen"
    frame=$(frame_of "$id") || die "\"$1\" has no frame"
    poll 10 changed_and_still "$frame" || die "\"$1\" never settled"
    mv "$work/b.ppm" "$work/settled.ppm"
}

# Saves the last settled grab as docs/$1. Smoothed text and the title picture take a thousand
# colours or more; a palette of 256, undithered, looks the same at a third of the size.
save()
{
    convert "$work/settled.ppm" -strip -dither None -colors 256 -define png:compression-level=9 \
        "PNG8:$docs/$1"
    echo "saved docs/$1"
}

# Answers the front page as the pupil in the pictures does; keys 1-4 take choices 0-3.
answer()
{
    local choice=${answers[$1 - 1]}
    [ "$choice" = - ] || xdotool key $((choice + 1))
}

click()
{
    local id
    id=$(xsession_window "$1") || die "\"$1\" is not on the screen to click in"
    xdotool mousemove --window "$id" "$2" "$3" click 1
    # Out of every picture, and off anything that shows a hover.
    xdotool mousemove 0 0
}

xsession_start 1280 1024
xdotool mousemove 0 0
: >"$work/settled.ppm"

"$chemtest" >"$work/chemtest.log" 2>&1 &
app_pid=$!
settle "$title_window"
save title-window.png

click "$title_window" "${start_button[@]}"
for page in $(seq 1 20); do
    [ "$page" -eq 1 ] || xdotool key ctrl+Tab
    case $page in
        1 | 13 | 20)
            # The page first, then its choice, so that the picture waits for both.
            settle "$test_window"
            answer "$page"
            settle "$test_window"
            save "test-page-$page.png"
            ;;
        *) answer "$page" ;;
    esac
done

xdotool key Escape
settle "$results_window"
save results.png

xdotool key Return
poll 10 is_gone "$results_window" || die "\"$results_window\" did not close after Enter"
poll 10 is_gone "$test_window" || die "\"$test_window\" did not close with the results"
poll 10 xsession_active "$title_window" || die "\"$title_window\" not active after the test"
click "$title_window" "${exit_button[@]}"
poll 10 ended || die "the program did not end after \"Выход\""
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || die "the program ended with status $status after \"Выход\""
echo "the program ended with status 0"
