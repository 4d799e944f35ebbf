#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a Wayland client of a private weston (on a private Xvfb) and ends both
# afterwards, with the command's exit status.
# usage: in-wayland.sh COMMAND [ARG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/westonsession.sh
source "$here/westonsession.sh"
need_tools "xvfb weston qt6-wayland dbus-daemon" "${weston_tools[@]}" dbus-run-session
trap weston_stop EXIT
weston_start 1024 768
wayland_leaks_left_aside
# A private session bus: without one, libdbus sets out to start one itself when Qt asks it for
# the accessibility status, and keeps what it allocated for that to the end.
QT_QPA_PLATFORM=wayland dbus-run-session -- "$@"
