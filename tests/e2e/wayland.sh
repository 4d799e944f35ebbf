#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland desktop: weston on a private Xvfb, with Xwayland, a private D-Bus
# session and its accessibility bus. wayland.py drives it and reads it through AT-SPI.
#   wayland.sh x11 PATH/TO/chemtest       the platform left to the program, in a Wayland session
#   wayland.sh wayland PATH/TO/chemtest   Wayland chosen with QT_QPA_PLATFORM
# Sources westonsession.sh (the compositor, and common.sh's poll and checks) and accessbus.sh (the
# private D-Bus session and its accessibility bus).
set -euo pipefail

mode=${1:?usage: wayland.sh x11|wayland PATH/TO/chemtest}
chemtest=${2:?usage: wayland.sh x11|wayland PATH/TO/chemtest}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/westonsession.sh
source "$here/westonsession.sh"
# shellcheck source=tests/e2e/accessbus.sh
source "$here/accessbus.sh"

# ./dev.sh test installs these; without them the test fails rather than passing unseen.
packages="xvfb weston xwayland qt6-wayland xdotool x11-utils dbus-daemon at-spi2-core python3-pyatspi"
need_tools "$packages" "${weston_tools[@]}" Xwayland dbus-run-session "$bus_launcher" "$python"
need_pyatspi "$packages"

private_bus WAYLAND_TEST_PRIVATE_BUS "$0" "$@"

work=$(mktemp -d)
log="$work/chemtest.log"
protocol="$work/protocol.log"
app_pid=
bus_pids=()

cleanup()
{
    end_pids "${bus_pids[@]}" "$app_pid"
    weston_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

weston_start 1024 768
export OUTPUT_DISPLAY=$output_display

accessbus_start "$work/bus.log" bus_pids

# The protocol log: Qt's Wayland plugin writes every request and event to stderr. In the X11
# case it stays empty, since no Wayland connection is made.
if [ "$mode" = wayland ]; then
    export QT_QPA_PLATFORM=wayland
    wayland_leaks_left_aside
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WAYLAND_DEBUG=client "$chemtest" >"$log" 2>"$protocol" &
app_pid=$!

# The program's own lines on stderr, without the protocol log's.
protocol_errors()
{
    grep -v '^\[' "$protocol" | tail -20
}

status=0
"$python" "$here/wayland.py" "$mode" "$protocol" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the program's output:" >&2
    tail -20 "$log" >&2
    protocol_errors >&2
    exit "$status"
fi
if [ "$mode" = x11 ] && grep -q 'wl_display' "$protocol"; then
    echo "FAIL: expected no Wayland connection when the platform is left to the program" >&2
    exit 1
fi

expect_program_ended protocol_errors
echo "wayland $mode: the program ended with status 0"
