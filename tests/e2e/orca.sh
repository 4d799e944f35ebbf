#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind pupil takes a whole test with the Orca screen reader: on a private X server and a
# private D-Bus session with its own accessibility bus, Orca runs with its default settings in
# Russian, speaking through a speech-dispatcher of this test's own whose output module writes
# each utterance to a file, and orca.py drives the real program by keys and checks what Orca
# says at each step. Fails, saying why, when Orca or its speech cannot start.
# Sources xsession.sh (the X server, and common.sh's poll and checks) and accessbus.sh (the
# private D-Bus session and its accessibility bus).
# usage: orca.sh PATH/TO/chemtest
set -euo pipefail

chemtest=${1:?usage: orca.sh PATH/TO/chemtest}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xsession.sh
source "$here/xsession.sh"
# shellcheck source=tests/e2e/accessbus.sh
source "$here/accessbus.sh"

# ./dev.sh test installs these; without them the test fails rather than passing unseen.
packages="xvfb openbox xdotool x11-utils dbus-daemon at-spi2-core orca speech-dispatcher"
generic_module=/usr/lib/speech-dispatcher-modules/sd_generic
need_tools "$packages" "${xsession_tools[@]}" dbus-run-session "$bus_launcher" orca \
    speech-dispatcher "$generic_module" "$python"

private_bus ORCA_PRIVATE_BUS "$0" "$@"

work=$(mktemp -d)
speech="$work/speech.txt"
pids=()
app_pid=

cleanup()
{
    local i
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    # Orca may let the first SIGTERM pass.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        poll 5 eval "! kill -0 ${pids[i]} 2>/dev/null" || kill -KILL "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Orca and speech-dispatcher keep their settings under a home of this test's own, so they
# start from their defaults.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" \
    XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$work/speech-log"
: >"$speech"
# No sound card here: the null ALSA device takes what a module would play.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/speech-log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule recorder
AddModule "recorder" "sd_generic" "recorder.conf"
EOF
# One utterance a line, in UTF-8 whatever the language Orca asks for; a module needs a voice.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/recorder.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$speech"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "ru" "MALE1" "ru"
EOF

xsession_on_bus 1280 1024

accessbus_start "$work/bus.log" pids
# speech-dispatcher too is started here rather than by activation, so that it runs with this
# session's folders and goes with the test.
speech-dispatcher --run-single --timeout 0 >"$work/speech-dispatcher.log" 2>&1 &
pids+=($!)
if ! poll 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"; then
    echo "FAIL: speech-dispatcher did not start:" >&2
    cat "$work/speech-dispatcher.log" "$work"/speech-log/* >&2 2>/dev/null || true
    exit 1
fi

# Orca speaks Russian, as on a Russian pupil's desktop. Its launcher allows one Orca per user,
# ending or refusing to start beside the reader of the user's own desktop or of a test running
# alongside; started from its module as the launcher starts it, this Orca is this session's own.
LANGUAGE=ru "$python" -c '
import sys
from orca import orca
settings = orca.getSettingsManager()
settings.activate(None, {})
sys.path.insert(0, settings.getPrefsDir())
sys.exit(orca.main())
' >"$work/orca.log" 2>&1 &
orca_pid=$!
pids+=("$orca_pid")
# Orca may end itself with SIGKILL when its shutdown hangs; bash need not report that.
disown "$orca_pid"
# Orca's first words prove that it runs and that its speech reaches the file.
orca_spoke()
{
    grep -q 'Чтение с экрана включено' "$speech"
}
poll 30 eval 'orca_spoke || ! kill -0 "$orca_pid" 2>/dev/null' || true
if ! orca_spoke; then
    echo "FAIL: Orca did not start speaking; its output:" >&2
    tail -30 "$work/orca.log" >&2
    tail -10 "$work"/speech-log/* >&2 2>/dev/null || true
    exit 1
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$chemtest" >"$work/chemtest.log" 2>&1 &
app_pid=$!

program_output()
{
    tail -20 "$work/chemtest.log"
}

status=0
"$python" "$here/orca.py" "$speech" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the program's output:" >&2
    program_output >&2
    exit "$status"
fi

# «Выход», the last step's button, ends the program.
xdotool key Return
expect_program_ended program_output
echo "orca: the program ended after \"Выход\""
