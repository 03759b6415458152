#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks what a desktop would find there.
# usage: check-install-tree.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1 version=$2 id=$3
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
root=$dest/usr
sizes=(16 22 24 32 48 64 128 256)

expected=(bin/norq-control bin/norq-camctl lib/udev/rules.d/70-norq-camera.rules
          "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
          "share/icons/hicolor/scalable/apps/$id.svg" share/man/man1/norq-camctl.1.gz
          share/man/man1/norq-control.1.gz share/doc/norq-control/copyright
          share/doc/norq-control/changelog.gz)
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || fail "not installed: /usr/$file"
done

# A PNG's width and height are the two big-endian words after its 16-byte header.
for size in "${sizes[@]}"; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || continue
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
                  awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "$png is ${w}x${h}, not ${size}x${size}"
done

desktop=$root/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli rejects the metainfo"
grep -qx 'Name=Norq. Control de cámara' "$desktop" || fail "desktop file: wrong Name"
grep -qx "Icon=$id" "$desktop" || fail "desktop file: Icon is not $id"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/bin/$exec_name" ] || fail "desktop file starts '$exec_name', which is not installed"

for page in norq-camctl norq-control; do
  warnings=$(zcat "$root/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1) ||
    fail "groff cannot read the $page man page"
  [ -z "$warnings" ] || fail "$page man page warnings: $warnings"
done

# The one version: the changelog's newest entry and the metainfo's release carry it.
newest=$(zcat "$root/share/doc/norq-control/changelog.gz" | head -1)
[ "$newest" = "norq-control ($version) unstable; urgency=medium" ] ||
  fail "changelog's newest entry is '$newest'"
metainfo=$root/share/metainfo/$id.metainfo.xml
grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "$metainfo" ||
  fail "metainfo has no release $version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "metainfo has no project_license"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$root/share/doc/norq-control/copyright" || fail "copyright is not machine-readable"

printed=$("$root/bin/norq-camctl" --version)
[ "$printed" = "norq-camctl $version" ] || fail "installed norq-camctl --version prints '$printed'"

# The installed tool finds its serve helper and its archive module where they were installed,
# and maps neither the network libraries nor libzip itself.
needed=$(readelf -dW "$root/bin/norq-camctl")
for library in libQt6Network libQt6HttpServer libzip; do
  ! grep -q "\[$library" <<<"$needed" || fail "installed norq-camctl needs $library"
done
said=$("$root/bin/norq-camctl" serve --listen nowhere 2>&1) && status=0 || status=$?
[ "$status" = 2 ] && [ "$said" = "--listen takes ADDRESS:PORT, such as 127.0.0.1:8470" ] ||
  fail "installed norq-camctl serve does not reach its helper: status $status, '$said'"
home=$dest/home
mkdir -p "$home/Documents/Presets"
HOME=$home XDG_CONFIG_HOME=$home/.config "$root/bin/norq-camctl" export "$home/all.prs" >/dev/null ||
  fail "installed norq-camctl export does not reach its module"

[ "$failures" -eq 0 ] || exit 1
echo "install tree complete: ${#expected[@]} files, validators pass"
