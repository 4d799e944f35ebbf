#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program, built on Linux: a static Qt for Windows (from the cache when it holds one
# for the host's Qt version, see qt.sh), then one static chemtest.exe, a zip holding it alone and
# an MSI that installs it for every user of a machine. Each step says how long it took; a step
# that fails says so by name.
# usage: packaging/windows/build.sh [BUILD_FOLDER]   (default build-windows; run by ./dev.sh windows)
set -euo pipefail
cd "$(dirname "$0")/../.."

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

version=$(sed -n 's/^project(chemtest VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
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
        -DBUILD_TESTING=OFF -DCHEMTEST_WERROR="$werror" >/dev/null
    cmake --build "$build/program" --parallel "$jobs"
    x86_64-w64-mingw32-strip -o "$build/chemtest.exe" "$build/program/chemtest.exe"
}

make_zip()
{
    rm -f "$build/chemtest-$version.zip"
    zip -j -X -q "$build/chemtest-$version.zip" "$build/chemtest.exe"
}

# The Russian texts of the MSI, stood for in installer.xml by these markers.
msi_texts=("@NAME@" "Тест по химии" "@NEWER@" "Уже установлена более новая версия программы.")

make_msi()
{
    local work=$build/msi table i
    rm -rf "$work"
    mkdir -p "$work"
    cp "$build/chemtest.exe" "$work"
    # Notepad and its like want CR LF.
    sed 's/$/\r/' packaging/copyright >"$work/copyright.txt"
    # wixl finds the files the installer names in the folder it runs in.
    (cd "$work" && wixl -a x64 -D Version="$version" -o chemtest.msi "$installer")
    printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
    msibuild "$work/chemtest.msi" -i "$work/_ForceCodepage.idt"
    for table in $(msiinfo tables "$work/chemtest.msi"); do
        msiinfo export "$work/chemtest.msi" "$table" >"$work/$table.idt"
        grep -q '@[A-Z]*@' "$work/$table.idt" || continue
        for ((i = 0; i < ${#msi_texts[@]}; i += 2)); do
            sed -i "s/${msi_texts[i]}/${msi_texts[i + 1]}/g" "$work/$table.idt"
        done
        msibuild "$work/chemtest.msi" -i "$work/$table.idt"
        if msiinfo export "$work/chemtest.msi" "$table" | grep -q '@[A-Z]*@'; then
            echo "the MSI's $table table still has a marker" >&2
            return 1
        fi
    done
    mv "$work/chemtest.msi" "$build/chemtest-$version.msi"
    rm -rf "$work"
}

step "build chemtest.exe" build_program
step "make the zip" make_zip
step "make the MSI" make_msi
ls -l "$build/chemtest.exe" "$build/chemtest-$version.zip" "$build/chemtest-$version.msi"
