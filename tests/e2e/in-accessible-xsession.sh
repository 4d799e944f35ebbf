#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server under openbox and a private D-Bus session with its own
# accessibility bus, Qt's AT-SPI bridge always on, and ends them afterwards, with the command's
# exit status.
# usage: in-accessible-xsession.sh COMMAND [ARG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
source "$here/xsession.sh"
# shellcheck source=tests/e2e/accessbus.sh
source "$here/accessbus.sh"
need_tools "xvfb openbox dbus-daemon at-spi2-core" "${xsession_tools[@]}" dbus-run-session \
    "$bus_launcher"

private_bus ACCESSIBLE_XSESSION_PRIVATE_BUS "$0" "$@"

work=$(mktemp -d)
bus_pids=()
cleanup()
{
    end_pids "${bus_pids[@]}"
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT

xsession_on_bus 1280 1024
accessbus_start "$work/bus.log" bus_pids
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
