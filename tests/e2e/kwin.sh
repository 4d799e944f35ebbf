#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on KWin's Wayland compositor, Wayland chosen with QT_QPA_PLATFORM, on a private
# D-Bus session with its accessibility bus. kwin.py drives it through AT-SPI and KWin's D-Bus.
#   kwin.sh PATH/TO/chemtest
# Sources kwinsession.sh (the compositor, and common.sh's poll and checks) and accessbus.sh (the
# private D-Bus session and its accessibility bus).
set -euo pipefail

chemtest=${1:?usage: kwin.sh PATH/TO/chemtest}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/kwinsession.sh
source "$here/kwinsession.sh"
# shellcheck source=tests/e2e/accessbus.sh
source "$here/accessbus.sh"

# ./dev.sh test installs these; without them the test fails rather than passing unseen.
packages="kwin-wayland libglib2.0-bin qt6-wayland dbus-daemon at-spi2-core python3-pyatspi"
need_tools "$packages" "${kwin_tools[@]}" dbus-run-session "$bus_launcher" "$python"
need_pyatspi "$packages"

private_bus KWIN_TEST_PRIVATE_BUS "$0" "$@"

work=$(mktemp -d)
log="$work/chemtest.log"
app_pid=
bus_pids=()

cleanup()
{
    end_pids "${bus_pids[@]}" "$app_pid"
    kwin_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

kwin_start 1280 1024
accessbus_start "$work/bus.log" bus_pids

export QT_QPA_PLATFORM=wayland
wayland_leaks_left_aside
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$chemtest" >"$log" 2>&1 &
app_pid=$!

program_output()
{
    tail -20 "$log"
}

status=0
"$python" "$here/kwin.py" "$kwin_log" "$work" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the program's output:" >&2
    program_output >&2
    exit "$status"
fi

expect_program_ended program_output
echo "kwin: the program ended with status 0"
