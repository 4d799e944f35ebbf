#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server with no window manager, so that windows have no frame
# and nobody but the program places them, and ends the server afterwards, with the command's
# exit status.
# usage: in-xserver.sh COMMAND [ARG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/common.sh
source "$here/common.sh"
server_dir=$(mktemp -d)
server_pids=()
stop() {
    end_pids "${server_pids[@]}"
    rm -rf "$server_dir"
}
trap stop EXIT
xvfb_start "$server_dir" 1280x1024 server_pids
export DISPLAY=$xvfb_display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$server_dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE
"$@"
