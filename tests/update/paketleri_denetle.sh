#!/usr/bin/env bash
# Makes both installers with cpack in the build folder and checks them: the Debian package's
# contents and fields, and the self-extracting installer run with "/silent" (into a temporary home)
# and with --prefix.
set -euo pipefail
yapi=$1   # build folder
paket=$2  # package folder (CPACK_PACKAGE_DIRECTORY)
ad=$3     # package file name without extension
cpack=${4:-cpack}
cd "$yapi"
rm -f "$paket/$ad.deb" "$paket/$ad.sh"
"$cpack" -G "DEB;STGZ" >cpack.log 2>&1 || { cat cpack.log; exit 1; }
deb="$paket/$ad.deb"
sh="$paket/$ad.sh"

icerik=$(dpkg-deb -c "$deb")
for f in ./usr/bin/telmira-b2b ./usr/share/applications/telmira-b2b.desktop \
         ./usr/share/icons/hicolor/scalable/apps/telmira-b2b.svg; do
  grep -q " $f\$" <<<"$icerik" || { echo "paket içinde yok: $f"; echo "$icerik"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Package)" = telmira-b2b ] || { echo "paket adı yanlış"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "Qt bağımlılığı yok"; dpkg-deb -f "$deb"; exit 1; }
gecici=$(mktemp -d)
trap 'rm -rf "$gecici"' EXIT
dpkg-deb -x "$deb" "$gecici/deb"
grep -qx "Exec=telmira-b2b" "$gecici/deb/usr/share/applications/telmira-b2b.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$gecici/deb/usr/share/applications/telmira-b2b.desktop"
fi

# The self-update's way: "/silent" alone, no questions (stdin closed), into ~/.local.
HOME="$gecici/ev" sh "$sh" /silent </dev/null
ev="$gecici/ev/.local"
[ -x "$ev/bin/telmira-b2b" ] || { echo "/silent kurmadı"; exit 1; }
grep -qx "Exec=\"$ev/bin/telmira-b2b\"" "$ev/share/applications/telmira-b2b.desktop"
[ -f "$ev/share/icons/hicolor/scalable/apps/telmira-b2b.svg" ]
cmp "$ev/bin/telmira-b2b" "$gecici/deb/usr/bin/telmira-b2b"

# An explicit folder.
sh "$sh" --prefix="$gecici/kurulum" </dev/null >/dev/null
[ -x "$gecici/kurulum/bin/telmira-b2b" ]
# Anything else is refused.
if sh "$sh" --bilinmeyen </dev/null >/dev/null 2>&1; then echo "bilinmeyen seçenek kabul edildi"; exit 1; fi
echo "paketler tamam: $deb $sh"
