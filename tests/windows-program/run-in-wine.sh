#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How ctest starts a test program of the Windows build under Wine (its cross-compiling
# emulator): through passenv.exe, which gives the program the QT_* variables Wine would drop;
# with the platform CHEMTEST_WINE_PLATFORM names in place of the test's own (windows for Qt's
# Windows platform); and with Qt Test's log written to a file, since a Windows process has no
# console under Wine, then printed.
# usage: run-in-wine.sh PASSENV_EXE PROGRAM [ARG...]
set -euo pipefail
passenv=$1
program=$2
shift 2

[ -z "${CHEMTEST_WINE_PLATFORM:-}" ] || export QT_QPA_PLATFORM=$CHEMTEST_WINE_PLATFORM
while IFS= read -r name; do
    export "CHEMTEST_PASS_$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)

log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
status=0
wine "$passenv" "$(winepath -w "$program")" "$@" -o "$(winepath -w "$log"),txt" || status=$?
tr -d '\r' <"$log"
exit "$status"
