#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a screen reader gets it: on a private X server and a private D-Bus session
# with its own accessibility bus, the program started with Qt's AT-SPI bridge always on, and
# screenreader.py reading it through AT-SPI while a pupil takes a short test.
# usage: screenreader.sh PATH/TO/chemtest
set -euo pipefail

chemtest=${1:?usage: screenreader.sh PATH/TO/chemtest}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
source "$here/xsession.sh"

# ./dev.sh test installs these; without them the test fails rather than passing unseen.
packages="xvfb openbox xdotool x11-utils dbus-daemon at-spi2-core python3-pyatspi"
bus_launcher=/usr/libexec/at-spi-bus-launcher
# pyatspi is a package of the system's own Python, whatever python3 comes first on the path.
python=/usr/bin/python3
for tool in "${xsession_tools[@]}" dbus-run-session "$bus_launcher" "$python"; do
    command -v "$tool" >/dev/null || {
        echo "no $tool (needs the Debian packages $packages)"
        exit 1
    }
done
"$python" -c 'import pyatspi' 2>/dev/null || {
    echo "no pyatspi for $python (needs the Debian packages $packages)"
    exit 1
}

# Once more on a D-Bus session of its own, so that nothing reaches the caller's desktop.
if [ -z "${SCREENREADER_PRIVATE_BUS:-}" ]; then
    SCREENREADER_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
log="$work/chemtest.log"
app_pid=
launcher_pid=

cleanup()
{
    local pid
    for pid in "$app_pid" "$launcher_pid"; do
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
        [ -z "$pid" ] || wait "$pid" 2>/dev/null || true
    done
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

session_bus=$DBUS_SESSION_BUS_ADDRESS
xsession_start 1280 1024
# The X session turns the session bus off for the programs on it; here they need this one.
export DBUS_SESSION_BUS_ADDRESS=$session_bus

# The accessibility bus, started here rather than by D-Bus activation so that it runs with this
# session's runtime folder and goes with the test.
"$bus_launcher" --launch-immediately >"$work/bus.log" 2>&1 &
launcher_pid=$!

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$chemtest" >"$log" 2>&1 &
app_pid=$!

running()
{
    kill -0 "$app_pid" 2>/dev/null
}

status=0
"$python" "$here/screenreader.py" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the program's output:" >&2
    tail -20 "$log" >&2
    exit "$status"
fi

# "Выход" ends the program.
poll 10 eval '! running' || {
    echo "FAIL: expected the program to end after \"Выход\"" >&2
    exit 1
}
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || {
    echo "FAIL: expected exit status 0 after \"Выход\", not $status" >&2
    tail -20 "$log" >&2
    exit 1
}
