# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced, after xsession.sh or westonsession.sh, by the end-to-end tests that read the program
# through AT-SPI: a private D-Bus session with an accessibility bus of the test's own.
#   bus_launcher, python              the accessibility bus launcher, and the Python with pyatspi
#   need_pyatspi PACKAGES             exits 1, naming the Debian packages, where pyatspi is missing
#   private_bus FLAG "$0" "$@"        runs the script once more on a D-Bus session of its own,
#                                     unless the environment variable FLAG says it runs on one
#   accessbus_start LOG PIDS          starts the accessibility bus, its output in LOG, and adds
#                                     its pid to the array named PIDS
#   xsession_on_bus WIDTH HEIGHT      xsession_start, the programs on it kept on this session bus

bus_launcher=/usr/libexec/at-spi-bus-launcher
# pyatspi is a package of the system's own Python, whatever python3 comes first on the path.
python=/usr/bin/python3

need_pyatspi()
{
    "$python" -c 'import pyatspi' 2>/dev/null || {
        echo "no pyatspi for $python (needs the Debian packages $1)" >&2
        exit 1
    }
}

# Once more on a D-Bus session of its own, so that nothing reaches the caller's desktop.
private_bus()
{
    local flag=$1
    shift
    if [ -z "${!flag:-}" ]; then
        export "$flag=1"
        exec dbus-run-session -- bash "$@"
    fi
}

# Started here rather than by D-Bus activation so that it runs with this session's runtime
# folder and goes with the test.
accessbus_start()
{
    local -n accessbus_start_pids=$2
    "$bus_launcher" --launch-immediately >"$1" 2>&1 &
    accessbus_start_pids+=($!)
}

xsession_on_bus()
{
    local session_bus=$DBUS_SESSION_BUS_ADDRESS
    xsession_start "$1" "$2" || return 1
    # The X session turns the session bus off for the programs on it; here they need this one.
    export DBUS_SESSION_BUS_ADDRESS=$session_bus
}
