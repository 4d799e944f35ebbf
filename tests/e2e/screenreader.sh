#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a screen reader gets it: on a private X server and a private D-Bus session
# with its own accessibility bus, the program started with Qt's AT-SPI bridge always on, and
# screenreader.py reading it through AT-SPI while a pupil takes a short test.
# Sources xsession.sh (the X server, and common.sh's poll and checks) and accessbus.sh (the
# private D-Bus session and its accessibility bus).
# usage: screenreader.sh PATH/TO/chemtest
set -euo pipefail

chemtest=${1:?usage: screenreader.sh PATH/TO/chemtest}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
source "$here/xsession.sh"
# shellcheck source=tests/e2e/accessbus.sh
source "$here/accessbus.sh"

# ./dev.sh test installs these; without them the test fails rather than passing unseen.
packages="xvfb openbox xdotool x11-utils dbus-daemon at-spi2-core python3-pyatspi"
need_tools "$packages" "${xsession_tools[@]}" dbus-run-session "$bus_launcher" "$python"
need_pyatspi "$packages"

private_bus SCREENREADER_PRIVATE_BUS "$0" "$@"

work=$(mktemp -d)
log="$work/chemtest.log"
app_pid=
bus_pids=()

cleanup()
{
    end_pids "${bus_pids[@]}" "$app_pid"
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

xsession_on_bus 1280 1024
accessbus_start "$work/bus.log" bus_pids

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$chemtest" >"$log" 2>&1 &
app_pid=$!

program_output()
{
    tail -20 "$log"
}

status=0
"$python" "$here/screenreader.py" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the program's output:" >&2
    program_output >&2
    exit "$status"
fi

# "Выход" ends the program.
expect_program_ended program_output
