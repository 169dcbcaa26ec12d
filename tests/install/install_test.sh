#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file of a
# desktop installation is there and passes its validator; then builds the
# Debian package from the same tree and checks its contents and dependencies.
#
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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
          share/doc/orbit-simulators/THIRD-PARTY-NOTICES share/doc/orbit-simulators/README.md)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/tramonta.png"
               "share/icons/hicolor/${size}x$size/apps/radedi.png")
done
for page in tramonta radedi tramonta-flight radedi-throw; do
    expected+=("share/man/man1/$page.1")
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
for page in share/man/man1/*.1; do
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
for file in "${expected[@]}" share/applications/ share/metainfo/; do
    grep -q "^\./usr/$file" "$work/contents" || fail "the package lacks /usr/$file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libjpeg62-turbo libqt6widgets6; do
    [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done
[[ $depends != *-dev* && $depends != *gtest* ]] || fail "Depends holds build packages: $depends"
echo "ok: package $(basename "$deb"), depends on $depends"
