#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI: makes the Debian package (./dev.sh package, lintian included), installs it on this machine,
# starts the installed program on a private X server until its title window is drawn, and
# removes the package again; then installs the same build into a folder of its own with
# `cmake --install --prefix`. Needs root or sudo. It refuses to run where anything of the
# package is on the machine already, so that it leaves the machine as it found it.
# usage: packaging/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tests/e2e/xsession.sh
source tests/e2e/xsession.sh

title_window='Тест по химии КСОШ №3'
packages="xvfb openbox xdotool x11-utils imagemagick binutils"

die()
{
    echo "check-package: $*" >&2
    exit 1
}

for tool in "${xsession_tools[@]}" import convert readelf; do
    command -v "$tool" >/dev/null || die "no $tool (needs the Debian packages $packages)"
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

./dev.sh package
deb=$(echo build-package/chemtest_*.deb)
[ -f "$deb" ] || die "no package in build-package/"
echo "$deb: $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Depends Recommends

# The package's files as installed, without the folders.
mapfile -t files < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|; /[^/]$/p')
# An empty list would let every check of the files below pass without looking at one.
grep -qx /usr/bin/chemtest <<<"$(printf '%s\n' "${files[@]}")" || die "$deb holds no /usr/bin/chemtest"
package_installed()
{
    dpkg-query -W -f='${Status}' chemtest 2>/dev/null | grep -qv '^unknown ok not-installed'
}
package_installed && die "chemtest is installed already; remove it first"
for file in "${files[@]}"; do
    [ ! -e "$file" ] || die "$file exists already; it would be replaced and then removed"
done

work=$(mktemp -d)
app_pid=
installed=
cleanup()
{
    [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
    [ -z "$app_pid" ] || wait "$app_pid" 2>/dev/null || true
    xsession_stop
    [ -z "$installed" ] || "${sudo[@]}" dpkg --purge chemtest >/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# The libraries are all in the system's folders, so a run path could only point into a build.
no_run_path()
{
    local dynamic
    dynamic=$(readelf -d "$1") || die "readelf cannot read $1"
    ! grep -E 'RPATH|RUNPATH' <<<"$dynamic" || die "$1 has a run path"
}

# dpkg -i installs nothing else: a dependency this machine lacks stops it, loudly.
installed=yes
"${sudo[@]}" dpkg -i "$deb"
no_run_path /usr/bin/chemtest
sections=$(readelf -S /usr/bin/chemtest) || die "readelf cannot read /usr/bin/chemtest"
! grep -E '\.(symtab|debug_)' <<<"$sections" || die "/usr/bin/chemtest is not stripped"

title_id()
{
    xdotool search --onlyvisible --name "^$title_window\$" 2>/dev/null
}

# The title picture alone has hundreds of colours; a mapped window not yet drawn has one.
title_drawn()
{
    local id colours
    id=$(title_id) || return 1
    colours=$(import -silent -window "$id" png:- 2>/dev/null | convert - -format %k info:) || return 1
    [ "$colours" -ge 256 ]
}

xsession_start 1024 768
/usr/bin/chemtest >"$work/chemtest.log" 2>&1 &
app_pid=$!
if ! poll 20 title_drawn; then
    cat "$work/chemtest.log" >&2
    die "the installed /usr/bin/chemtest showed no drawn \"$title_window\" window"
fi
# The window carries the application icon in the sizes window managers show it, 32 x 32 and the
# theme's 48; the desktop takes the larger ones from the installed theme.
expected='32 48 '
printf '%s\n' "${files[@]}" | grep -qx /usr/share/icons/hicolor/256x256/apps/chemtest.png ||
    die "the package installs no 256 x 256 theme icon"
sizes=$(xprop -len 100000000 -id "$(title_id)" _NET_WM_ICON |
    sed -n 's/.*Icon (\([0-9]*\) x \1).*/\1/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "$expected" ] || die "the window icon has the sizes $sizes, not $expected"
echo "the installed program drew \"$title_window\" with the icon sizes $sizes"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
xsession_stop

"${sudo[@]}" dpkg --purge chemtest
installed=
package_installed && die "chemtest is still installed after dpkg --purge"
for file in "${files[@]}"; do
    [ ! -e "$file" ] || die "$file is left after dpkg --purge"
done

# The same files under a prefix of one's own.
cmake --install build-package --prefix "$work/prefix" >/dev/null
for file in "${files[@]}"; do
    [ -e "$work/prefix/${file#/usr/}" ] || die "cmake --install --prefix put no ${file#/usr/}"
done
no_run_path "$work/prefix/bin/chemtest"
echo "check-package: installed, started, removed; cmake --install --prefix works"
