#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a Wayland client of a private weston (on a private Xvfb) and ends both
# afterwards, with the command's exit status.
# usage: in-wayland.sh COMMAND [ARG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/westonsession.sh
source "$here/westonsession.sh"
need_tools "xvfb weston qt6-wayland" "${weston_tools[@]}"
trap weston_stop EXIT
weston_start 1024 768
QT_QPA_PLATFORM=wayland "$@"
