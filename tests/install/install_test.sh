#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file of a
# desktop installation is there and passes its validator; then builds the
# Debian package from the same tree and checks its contents and dependencies.
# A build with Debian's build flags (HARDENED is ON) makes the package a
# school's image installs, and its package is checked as Debian checks its
# own: lintian, hardening-check, and dependencies that hold everything the
# programs load, without recommended packages.
#
#   install_test.sh BUILD_DIR HARDENED
set -euo pipefail
build=$1
hardened=$2
work=$(mktemp -d)
WORK=$work
source "$(dirname "$0")/../e2e/xvfb_session.sh"
trap 'stop_all; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/usr" >/dev/null
cd "$work/usr"

expected=(bin/tramonta bin/radedi bin/tramonta-flight bin/radedi-throw
          share/icons/hicolor/scalable/apps/tramonta.svg
          share/icons/hicolor/scalable/apps/radedi.svg
          share/doc/orbit-simulators/LICENSE share/doc/orbit-simulators/copyright
          share/doc/orbit-simulators/THIRD-PARTY-NOTICES share/doc/orbit-simulators/README.md
          share/doc/orbit-simulators/changelog.gz)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/tramonta.png"
               "share/icons/hicolor/${size}x$size/apps/radedi.png")
done
for page in tramonta radedi tramonta-flight radedi-throw; do
    expected+=("share/man/man1/$page.1.gz")
done
for file in "${expected[@]}"; do
    [ -s "$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256; do
    got=$(identify -format '%wx%h' "share/icons/hicolor/${size}x$size/apps/tramonta.png")
    [ "$got" = "${size}x$size" ] || fail "the $size pixel icon is $got"
done
cmp -s share/doc/orbit-simulators/LICENSE /usr/share/common-licenses/GPL-3 ||
    fail "LICENSE is not the GPL 3"

for program in tramonta radedi; do
    desktop=(share/applications/*."$program".desktop)
    metainfo=(share/metainfo/*."$program".metainfo.xml)
    [ -f "${desktop[0]}" ] || fail "no desktop file for $program"
    [ -f "${metainfo[0]}" ] || fail "no metainfo for $program"
    grep -qx "Exec=$program" "${desktop[0]}" || fail "${desktop[0]} does not start $program"
    grep -qx "Icon=$program" "${desktop[0]}" || fail "${desktop[0]} names another icon"
    desktop-file-validate "${desktop[0]}" || fail "desktop-file-validate ${desktop[0]}"
    appstreamcli validate --no-net "${metainfo[0]}" >"$work/appstream.log" ||
        { cat "$work/appstream.log" >&2; fail "appstreamcli validate ${metainfo[0]}"; }
    # The metainfo names the desktop file it describes.
    grep -q "<launchable type=\"desktop-id\">$(basename "${desktop[0]}")</launchable>" \
        "${metainfo[0]}" || fail "${metainfo[0]} names another desktop file"
done
# The changelog's latest entry is the release the metainfo names.
zcat share/doc/orbit-simulators/changelog.gz >"$work/changelog"
version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
released=$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)
for metainfo in share/metainfo/*.metainfo.xml; do
    grep -q "<release version=\"$version\" date=\"$released\">" "$metainfo" ||
        fail "$metainfo names another release than the changelog ($version of $released)"
done
for page in share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
bin/tramonta-flight --version | grep -q '^tramonta-flight [0-9]' || fail "installed tool does not run"
echo "ok: install into a prefix"

# The package, from the tree that is already built.
cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/package/*.deb)
dpkg-deb --contents "$deb" | awk '{ print $6 }' >"$work/contents"
licence=share/doc/orbit-simulators/LICENSE
for file in "${expected[@]}" share/applications/ share/metainfo/; do
    [ "$file" = $licence ] && continue
    grep -q "^\./usr/$file" "$work/contents" || fail "the package lacks /usr/$file"
done
# The copyright file points to the system's copy of the licence instead.
! grep -q "^\./usr/$licence" "$work/contents" || fail "the package holds a copy of the GPL"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not the changelog's $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libjpeg62-turbo libqt6widgets6; do
    [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done
[[ $depends != *-dev* && $depends != *gtest* ]] || fail "Depends holds build packages: $depends"
echo "ok: package $(basename "$deb"), depends on $depends"

if [ "$hardened" != ON ]; then
    echo "skipped: lintian, hardening-check and the dependency closure (a build without Debian's build flags)"
    exit 0
fi

# No error and no warning from lintian, with every check it has. The
# informational and pedantic findings are shown.
lintian -I -E --pedantic --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian"; }
grep -v 'running with root privileges' "$work/lintian.log" || true
echo "ok: lintian"

mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
programs=(tramonta radedi tramonta-flight radedi-throw)
# Control-flow marks need C library start files that have them, which
# Debian 12's have not.
cf_check=()
readelf -n /usr/lib/x86_64-linux-gnu/Scrt1.o | grep -q 'x86 feature: IBT' || cf_check=(--nocfprotection)
for program in "${programs[@]}"; do
    hardening-check "${cf_check[@]}" "$work/root/usr/bin/$program" >"$work/hardening.log" ||
        { cat "$work/hardening.log" >&2; fail "hardening-check $program"; }
done
echo "ok: hardening-check ${programs[*]}"

# The packages an image gets for this one without recommended packages: its
# dependencies resolved against an empty package status.
: >"$work/status"
apt-get -s -o Dir::State::status="$work/status" --no-install-recommends install "$deb" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get cannot resolve the package"; }
awk '/^Inst / { print $2 }' "$work/apt.log" | sort -u >"$work/closure"
grep -qx qt6-qpa-plugins "$work/closure" || fail "the dependencies lack qt6-qpa-plugins"

# Every shared object the programs load at start: the windows' as they show
# in a virtual display (with the platform plugin and what it loads), the
# tools' as the dynamic linker lists them.
start_display
trap 'stop_all; rm -rf "$work"' EXIT
for window in tramonta:Tramonta radedi:Erdradedibahn; do
    start_app "$work/root/usr/bin/${window%%:*}" "${window#*:}"
    awk '$6 ~ /\.so(\.|$)/ { print $6 }' "/proc/$APP_PID/maps" >>"$work/objects"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
done
for tool in tramonta-flight radedi-throw; do
    ldd "$work/root/usr/bin/$tool" | awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }' \
        >>"$work/objects"
done
grep -q '/platforms/libqxcb\.so$' "$work/objects" || fail "the windows did not load the xcb platform plugin"

# dpkg knows a file by the path its package ships it at, which on a merged
# /usr may lie under /lib: each object is looked up by both.
sort -u "$work/objects" | xargs realpath | sort -u >"$work/real"
sed 's|^/usr/|/|' "$work/real" | cat - "$work/real" | sort -u | xargs dpkg -S 2>/dev/null |
    sed -n 's|^\(.*\): \(/.*\)$|\1 \2|p' >"$work/owners" || true
missing=()
while read -r object; do
    owners=$(awk -v a="$object" -v b="${object#/usr}" '$NF == a || $NF == b { $NF = ""; print }' \
        "$work/owners" | tr -d ',' | sed 's/:[a-z0-9]*//g')
    found=no
    for owner in $owners; do
        grep -qx "$owner" "$work/closure" && found=yes
    done
    [ $found = yes ] || missing+=("$object (${owners:-no package})")
done <"$work/real"
[ ${#missing[@]} -eq 0 ] || fail "loaded at start, but in no package the dependencies bring: ${missing[*]}"
echo "ok: $(wc -l <"$work/real") shared objects loaded at start, all in the $(wc -l <"$work/closure") packages the dependencies bring without recommends"
