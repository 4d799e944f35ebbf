#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for the project and builds it, then starts the quiz, runs the tests
# or makes the Debian package.
#   ./dev.sh run      install what is missing, build, start the quiz
#   ./dev.sh test     install what is missing, build, run every test
#   ./dev.sh package  install what is missing, build without the tests, make the .deb in
#                     build-package/ and check it with lintian
#   ./dev.sh windows  install what is missing, cross-build the Windows program: chemtest.exe,
#                     its zip and its MSI in build-windows/ (see packaging/windows/build.sh)
# CHEMTEST_PRESET picks another CMake preset for run and test (CI uses "asan"); under CI warnings
# are errors. CMAKE_BUILD_PARALLEL_LEVEL sets the number of compile jobs; unset, it is what the
# free memory allows.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
run | test | package | windows) ;;
*)
    echo "usage: $0 run|test|package|windows" >&2
    exit 2
    ;;
esac

# libxcb1-dev: the layer reads the window manager's frame, and the start-up benchmark reads
# windows back, from the X server. Qt's own texts (menus, the names of Qt's parts that screen
# readers read) come from Qt's translations.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev fonts-liberation2
    qt6-translations-l10n)
case "$mode" in
# The end-to-end tests drive the real program on a private X server (python3-xlib asks openbox
# and the program whether they have caught up), read the results window with OCR, the whole
# program through AT-SPI on a private D-Bus session, and what the Orca screen reader says of it
# through speech-dispatcher, and run it under weston (whose weston-debug reads where each window
# was put) with Xwayland and Qt's Wayland plugin, and under KWin's Wayland compositor (its
# scripts and shortcuts called with gdbus); the packaging tests validate the desktop entry and
# the AppStream metadata; a Python script checks the layer's includes.
test) packages+=(python3 xvfb openbox xdotool x11-utils python3-xlib imagemagick tesseract-ocr
    tesseract-ocr-rus dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher weston xwayland qt6-wayland
    kwin-wayland libglib2.0-bin desktop-file-utils appstream) ;;
# CPack finds the library dependencies with dpkg-shlibdeps (dpkg-dev) and file; lintian checks
# the package.
package) packages+=(dpkg-dev file lintian) ;;
# Qt's source comes through apt-get source, unpacked with dpkg-source; mingw-w64 builds, wixl
# makes the MSI. The run under Wine (tests/windows-program/) reads the exe back with pefile and
# the results window with OCR.
windows) packages+=(dpkg-dev mingw-w64 g++-mingw-w64-x86-64-posix msitools wixl zip wine wine64
    python3-pefile xvfb openbox xdotool x11-utils imagemagick tesseract-ocr tesseract-ocr-rus) ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi

# A compile with Qt's headers takes up to about 1 GiB: at ninja's default of cores + 2 jobs, a
# machine whose memory is partly taken runs out and the kernel kills the compiler. One job per
# free GiB, at least one and at most the cores, unless the caller chose.
if [ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
    cores=$(nproc)
    free_gib=$(awk '$1 == "MemAvailable:" { print int($2 / 1048576) }' /proc/meminfo)
    jobs=$((free_gib < cores ? free_gib : cores))
    [ "$jobs" -ge 1 ] || jobs=1
    [ "$jobs" -eq "$cores" ] ||
        echo "dev.sh: $free_gib GiB of memory free, so $jobs of the $cores cores compile at" \
            "once (CMAKE_BUILD_PARALLEL_LEVEL sets it)" >&2
    export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
fi

[ "$mode" = windows ] && exec packaging/windows/build.sh

preset=${CHEMTEST_PRESET:-default}
[ "$mode" = package ] && preset=package
build=build
[ "$preset" = default ] || build=build-$preset
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake --preset "$preset" -DCHEMTEST_WERROR="$werror" >/dev/null
cmake --build --preset "$preset"

case "$mode" in
run) exec "$build/app/chemtest" ;;
test) ctest --preset "$preset" ;;
package)
    # One package in the folder, so that the glob below names it alone.
    rm -f "$build"/chemtest_*.deb
    cpack --preset package
    lintian --fail-on error,warning "$build"/chemtest_*.deb
    echo "lintian passed"
    ;;
esac
