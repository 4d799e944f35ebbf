# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the KWin end-to-end test: KWin's Wayland compositor, headless (its virtual output),
# on the D-Bus session the test runs on, where it offers its scripting and its shortcuts.
#   kwin_start WIDTH HEIGHT   starts it with an output of that size; afterwards WAYLAND_DISPLAY
#                             names it and kwin_log is the file it writes its scripts' prints to
#   kwin_stop                 ends it (safe to call more than once)
# and, from common.sh beside it, poll, need_tools and the rest listed there.

# shellcheck source=tests/e2e/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

kwin_tools=(kwin_wayland gdbus)
kwin_dir=
kwin_log=
kwin_pids=()

kwin_start()
{
    kwin_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR="$kwin_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    WAYLAND_DISPLAY=$(basename "$(mktemp -u "$XDG_RUNTIME_DIR/wayland-XXXXXX")")
    export WAYLAND_DISPLAY
    unset DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE \
        QT_WAYLAND_DECORATION QT_WAYLAND_DISABLE_WINDOWDECORATION
    # The installed program carries a file capability, which a container refuses to start; a
    # plain copy runs. It keeps its name: KWin's own platform plugin loads only in a program of
    # that name.
    cp "$(command -v kwin_wayland)" "$kwin_dir/kwin_wayland"
    kwin_log="$kwin_dir/kwin.log"
    QT_LOGGING_RULES="kwin_scripting.debug=true" "$kwin_dir/kwin_wayland" --virtual \
        --width "$1" --height "$2" --socket "$WAYLAND_DISPLAY" >"$kwin_log" 2>&1 &
    kwin_pids+=($!)
    if ! poll 20 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"; then
        echo "KWin did not start:" >&2
        cat "$kwin_log" >&2
        return 1
    fi
    export XDG_SESSION_TYPE=wayland
}

kwin_stop()
{
    end_pids "${kwin_pids[@]}"
    kwin_pids=()
    [ -z "$kwin_dir" ] || rm -rf "$kwin_dir"
    kwin_dir=
}
