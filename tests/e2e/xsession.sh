# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the end-to-end test and the start-up benchmark: a private X server with the openbox
# window manager, so that nothing of the caller's desktop (or its absence) shows in the results.
#   xsession_start WIDTH HEIGHT   starts both; afterwards DISPLAY names the new server
#   xsession_stop                 ends both (safe to call more than once)
#   xsession_window TITLE         prints the id of the one visible window of that title
#   xsession_active TITLE         succeeds when that window is the active one
# and, from common.sh beside it, poll, need_tools and the rest listed there.

# shellcheck source=tests/e2e/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

xsession_tools=(Xvfb openbox xdotool xprop xwininfo)
xsession_dir=
xsession_pids=()

xsession_wm_ready()
{
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

xsession_start()
{
    xsession_dir=$(mktemp -d)
    xvfb_start "$xsession_dir" "${1}x${2}" xsession_pids || return 1
    export DISPLAY=$xvfb_display

    # Qt programs on this server draw through X at 96 dpi, whatever the caller's settings.
    export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$xsession_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # No session bus: programs here stay off the caller's desktop services, and libdbus does not
    # try to start a bus of its own on this server.
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
        QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE

    # An empty config folder: openbox runs with the system's defaults, not the caller's own.
    mkdir "$xsession_dir/config"
    XDG_CONFIG_HOME="$xsession_dir/config" openbox --sm-disable >"$xsession_dir/openbox.log" 2>&1 &
    xsession_pids+=($!)
    if ! poll 30 xsession_wm_ready; then
        echo "openbox did not start:" >&2
        cat "$xsession_dir/openbox.log" >&2
        xvfb_failed "$xsession_dir" >&2
        return 1
    fi
}

xsession_stop()
{
    end_pids "${xsession_pids[@]}"
    xsession_pids=()
    [ -z "$xsession_dir" ] || rm -rf "$xsession_dir"
    xsession_dir=
}

# The id of the one visible window titled exactly $1; fails when there is none or more than one.
xsession_window()
{
    local ids
    ids=$(xdotool search --onlyvisible --name "^${1//./\\.}\$" 2>/dev/null) || return 1
    [ "$(wc -l <<<"$ids")" -eq 1 ] || return 1
    echo "$ids"
}

# Succeeds when the one visible window titled exactly $1 is the active one.
xsession_active()
{
    local id
    id=$(xsession_window "$1") || return 1
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]
}
