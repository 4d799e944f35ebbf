# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by build.sh: a static Qt for Windows, cross-built from Debian's own source of the host's
# Qt (its patches carry the security fixes) and kept in a cache that every clone shares, under a
# key made of the source's checksum, the options below, the toolchain file and the compiler.
#   qt_cached          sets qt_prefix to a cached Qt made from the host's Qt version, if any
#   qt_fetch           downloads the source package into $qt_work through apt of its own
#   qt_unpack          unpacks it with Debian's patches applied
#   qt_configure       configures qtbase; qt_build builds it
#   qt_install         installs it into the cache under its key and sets qt_prefix
# Needs build (the build folder), toolchain (the toolchain file) and jobs (the build's
# parallelism) set by the caller.

qt_cache=${XDG_CACHE_HOME:-$HOME/.cache}/chemtest/windows-qt
qt_work=$build/qt
qt_package=$(dpkg-query -W -f='${source:Package}' qt6-base-dev)
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_compiler=x86_64-w64-mingw32-g++-posix
qt_prefix=

# Core, Gui, Widgets, the Windows platform, JPEG and the classic "Windows" style, and Qt Test for
# running the layer's tests on Windows' platform code; nothing else.
# The dfsg tree has no wintab, so no tablet events; DirectWrite 3 needs Direct2D.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_style_fusion=OFF
    -DFEATURE_style_windowsvista=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    # Qt's own copies of these, never whatever mingw-w64 packages a machine happens to have.
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)

qt_key()
{
    {
        sha256sum <"$1"
        printf '%s\n' "${qt_options[@]}"
        cat "$toolchain"
        "$qt_compiler" --version | head -n 1
    } | sha256sum | cut -c 1-16
}

qt_cached()
{
    local dsc key
    for dsc in "$qt_cache"/*/source.dsc; do
        [ -f "$dsc" ] || continue
        grep -qx "Version: $qt_version" "$dsc" || continue
        key=$(qt_key "$dsc")
        if [ "$(dirname "$dsc")" = "$qt_cache/$key" ]; then
            qt_prefix=$qt_cache/$key
            return 0
        fi
    done
    return 1
}

# apt with a source list, lists and caches of its own under the build folder: the system's apt
# configuration and state stay as they are.
qt_apt()
{
    local apt=$qt_work/apt
    apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources" \
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" \
        -o APT::Sandbox::User="$(id -un)" "$@"
}

qt_fetch()
{
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    rm -rf "$qt_work"
    mkdir -p "$qt_work/apt/sources" "$qt_work/apt/lists/partial" "$qt_work/apt/cache/archives/partial"
    # The system's own entries for Debian's archive (its mirrors, its suites), as source entries.
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
        awk -v c="$codename" '$3 == "main" && ($2 == c || $2 == c "-updates" || $2 == c "-security") {
            print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]", $1, $2, "main" }' |
        sort -u >"$qt_work/apt/sources/debian.list"
    [ -s "$qt_work/apt/sources/debian.list" ] || {
        echo "the system's apt sources have no entry for Debian $codename main" >&2
        return 1
    }
    qt_apt -qq update
    (cd "$qt_work" && qt_apt -q source --download-only "$qt_package=$qt_version")
    qt_dsc=$qt_work/${qt_package}_${qt_version#*:}.dsc
    [ -f "$qt_dsc" ]
}

qt_unpack()
{
    dpkg-source --no-check -x "$qt_dsc" "$qt_work/source"
}

qt_configure()
{
    qt_key=$(qt_key "$qt_dsc")
    cmake -S "$qt_work/source" -B "$qt_work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_cache/$qt_key" \
        "${qt_options[@]}" >"$qt_work/configure.log" ||
        {
            tail -n 40 "$qt_work/configure.log" >&2
            return 1
        }
}

qt_build()
{
    cmake --build "$qt_work/build" --parallel "$jobs" >"$qt_work/build.log" ||
        {
            tail -n 40 "$qt_work/build.log" >&2
            return 1
        }
}

# Installed beside the cache first and moved into place whole, so that a run that stops part-way
# leaves no Qt in the cache that looks finished.
qt_install()
{
    qt_staging=$qt_cache/.staging-$qt_key
    rm -rf "$qt_staging"
    DESTDIR=$qt_staging cmake --install "$qt_work/build" >"$qt_work/install.log"
    cp "$qt_dsc" "$qt_staging$qt_cache/$qt_key/source.dsc"
    rm -rf "${qt_cache:?}/$qt_key"
    mv "$qt_staging$qt_cache/$qt_key" "$qt_cache/$qt_key"
    rm -rf "$qt_staging"
    qt_staging=
    qt_prefix=$qt_cache/$qt_key
    # The source and the build are of no more use once the cache holds the result.
    rm -rf "$qt_work"
}
