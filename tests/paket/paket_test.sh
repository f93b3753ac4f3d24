#!/bin/sh
# Usage: paket_test.sh BUILD_DIR
set -eu
BAU=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

# Built into a directory of its own, so that a "make deb" at the same time is not disturbed.
(cd "$BAU" && cpack -G DEB -B "$TMP/cpack" >"$TMP/cpack.log" 2>&1) || { cat "$TMP/cpack.log"; fehler "cpack"; }
DEB=$(ls "$TMP"/cpack/kurslotse_*.deb)
[ -f "$DEB" ] || fehler "kein Paket gebaut"

# Control data: the dependencies a bare desktop needs at run time.
dpkg-deb -f "$DEB" Depends >"$TMP/depends"
for p in libqt6widgets6 libqt6printsupport6 libqt6svg6 qt6-qpa-plugins fonts-liberation2 fonts-wine; do
  grep -q "$p" "$TMP/depends" || fehler "Abhängigkeit $p fehlt: $(cat "$TMP/depends")"
done
[ "$(dpkg-deb -f "$DEB" Section)" = education ] || fehler "Section"

WURZEL="$TMP/wurzel"
dpkg-deb -x "$DEB" "$WURZEL"
for f in usr/bin/kurslotse usr/bin/kurslotse-stufe \
         usr/share/applications/de.kurslotse.Kurslotse.desktop \
         usr/share/metainfo/de.kurslotse.Kurslotse.metainfo.xml \
         usr/share/mime/packages/de.kurslotse.Kurslotse.xml \
         usr/share/icons/hicolor/scalable/apps/de.kurslotse.Kurslotse.svg \
         usr/share/icons/hicolor/48x48/apps/de.kurslotse.Kurslotse.png \
         usr/share/icons/hicolor/256x256/apps/de.kurslotse.Kurslotse.png \
         usr/share/man/man1/kurslotse.1.gz usr/share/man/man1/kurslotse-stufe.1.gz \
         usr/share/doc/kurslotse/copyright usr/share/doc/kurslotse/changelog.Debian.gz; do
  [ -s "$WURZEL/$f" ] || fehler "$f fehlt im Paket"
done
# Each PNG has the size its directory promises.
for d in "$WURZEL"/usr/share/icons/hicolor/*x*/apps; do
  g=$(basename "$(dirname "$d")")
  b=$(od -An -tu1 -j16 -N8 "$d/de.kurslotse.Kurslotse.png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$b" = "$g" ] || fehler "Symbol $g ist $b groß"
done

desktop-file-validate "$WURZEL/usr/share/applications/de.kurslotse.Kurslotse.desktop" || fehler "desktop-file-validate"
grep -q '^MimeType=application/x-kurslotse-planung;' "$WURZEL/usr/share/applications/de.kurslotse.Kurslotse.desktop" ||
  fehler "MimeType fehlt im Desktop-Eintrag"
grep -q '^Exec=kurslotse --lehrermodus' "$WURZEL/usr/share/applications/de.kurslotse.Kurslotse.desktop" ||
  fehler "Aktion Lehrermodus fehlt"
appstreamcli validate --no-net "$WURZEL/usr/share/metainfo/de.kurslotse.Kurslotse.metainfo.xml" || fehler "appstreamcli"

# The file type as the desktop's MIME database sees it: *.abi is a course plan.
cp -r "$WURZEL/usr/share/mime" "$TMP/mime"
update-mime-database "$TMP/mime" >/dev/null 2>&1 || fehler "update-mime-database"
grep -q 'application/x-kurslotse-planung:\*\.abi' "$TMP/mime/globs" || fehler "Dateityp *.abi fehlt in der MIME-Datenbank"

# The manual pages render without complaint.
for m in kurslotse kurslotse-stufe; do
  w=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$WURZEL/usr/share/man/man1/$m.1.gz" 2>&1 >/dev/null)
  [ -z "$w" ] || fehler "man $m: $w"
done

# Both programs start from the unpacked root with nothing of the build tree.
"$WURZEL/usr/bin/kurslotse-stufe" --hilfe >"$TMP/hilfe" || fehler "kurslotse-stufe --hilfe"
grep -q '^Aufruf: kurslotse-stufe' "$TMP/hilfe" || fehler "Hilfe von kurslotse-stufe"
mkdir "$TMP/stufe"
"$WURZEL/usr/bin/kurslotse-stufe" "$TMP/stufe" >"$TMP/stufe.txt" 2>&1 || [ $? -eq 1 ] || fehler "kurslotse-stufe auf leerem Verzeichnis: $(cat "$TMP/stufe.txt")"
"$WURZEL/usr/bin/kurslotse" --help | grep -q '^Aufruf: kurslotse' || fehler "kurslotse --help"
mkdir "$TMP/fotos" "$TMP/start"
(cd "$TMP/start" && QT_QPA_PLATFORM=offscreen KURSLOTSE_BILDSCHIRMFOTOS="$TMP/fotos" \
   timeout 120 "$WURZEL/usr/bin/kurslotse") || fehler "der Planer aus dem Paket startete nicht"
[ "$(ls "$TMP/fotos" | wc -l)" -eq 5 ] || fehler "der Planer zeigte nicht alle fünf Fenster"

# lintian: warnings are fine, errors are not.
lintian --tag-display-limit 0 "$DEB" >"$TMP/lintian" 2>&1 || true
cat "$TMP/lintian"
if grep -q '^E:' "$TMP/lintian"; then fehler "lintian meldet Fehler"; fi
echo "Paket in Ordnung: $(basename "$DEB")"
