# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the Wayland end-to-end tests: a private Xvfb with the weston compositor drawing into
# it through its X11 back end (which, unlike the headless one, has a seat for keys and pointer),
# and weston's Xwayland server, as on a Wayland desktop.
#   weston_start WIDTH HEIGHT   starts both, weston's output of that size in the Xvfb's top-left
#                               corner; afterwards WAYLAND_DISPLAY names the compositor, DISPLAY
#                               Xwayland, and output_display the Xvfb it draws into
#   weston_stop                 ends both (safe to call more than once)
# and, from common.sh beside it, poll, need_tools and the rest listed there.

# shellcheck source=tests/e2e/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# weston-debug reads weston's scene graph (--debug): where weston put each window.
weston_tools=(Xvfb weston weston-debug xdotool xprop xwininfo)
weston_dir=
weston_pids=()

weston_start()
{
    weston_dir=$(mktemp -d)
    # Larger than weston's output: weston's back end follows the pointer by its moves from where
    # it last entered the output, so a click is aimed from outside it.
    xvfb_start "$weston_dir" "$(($1 + 64))x$(($2 + 64))" weston_pids || return 1
    output_display=$xvfb_display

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
    end_pids "${weston_pids[@]}"
    weston_pids=()
    [ -z "$weston_dir" ] || rm -rf "$weston_dir"
    weston_dir=
}
