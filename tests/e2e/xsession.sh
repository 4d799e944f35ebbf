# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the end-to-end test and the start-up benchmark: a private X server with the openbox
# window manager, so that nothing of the caller's desktop (or its absence) shows in the results.
#   xsession_start WIDTH HEIGHT   starts both; afterwards DISPLAY names the new server
#   xsession_stop                 ends both (safe to call more than once)
#   poll SECONDS COMMAND...       runs COMMAND every 0.1 s until it succeeds; fails after SECONDS

xsession_tools=(Xvfb openbox xdotool xprop xwininfo)
xsession_dir=
xsession_pids=()

poll()
{
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

xsession_wm_ready()
{
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

xsession_start()
{
    xsession_dir=$(mktemp -d)
    # Xvfb picks a free display itself and writes its number to fd 3 once it accepts clients,
    # so parallel runs never race for a number.
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -dpi 96 -nolisten tcp \
        3>"$xsession_dir/display" >"$xsession_dir/xvfb.log" 2>&1 &
    xsession_pids+=($!)
    if ! poll 10 test -s "$xsession_dir/display"; then
        echo "Xvfb did not start:" >&2
        cat "$xsession_dir/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(cat "$xsession_dir/display")"
    export DISPLAY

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
    if ! poll 10 xsession_wm_ready; then
        echo "openbox did not start:" >&2
        cat "$xsession_dir/openbox.log" >&2
        return 1
    fi
}

xsession_stop()
{
    local i
    for ((i = ${#xsession_pids[@]} - 1; i >= 0; i--)); do
        kill "${xsession_pids[i]}" 2>/dev/null || true
        wait "${xsession_pids[i]}" 2>/dev/null || true
    done
    xsession_pids=()
    [ -z "$xsession_dir" ] || rm -rf "$xsession_dir"
    xsession_dir=
}
