# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the Wayland end-to-end tests: a private Xvfb with the weston compositor drawing into
# it through its X11 back end (which, unlike the headless one, has a seat for keys and pointer),
# and weston's Xwayland server, as on a Wayland desktop.
#   weston_start WIDTH HEIGHT   starts both, weston's output of that size in the Xvfb's top-left
#                               corner; afterwards WAYLAND_DISPLAY names the compositor, DISPLAY
#                               Xwayland, and output_display the Xvfb it draws into
#   weston_stop                 ends both (safe to call more than once)
#   poll SECONDS COMMAND...     runs COMMAND every 0.1 s until it succeeds; fails after SECONDS

# weston-debug reads weston's scene graph (--debug): where weston put each window.
weston_tools=(Xvfb weston weston-debug xdotool xprop xwininfo)
weston_dir=
weston_pids=()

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

weston_start()
{
    weston_dir=$(mktemp -d)
    # Larger than weston's output: weston's back end follows the pointer by its moves from where
    # it last entered the output, so a click is aimed from outside it.
    Xvfb -displayfd 3 -screen 0 "$(($1 + 64))x$(($2 + 64))x24" -dpi 96 -nolisten tcp \
        3>"$weston_dir/display" >"$weston_dir/xvfb.log" 2>&1 &
    weston_pids+=($!)
    if ! poll 10 test -s "$weston_dir/display"; then
        echo "Xvfb did not start:" >&2
        cat "$weston_dir/xvfb.log" >&2
        return 1
    fi
    output_display=":$(cat "$weston_dir/display")"

    # The compositor's socket and Xwayland's lock live in a runtime folder of this run only.
    export XDG_RUNTIME_DIR="$weston_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    WAYLAND_DISPLAY=$(basename "$(mktemp -u "$XDG_RUNTIME_DIR/wayland-XXXXXX")")
    export WAYLAND_DISPLAY
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
        QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE QT_WAYLAND_DECORATION \
        QT_WAYLAND_DISABLE_WINDOWDECORATION
    # --debug lets weston-debug read the scene graph; the output sits in the Xvfb's corner.
    DISPLAY=$output_display weston --backend=x11-backend.so --use-pixman --xwayland --debug \
        --socket="$WAYLAND_DISPLAY" --width="$1" --height="$2" --idle-time=0 \
        >"$weston_dir/weston.log" 2>&1 &
    weston_pids+=($!)
    # weston picks Xwayland's display number itself and says which.
    if ! poll 20 grep -q 'xserver listening on display' "$weston_dir/weston.log"; then
        echo "weston did not start:" >&2
        cat "$weston_dir/weston.log" >&2
        return 1
    fi
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$weston_dir/weston.log")
    export DISPLAY XDG_SESSION_TYPE=wayland
}

weston_stop()
{
    local i
    for ((i = ${#weston_pids[@]} - 1; i >= 0; i--)); do
        kill "${weston_pids[i]}" 2>/dev/null || true
        wait "${weston_pids[i]}" 2>/dev/null || true
    done
    weston_pids=()
    [ -z "$weston_dir" ] || rm -rf "$weston_dir"
    weston_dir=
}
