#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI: the Windows program as a classroom machine gets it, under Wine on a private X server with
# openbox. The MSI's summary read back; the MSI installed silently; the installed exe's version
# record, manifest, icons and imports read back, and the product's entry, icon and shortcut in
# the registry and the Start menu; another build of the same version replacing it; the exe
# started from its install folder, a test taken with the mouse and one with keys (scores read
# off the results window with OCR), Esc on the results window doing nothing, the title window's
# close box ending the program with status 0. Then two later versions built from this tree: one
# raised in the fourth field installed over the program running mid-test (the program closed as
# by its close boxes, the new exe in place, no restart pending), one raised in the third over
# that, each leaving one product, after an upgrade over a program that does not answer has been
# refused with nothing changed; each older MSI then refused with the newer left as it was;
# the MSI removed silently with nothing left in Program Files, the Start menu or the registry;
# and the MSI refused, with nothing installed, where Wine reports a Windows older than 10
# version 1703. Each run has a Wine prefix of its own.
# Sources tests/e2e/xsession.sh (the X server, its window look-ups, and common.sh's poll and
# checks), tests/e2e/resultsocr.sh (the results read off a screenshot) and
# tests/e2e/quizwindows.sh (the windows' titles and buttons).
# usage: tests/windows-program/under-wine.sh [BUILD_FOLDER]   (default build-windows, as made by
#        ./dev.sh windows; the later versions are built into it)
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/e2e/xsession.sh
source tests/e2e/xsession.sh
# shellcheck source=tests/e2e/resultsocr.sh
source tests/e2e/resultsocr.sh
# shellcheck source=tests/e2e/quizwindows.sh
source tests/e2e/quizwindows.sh

build=$(realpath -m "${1:-build-windows}")
version=$(sed -n 's/^set(chemtest_release \([0-9.]*\))/\1/p' CMakeLists.txt)
name='Тест по химии'
shortcut="$name.lnk"
# The versions the upgrades go through: the release, then one raised in the fourth field, then
# one raised in the third.
IFS=. read -r major minor third fourth <<<"$version"
versions=("$version" "$major.$minor.$third.$((fourth + 1))" "$major.$minor.$((third + 1)).0")
# What Add or remove programs shows: the ProductVersion that Windows Installer compares, the
# fourth field folded into the third.
product_version()
{
    local a b c d
    IFS=. read -r a b c d <<<"$1"
    echo "$a.$b.$((c * 256 + d))"
}
folder_of()
{
    if [ "$1" = "$version" ]; then echo "$build"; else echo "$build/version-$1"; fi
}
msi_of()
{
    echo "$(folder_of "$1")/chemtest-$1.msi"
}
msi=$(msi_of "$version")
# Centres of the choices of page 1, in the test window's client area: in one column below the
# group's caption, the group at 48,64 and 113 high, the page at 9,31.
page1_choice_x=$((9 + 48 + 14))
page1_choice_y=(0 1 2 3)
for i in "${!page1_choice_y[@]}"; do
    page1_choice_y[i]=$((31 + 64 + 14 + (2 * i + 1) * (113 - 18) / 8))
done
mapfile -t right < <(tr -d '\n' <tests/answerkey.h | sed -n 's/.*RightChoice = {\([0-9, ]*\)}.*/\1/p' |
    tr -d ' ' | tr ',' '\n')

packages="wine wine64 xvfb openbox xdotool x11-utils imagemagick tesseract-ocr tesseract-ocr-rus python3-pefile"
need_tools "$packages" wine wineboot wineserver "${xsession_tools[@]}" import convert tesseract \
    msiinfo iconv
[ -f "$msi" ] || {
    echo "no $msi: run ./dev.sh windows first" >&2
    exit 1
}
[ "${#right[@]}" -eq 20 ] || {
    echo "tests/answerkey.h: no 20 right choices" >&2
    exit 1
}

export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
work=$(mktemp -d "$build/under-wine.XXXXXX")
WINEPREFIX=$work/prefix
program_files=$WINEPREFIX/drive_c/Program\ Files
start_menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu"
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu")
app_pid=
cleanup()
{
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$app_pid" ] || wait "$app_pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail()
{
    echo "FAIL: expected $1" >&2
    if [ -s "$work/chemtest.log" ]; then
        echo "the program's output:" >&2
        tail -n 20 "$work/chemtest.log" >&2
    fi
    exit 1
}

# Runs COMMAND every 0.1 s until it succeeds; fails the test after 30 s (Wine starts slowly).
expect()
{
    local what=$1
    shift
    poll 30 "$@" || fail "$what"
}

shown()
{
    xsession_window "$1" >/dev/null
}

hidden()
{
    ! shown "$1"
}

# A click at $2, $3 in window $1's client area. Wine may miss a single move-and-click, so the
# pointer comes in by two moves and presses and releases apart.
click()
{
    local id
    id=$(xsession_window "$1") || fail "\"$1\" on the screen to click in"
    xdotool mousemove --window "$id" $(($2 - 1)) $(($3 - 1)) sleep 0.1 \
        mousemove --window "$id" "$2" "$3" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}

# The close box at the right end of window $1's title bar, from openbox's frame extents.
close_box()
{
    local id x y w r t
    id=$(xsession_window "$1") || fail "\"$1\" on the screen to close"
    read -r x y w < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } /^ +Width:/ { w = $2 } END { print x, y, w }')
    read -r _ r t _ < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    xdotool mousemove $((x + w + r - 12)) $((y - t + 10)) sleep 0.1 \
        mousemove $((x + w + r - 11)) $((y - t + 10)) sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}

press()
{
    xdotool key --delay 50 "$@"
}

results_read()
{
    local id
    id=$(xsession_window "$results_window") || return 1
    import -silent -window "$id" "$work/results.png" || return 1
    results_lines "$work/results.png" "$work"
    [ "${results_text[0]}" = "$1" ] && [ "${results_text[1]}" = "$2" ]
}

expect_results()
{
    expect "\"$results_window\" active" xsession_active "$results_window"
    poll 30 results_read "Ваш балл $1" "$2" ||
        fail "\"Ваш балл $1\" and \"$2\", not \"${results_text[0]}\" and \"${results_text[1]}\""
    echo "results: ${results_text[0]}, ${results_text[1]}"
}

back_at_title()
{
    expect "\"$results_window\" gone" hidden "$results_window"
    expect "\"$test_window\" gone with it" hidden "$test_window"
    expect "\"$title_window\" active again" xsession_active "$title_window"
}

# Every file and folder under the given folders, for what the MSI must leave as it found.
listing()
{
    { find "$@" -mindepth 1 2>/dev/null || true; } | sort
}

# msiexec with the given arguments; sets status to its exit code, in full: Wine hands a Linux
# caller only its low 8 bits (1603 would read 67), so a batch file, which waits for msiexec,
# writes it down. (wineserver -w would wait for the program too, when it runs.)
printf '@msiexec %%*\r\n@echo %%ERRORLEVEL%%>"%%~dp0status.txt"\r\n' >"$work/msiexec.cmd"
msiexec_status()
{
    rm -f "$work/status.txt"
    wine cmd /c "$(winepath -w "$work/msiexec.cmd")" "$@" >/dev/null 2>&1 || true
    status=$(tr -d '\r\n ' <"$work/status.txt" 2>/dev/null) || status="none"
}

# A registry key and everything under it as text: Wine's reg query prints Cyrillic as "?", its
# export writes the real text in UTF-16. Nothing when the key is not there.
registry()
{
    rm -f "$work/export.reg"
    wine reg export "$1" "$(winepath -w "$work/export.reg")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r'
}

# From an export: one line for each key whose value $2 is $3, with the values named after them,
# separated by "|", unquoted and unescaped.
entries()
{
    awk -v match_name="\"$1\"" -v match_value="\"$2\"" -v wanted="$3" '
        function text(line) {
            sub(/^"[^"]*"="/, "", line); sub(/"$/, "", line); gsub(/\\\\/, "\\", line)
            return line
        }
        function flush(  i, n, names, out) {
            if (matched) {
                n = split(wanted, names, " ")
                for (i = 1; i <= n; i++) out = out (i > 1 ? "|" : "") value[names[i]]
                print out
            }
            matched = 0; delete value
        }
        /^\[/ { flush(); next }
        index($0, match_name "=") == 1 && substr($0, length(match_name) + 2) == match_value { matched = 1 }
        /^"[^"]*"="/ { n = $0; sub(/=.*/, "", n); gsub(/"/, "", n); value[n] = text($0) }
        END { flush() }'
}

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
products_key='HKLM\Software\Classes\Installer\Products'
session_manager_key='HKLM\System\CurrentControlSet\Control\Session Manager'

# The program's entries in Add or remove programs: one line each, its version and folder.
uninstall_entries()
{
    registry "$uninstall_key" | entries DisplayName "$name" "DisplayVersion InstallLocation"
}

# What one product of version $1 leaves, as Windows Installer and Add or remove programs see it:
# one entry of that version in Program Files\chemtest, its icon the program's, one shortcut
# showing that icon, and the installed exe the one built for that version (in folder $2 if
# given).
expect_installed()
{
    local wanted=$1 exe_folder=${2:-$(folder_of "$1")} icon links
    local folder='C:\Program Files\chemtest\'
    [ "$(uninstall_entries)" = "$(product_version "$wanted")|$folder" ] ||
        fail "one entry in Add or remove programs, version $(product_version "$wanted") in \
$folder, not: $(uninstall_entries | tr '\n' ';')"
    icon=$(registry "$products_key" | entries ProductName "$name" ProductIcon)
    [ "$(wc -l <<<"$icon")" -eq 1 ] && [ -n "$icon" ] ||
        fail "one product with an icon, not: $(tr '\n' ';' <<<"$icon")"
    cmp -s "$(winepath -u "$icon")" resources/icon/mainicon.ico ||
        fail "the product's icon $icon the program's icon"
    # Wine puts a per-machine shortcut in the user's Start menu, Windows in the common one.
    links=$(listing "${start_menus[@]}" | grep -F "/Programs/$shortcut") || true
    [ "$(wc -l <<<"$links")" -eq 1 ] && [ -n "$links" ] ||
        fail "one shortcut \"$shortcut\", not: $(tr '\n' ';' <<<"$links")"
    python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
        "$links" "$icon" || fail "the shortcut showing the product's icon $icon"
    cmp -s "$installed" "$exe_folder/chemtest.exe" ||
        fail "the installed exe the one built for $wanted"
    ! registry "$session_manager_key" | grep -q '^"PendingFileRenameOperations"=' ||
        fail "no file left to be replaced at a restart"
    echo "installed: $wanted, one product ($(product_version "$wanted")), its icon and shortcut"
}

# The later versions from this tree (only the version record, the manifest and the MSI differ),
# and another build of the release, as a school may be given.
for v in "${versions[@]:1}" "$version"; do
    packaging/windows/build.sh --version "$v" "$build" >"$work/build-$v.log" 2>&1 || {
        tail -n 20 "$work/build-$v.log" >&2
        fail "version $v built"
    }
done
rebuilt=$build/version-$version

# The summary Explorer shows in each MSI's properties, in its code page 1251.
for v in "${versions[@]}"; do
    summary=$(msiinfo suminfo "$(msi_of "$v")" | iconv -f CP1251 -t UTF-8)
    for line in "Title: Установочный пакет" "Subject: $name $v" "Keywords: Установщик" \
        "Comments: Программа «$name» $v для всех пользователей компьютера." "Template: x64;1049"; do
        grep -qxF "$line" <<<"$summary" || fail "\"$line\" in the summary of $v's MSI, not:
$summary"
    done
    msiinfo export "$(msi_of "$v")" _SummaryInformation | grep -qx $'1\t1251\r' ||
        fail "code page 1251 in the summary of $v's MSI"
done
echo "summaries: Russian in code page 1251"

xsession_start 1280 1024
# The session asks Qt for X11; the Windows program has its own platform only.
unset QT_QPA_PLATFORM
wineboot --init >/dev/null 2>&1
# Wine 8 reports Windows 7 unless told otherwise.
wine winecfg /v win10 >/dev/null 2>&1
wineserver -w
before=$(listing "$program_files" "${start_menus[@]}")

msiexec_status /i "$(winepath -w "$msi")" /qn
[ "$status" = 0 ] || fail "a silent install with status 0, not $status"
installed=$program_files/chemtest/chemtest.exe
[ -f "$installed" ] || fail "the program installed as Program Files\\chemtest\\chemtest.exe"
expect_installed "$version"
tests/windows-program/check-exe.py "$installed" "$WINEPREFIX/drive_c/windows/system32" "$version"
# Another build of the same version replaces it, leaving one product.
msiexec_status /i "$(winepath -w "$rebuilt/chemtest-$version.msi")" /qn
[ "$status" = 0 ] || fail "another build of $version installed over it with status 0, not $status"
expect_installed "$version" "$rebuilt"

(cd "$(dirname "$installed")" && exec wine chemtest.exe) >"$work/chemtest.log" 2>&1 &
app_pid=$!
expect "\"$title_window\" on the screen" shown "$title_window"
expect "\"$title_window\" active" xsession_active "$title_window"
# Kept in the build folder, to be looked at.
import -silent -window "$(xsession_window "$title_window")" "$build/title-window-wine.png"
colours=$(convert "$build/title-window-wine.png" -format %k info:)
[ "$colours" -gt 200 ] || fail "the title window drawn with its picture, not $colours colours"
echo "title window drawn: $build/title-window-wine.png, $colours colours"

# With the mouse: "Начать", the choices of page 1 each in turn (the last one stays), the other
# pages by keys, and "Результат": every answer right.
click "$title_window" "${start_button[@]}"
expect "\"$test_window\" after \"Начать\"" xsession_active "$test_window"
for i in 3 2 1 0; do
    click "$test_window" "$page1_choice_x" "${page1_choice_y[i]}"
done
click "$test_window" "$page1_choice_x" "${page1_choice_y[right[0]]}"
for n in $(seq 2 20); do
    press ctrl+Tab $((right[n - 1] + 1))
done
click "$test_window" "${result_button[@]}"
expect_results 20 "Отлично"
click "$results_window" "${close_button[@]}"
back_at_title

# With keys: space on "Начать" (it has the focus), no answer, Esc, then Esc and Enter on
# "Закрыть". The second Esc does nothing, as the results window has no cancel button: had it
# closed the results, the Enter after it would go to the test window, which would stay.
press space
expect "\"$test_window\" after space on \"Начать\"" xsession_active "$test_window"
press Escape
expect_results 0 "Повторите тему"
press Escape Return
back_at_title

close_box "$title_window"
poll 10 eval '! kill -0 "$app_pid" 2>/dev/null' || fail "the program ended by the title window's close box"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status 0 after the close box, not $status"

# A program that does not answer (stopped here) cannot be closed: after its 30 s the upgrade
# stops with status 1603 and leaves the installed version as it was, with nothing for a
# restart. Let go, the program ends on the close requests it was sent.
(cd "$(dirname "$installed")" && exec wine chemtest.exe) >"$work/chemtest.log" 2>&1 &
app_pid=$!
expect "\"$title_window\" active" xsession_active "$title_window"
kill -STOP "$app_pid"
msiexec_status /i "$(winepath -w "$(msi_of "${versions[1]}")")" /qn \
    /l*v "$(winepath -w "$work/stopped.log")"
kill -CONT "$app_pid"
[ "$status" = 1603 ] || fail "the upgrade over a program not answering refused with 1603, not $status"
# A failed action's "return value" is 3 in Windows' log, 0 in Wine's.
grep -aq 'Action ended .*: CloseProgram\. Return value 0\.' "$work/stopped.log" ||
    fail "the upgrade refused by the closing of the program, not by:
$(grep -a 'Return value 0' "$work/stopped.log")"
expect_installed "$version" "$rebuilt"
poll 10 eval '! kill -0 "$app_pid" 2>/dev/null' || fail "the program ended once it answered again"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status 0 after the close requests, not $status"

# The version raised in the fourth field, installed while a pupil is mid-test: the program is
# closed as by its close boxes (the test window's, then the title window's), and the new exe is
# in place at once.
(cd "$(dirname "$installed")" && exec wine chemtest.exe) >"$work/chemtest.log" 2>&1 &
app_pid=$!
expect "\"$title_window\" active" xsession_active "$title_window"
click "$title_window" "${start_button[@]}"
expect "\"$test_window\" after \"Начать\"" xsession_active "$test_window"
msiexec_status /i "$(winepath -w "$(msi_of "${versions[1]}")")" /qn
[ "$status" = 0 ] || fail "an upgrade over the running program with status 0, not $status"
poll 10 eval '! kill -0 "$app_pid" 2>/dev/null' || fail "the running program ended by the upgrade"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status 0, as by the close box, after the upgrade, not $status"
hidden "$title_window" && hidden "$test_window" || fail "no window of the program left"
expect_installed "${versions[1]}"
tests/windows-program/check-exe.py "$installed" "$WINEPREFIX/drive_c/windows/system32" \
    "${versions[1]}" >/dev/null

# The version raised in the third field over that one. Then each older MSI is refused with
# status 1603 and leaves the newest as it was.
msiexec_status /i "$(winepath -w "$(msi_of "${versions[2]}")")" /qn
[ "$status" = 0 ] || fail "the upgrade to ${versions[2]} with status 0, not $status"
expect_installed "${versions[2]}"
for older in "${versions[@]:0:2}"; do
    msiexec_status /i "$(winepath -w "$(msi_of "$older")")" /qn
    [ "$status" = 1603 ] || fail "$older refused over ${versions[2]} with status 1603, not $status"
    expect_installed "${versions[2]}"
done
msiinfo export "$(msi_of "$version")" LaunchCondition |
    grep -qxF $'NOT WIX_DOWNGRADE_DETECTED\tУже установлена более новая версия программы.\r' ||
    fail "the MSI's refusal of a downgrade saying so in Russian"

msiexec_status /x "$(winepath -w "$(msi_of "${versions[2]}")")" /qn
[ "$status" = 0 ] || fail "a silent uninstall with status 0, not $status"
after=$(listing "$program_files" "${start_menus[@]}")
[ "$after" = "$before" ] || fail "nothing left in Program Files or the Start menu, not:
$(diff <(echo "$before") <(echo "$after") | sed -n 's/^> //p')"
[ -z "$(uninstall_entries)" ] || fail "no entry left in Add or remove programs"

# Where Qt 6 cannot start, the MSI installs nothing: Windows 7, 8.1 and 10 version 1607 set as
# Wine's version or its build number; version 1703 is the first it installs on.
windows_build_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
for older_windows in "win7 -" "win81 -" "win10 14393"; do
    read -r wine_version build_number <<<"$older_windows"
    which="Windows $wine_version, build $build_number"
    wine winecfg /v "$wine_version" >/dev/null 2>&1
    [ "$build_number" = - ] ||
        wine reg add "$windows_build_key" /v CurrentBuildNumber /d "$build_number" /f >/dev/null 2>&1
    wineserver -w
    msiexec_status /i "$(winepath -w "$msi")" /qn
    [ "$status" = 1603 ] || fail "the MSI refused on $which with status 1603, not $status"
    [ "$(listing "$program_files" "${start_menus[@]}")" = "$before" ] && [ -z "$(uninstall_entries)" ] ||
        fail "nothing installed on $which"
done
msiinfo export "$msi" LaunchCondition | grep -qxF \
    $'Installed OR WINDOWSBUILDNUMBER >= 15063\tПрограмме нужна Windows 10 версии 1703 или более поздняя.\r' ||
    fail "the MSI's refusal of an older Windows saying so in Russian"
wine reg add "$windows_build_key" /v CurrentBuildNumber /d 15063 /f >/dev/null 2>&1
msiexec_status /i "$(winepath -w "$msi")" /qn
[ "$status" = 0 ] || fail "the MSI installed on Windows 10 version 1703 with status 0, not $status"
msiexec_status /x "$(winepath -w "$msi")" /qn
[ "$status" = 0 ] || fail "a silent uninstall with status 0, not $status"
echo "under-wine: every step went as expected"
