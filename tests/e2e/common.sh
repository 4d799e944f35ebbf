# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by xsession.sh and westonsession.sh, and so by every script that sources one of them:
#   poll SECONDS COMMAND...      runs COMMAND every 0.1 s until it succeeds; fails after SECONDS
#   need_tools PACKAGES TOOL...  exits 1, naming the Debian packages, at the first TOOL missing
#   xvfb_start DIR WxH PIDS      starts an Xvfb of that screen, its files in DIR, and adds its pid
#                                to the array named PIDS; fails, saying why, unless it answers a
#                                client; afterwards xvfb_display names it (":N")
#   xvfb_failed DIR              prints why the Xvfb of DIR no longer answers, if it does not
#   end_pids PID...              ends the PIDs (empty ones skipped), the last first
#   expect_program_ended SHOW    waits up to 10 s for app_pid to end after "Выход", then clears
#                                app_pid; exits 1, with SHOW's output, unless with status 0

poll()
{
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# A test without its tools fails rather than passing unseen.
need_tools()
{
    local packages=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "no $tool (needs the Debian packages $packages)" >&2
            exit 1
        }
    done
}

xvfb_start()
{
    local -n xvfb_start_pids=$3
    # Xvfb picks a free display itself and writes its number to fd 3 once it accepts clients,
    # so parallel runs never race for a number. Without -noreset it starts itself over each
    # time its last client leaves, as the polls below and a window manager's start make it do:
    # on a loaded machine such a reset (which runs xkbcomp again) may fail, and the server is
    # gone before the window manager connects.
    Xvfb -displayfd 3 -screen 0 "${2}x24" -dpi 96 -nolisten tcp -noreset \
        3>"$1/display" >"$1/xvfb.log" 2>&1 &
    xvfb_start_pids+=($!)
    echo "$!" >"$1/xvfb.pid"
    if ! poll 30 test -s "$1/display"; then
        echo "Xvfb did not start:" >&2
        cat "$1/xvfb.log" >&2
        return 1
    fi
    xvfb_display=":$(cat "$1/display")"
    if ! poll 30 xprop -display "$xvfb_display" -root _NET_SUPPORTED >/dev/null 2>&1; then
        echo "Xvfb on $xvfb_display does not answer:" >&2
        xvfb_failed "$1" >&2
        return 1
    fi
}

xvfb_failed()
{
    kill -0 "$(cat "$1/xvfb.pid")" 2>/dev/null || echo "Xvfb has ended"
    cat "$1/xvfb.log"
}

end_pids()
{
    local i pids=("$@")
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        [ -n "${pids[i]}" ] || continue
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
}

expect_program_ended()
{
    local status=0
    poll 10 eval "! kill -0 $app_pid 2>/dev/null" || {
        echo "FAIL: expected the program to end after \"Выход\"" >&2
        exit 1
    }
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" -eq 0 ] || {
        echo "FAIL: expected exit status 0 after \"Выход\", not $status" >&2
        "$1" >&2
        exit 1
    }
}

# Under the sanitizers, the leak check leaves aside what Qt's Wayland plugin keeps to the end of
# a Wayland client; it needs the slow unwinder to see that plugin in the allocations' stacks.
wayland_leaks_left_aside()
{
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
        LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "${BASH_SOURCE[0]}")/wayland-leaks.supp"
        export LSAN_OPTIONS
    fi
}
