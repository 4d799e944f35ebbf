#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program, built on Linux: a static Qt for Windows (from the cache when it holds one
# for the host's Qt version, see qt.sh), then one static chemtest.exe, a zip holding it alone and
# an MSI that installs it for every user of a machine. Each step says how long it took; a step
# that fails says so by name.
# usage: packaging/windows/build.sh [--version VERSION] [BUILD_FOLDER]
#   (default build-windows; run by ./dev.sh windows). --version builds another version than the
#   release's from the same tree, as an upgrade test needs: its exe, zip and MSI go to
#   BUILD_FOLDER/version-VERSION, the build folder of the program being shared.
set -euo pipefail
cd "$(dirname "$0")/../.."

other_version=
if [ "${1:-}" = --version ]; then
    other_version=${2:?"--version needs a version"}
    shift 2
fi
build=$(realpath -m "${1:-build-windows}")
toolchain=$PWD/packaging/windows/toolchain.cmake
installer=$PWD/packaging/windows/installer.xml
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# shellcheck source=packaging/windows/qt.sh
source packaging/windows/qt.sh

current_step=
qt_staging=
finish()
{
    local status=$?
    [ -z "$qt_staging" ] || rm -rf "$qt_staging"
    [ "$status" -eq 0 ] || echo "windows build: step \"$current_step\" failed" >&2
}
trap finish EXIT
trap 'exit 1' INT TERM

step()
{
    local started=$SECONDS
    current_step=$1
    shift
    echo "== $current_step"
    "$@"
    echo "== $current_step: $((SECONDS - started)) s"
}

mkdir -p "$build"
if qt_cached; then
    echo "== Qt for Windows from the cache: $qt_prefix"
else
    step "fetch the Qt source" qt_fetch
    step "unpack the Qt source with Debian's patches" qt_unpack
    step "configure Qt" qt_configure
    step "build Qt" qt_build
    step "install Qt into the cache" qt_install
fi

version=${other_version:-$(sed -n 's/^set(chemtest_release \([0-9.]*\))/\1/p' CMakeLists.txt)}
out=$build
[ -z "$other_version" ] || out=$build/version-$other_version
# Windows Installer compares only the first three fields of ProductVersion (8, 8 and 16 bits), so
# a release raised in the fourth alone would be no upgrade: the third and fourth fields are
# folded into the third, c.d becoming 256 c + d, which keeps every version's order.
IFS=. read -r -a fields <<<"$version"
[ "${#fields[@]}" -eq 4 ] && [[ "$version" =~ ^[0-9.]+$ ]] &&
    [ "${fields[0]}" -le 255 ] && [ "${fields[1]}" -le 255 ] &&
    [ "${fields[2]}" -le 255 ] && [ "${fields[3]}" -le 255 ] || {
    echo "version \"$version\": four numbers of 0 to 255 wanted" >&2
    exit 1
}
product_version=${fields[0]}.${fields[1]}.$((fields[2] * 256 + fields[3]))
werror=OFF
[ -n "${CI:-}" ] && werror=ON

build_program()
{
    local qt_toolchain=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake
    # CMake reads the toolchain file at a build folder's first configure only.
    [ "$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$build/program/CMakeCache.txt" 2>/dev/null)" = \
        "$qt_toolchain" ] || rm -rf "$build/program"
    cmake -S . -B "$build/program" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=OFF -DCHEMTEST_VERSION="$other_version" -DCHEMTEST_WERROR="$werror" >/dev/null
    cmake --build "$build/program" --parallel "$jobs"
    mkdir -p "$out"
    x86_64-w64-mingw32-strip -o "$out/chemtest.exe" "$build/program/chemtest.exe"
    x86_64-w64-mingw32-strip -o "$out/closeprogram.dll" "$build/program/closeprogram.dll"
}

make_zip()
{
    rm -f "$out/chemtest-$version.zip"
    zip -j -X -q "$out/chemtest-$version.zip" "$out/chemtest.exe"
}

# The Russian texts of the MSI's tables, stood for in installer.xml by these markers.
msi_texts=("@NAME@" "Тест по химии" "@NEWER@" "Уже установлена более новая версия программы."
    "@TOO_OLD@" "Программе нужна Windows 10 версии 1703 или более поздняя.")
# The summary that Explorer shows in the file's properties, by property number: title, subject,
# keywords, comments, and the platform with the one language of the texts.
msi_summary=(2 "Установочный пакет" 3 "Тест по химии $version" 5 "Установщик"
    6 "Программа «Тест по химии» $version для всех пользователей компьютера." 7 "x64;1049")

make_msi()
{
    local work=$out/msi msi=$out/msi/chemtest.msi table i
    rm -rf "$work"
    mkdir -p "$work"
    cp "$out/chemtest.exe" "$out/closeprogram.dll" resources/icon/mainicon.ico "$work"
    # Notepad and its like want CR LF.
    sed 's/$/\r/' packaging/copyright >"$work/copyright.txt"
    # wixl finds the files the installer names in the folder it runs in.
    (cd "$work" && wixl -a x64 -D Version="$version" -D ProductVersion="$product_version" \
        -o chemtest.msi "$installer")
    printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
    msibuild "$msi" -i "$work/_ForceCodepage.idt"
    for table in $(msiinfo tables "$msi"); do
        # A table with streams is exported with them, as files under the folder it runs in.
        (cd "$work" && msiinfo export "$msi" "$table" >"$table.idt")
        grep -q '@[A-Z_]*@' "$work/$table.idt" || continue
        for ((i = 0; i < ${#msi_texts[@]}; i += 2)); do
            sed -i "s/${msi_texts[i]}/${msi_texts[i + 1]}/g" "$work/$table.idt"
        done
        msibuild "$msi" -i "$work/$table.idt"
        if msiinfo export "$msi" "$table" | grep -q '@[A-Z_]*@'; then
            echo "the MSI's $table table still has a marker" >&2
            return 1
        fi
    done
    # The summary is stored as the bytes it is imported as, so it goes in as code page 1251.
    msiinfo export "$msi" _SummaryInformation >"$work/summary.idt"
    for ((i = 0; i < ${#msi_summary[@]}; i += 2)); do
        sed -i "s/^${msi_summary[i]}\t.*/${msi_summary[i]}\t${msi_summary[i + 1]}\r/" \
            "$work/summary.idt"
    done
    iconv -f UTF-8 -t CP1251 "$work/summary.idt" >"$work/_SummaryInformation.idt"
    msibuild "$msi" -i "$work/_SummaryInformation.idt"
    # Another build of the installed version replaces it too, rather than going in beside it:
    # the versions replaced take in their upper bound (attribute 512). Attributes is part of the
    # table's key, which SQL cannot update, so the row goes through an export.
    (cd "$work" && msiinfo export "$msi" Upgrade >Upgrade.idt)
    sed -i 's/\t1\t\tWIX_UPGRADE_DETECTED\r$/\t513\t\tWIX_UPGRADE_DETECTED\r/' "$work/Upgrade.idt"
    grep -q $'\t513\t\tWIX_UPGRADE_DETECTED\r$' "$work/Upgrade.idt" || {
        echo "the MSI's Upgrade table has no row for older versions to widen" >&2
        return 1
    }
    msibuild "$msi" -i "$work/Upgrade.idt"
    # wixl neither sequences custom actions where they belong nor leaves their types plain.
    # The program is closed after costing and before InstallValidate looks for files in use; the
    # install folder is known once costing has ended.
    msibuild "$msi" -q "UPDATE CustomAction SET Type = 1 WHERE Action = 'CloseProgram'" \
        -q "UPDATE CustomAction SET Type = 51 WHERE Action = 'SetInstallLocation'" \
        -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('SetInstallLocation', 1001)" \
        -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('CloseProgram', 1390)"
    mv "$msi" "$out/chemtest-$version.msi"
    rm -rf "$work"
}

step "build chemtest.exe" build_program
step "make the zip" make_zip
step "make the MSI" make_msi
ls -l "$out/chemtest.exe" "$out/chemtest-$version.zip" "$out/chemtest-$version.msi"
