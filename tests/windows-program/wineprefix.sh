# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the runs under Wine: a Wine prefix of the run's own, 64-bit, quiet, with no .NET or
# browser installers offered.
#   wineprefix_start FOLDER   makes the prefix in FOLDER/prefix; WINEPREFIX then names it
#   wineprefix_dpi DPI        sets the screen's dots per inch (96 is 100 %) for the programs
#                             started after it (Wine reads it as its server starts)
#   wineprefix_keep           starts Wine's server to stay and its services, printing nothing: a
#                             service started by a test would keep the test runner's pipe open
#   wineprefix_stop           ends Wine's server (safe to call more than once)

wineprefix_start()
{
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
    export WINEPREFIX=$1/prefix
    wineboot --init >/dev/null 2>&1
    wineserver -w
}

wineprefix_dpi()
{
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineprefix_stop
}

wineprefix_keep()
{
    wineserver -p >/dev/null 2>&1
    wineboot >/dev/null 2>&1
}

wineprefix_stop()
{
    [ -z "${WINEPREFIX:-}" ] || { wineserver -k 2>/dev/null && wineserver -w; } || true
}
