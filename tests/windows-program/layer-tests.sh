#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI: the Qt Test programs of the layer (tests/formlib) and of the windows (tests/windows),
# cross-built against the static Qt for Windows and run by ctest under Wine on a private X server
# with openbox: on offscreen and on Qt's Windows platform, each at 96 and 144 dpi, then the
# windows' sizes and their look (all tabs in one row) at 120 and 192 dpi on the Windows platform.
# Each dpi has its Wine server started again. Sources tests/e2e/xsession.sh, wineprefix.sh beside it and packaging/windows/qt.sh.
# usage: tests/windows-program/layer-tests.sh [BUILD_FOLDER]   (default build-windows, whose Qt
#        ./dev.sh windows put in the cache; the tests are built in BUILD_FOLDER/tests)
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/e2e/xsession.sh
source tests/e2e/xsession.sh
# shellcheck source=tests/windows-program/wineprefix.sh
source tests/windows-program/wineprefix.sh

build=$(realpath -m "${1:-build-windows}")
toolchain=$PWD/packaging/windows/toolchain.cmake
jobs=$(nproc)
# shellcheck source=packaging/windows/qt.sh
source packaging/windows/qt.sh
need_tools "wine wine64 xvfb openbox xdotool x11-utils" wine wineboot wineserver winepath \
    "${xsession_tools[@]}"
qt_cached || {
    echo "no Qt for Windows in the cache: run ./dev.sh windows first" >&2
    exit 1
}

tests=$build/tests
qt_toolchain=$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake
werror=OFF
[ -n "${CI:-}" ] && werror=ON
# CMake reads the toolchain file at a build folder's first configure only.
[ "$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' "$tests/CMakeCache.txt" 2>/dev/null)" = \
    "$qt_toolchain" ] || rm -rf "$tests"
started=$SECONDS
cmake -S . -B "$tests" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=ON -DCHEMTEST_WERROR="$werror" >/dev/null
cmake --build "$tests" --parallel "$jobs"
echo "== the tests built: $((SECONDS - started)) s"

work=$(mktemp -d "$build/layer-tests.XXXXXX")
cleanup()
{
    wineprefix_stop
    xsession_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

xsession_start 1280 1024
unset QT_QPA_PLATFORM
wineprefix_start "$work"

failed=()
# Runs ctest at dpi $1 on platform $2 (offscreen: each test's own; windows: Qt's Windows
# platform, one test at a time, as they share one screen and its focus), with ctest's further
# arguments after.
run()
{
    local dpi=$1 platform=$2 started=$SECONDS
    shift 2
    wineprefix_dpi "$dpi"
    wineprefix_keep
    local platform_override=()
    [ "$platform" = offscreen ] || platform_override=(CHEMTEST_WINE_PLATFORM="$platform")
    echo "== $platform at $dpi dpi"
    env "${platform_override[@]}" ctest --test-dir "$tests" --output-on-failure "$@" ||
        failed+=("$platform at $dpi dpi")
    echo "== $platform at $dpi dpi: $((SECONDS - started)) s"
}

for dpi in 96 144; do
    run "$dpi" offscreen -j3
    run "$dpi" windows
done
for dpi in 120 192; do
    run "$dpi" windows -R '^windows_(scales|look_1)$'
done
if [ ${#failed[@]} -gt 0 ]; then
    printf 'layer tests under Wine failed: %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "layer tests under Wine: all passed"
