#!/bin/sh
# Builds the Debian package kurslotse-web from the site that make web built:
# the static site under /usr/share/kurslotse-web (with its packed copies) and
# the web server snippets for nginx and Apache (conffiles; nothing is switched
# on by installing). Usage: web-paket.sh SITE SERVER-SNIPPETS VERSION OUT-DIR
set -eu
SITE=$1
SERVER=$2
VERSION=$3
ZIEL=$4
HIER=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$SITE/index.html" ] || { echo "FEHLER: keine Seite in $SITE (erst make web)" >&2; exit 1; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
W="$TMP/kurslotse-web"
mkdir -p "$W/DEBIAN" "$W/usr/share/kurslotse-web" "$W/usr/share/doc/kurslotse-web" \
  "$W/etc/nginx/snippets" "$W/etc/apache2/conf-available"
cp -R "$SITE/." "$W/usr/share/kurslotse-web/"
install -m 644 "$SERVER/nginx.conf" "$W/etc/nginx/snippets/kurslotse-web.conf"
install -m 644 "$SERVER/apache.conf" "$W/etc/apache2/conf-available/kurslotse-web.conf"
install -m 644 "$HIER/paket/web/copyright" "$W/usr/share/doc/kurslotse-web/copyright"
gzip -9nc "$HIER/paket/web/changelog.Debian" >"$W/usr/share/doc/kurslotse-web/changelog.Debian.gz"
# Data, not programs: no file of the site is executable.
find "$W/usr" "$W/etc" -type d -exec chmod 755 {} +
find "$W/usr" "$W/etc" -type f -exec chmod 644 {} +
printf '%s\n' /etc/nginx/snippets/kurslotse-web.conf /etc/apache2/conf-available/kurslotse-web.conf >"$W/DEBIAN/conffiles"
GROESSE=$(du -sk --exclude=DEBIAN "$W" | cut -f1)
cat >"$W/DEBIAN/control" <<STEUER
Package: kurslotse-web
Version: $VERSION-1
Architecture: all
Maintainer: Kurslotse-Entwickler <kurslotse@example.org>
Installed-Size: $GROESSE
Section: web
Priority: optional
Suggests: nginx | apache2, libnginx-mod-http-brotli-static
Description: Laufbahnplaner für die gymnasiale Oberstufe im Browser
 Kurslotse im Browser für den Webserver einer Schule: die Seite (WebAssembly,
 rechnet ganz auf dem Gerät der Schülerinnen und Schüler) unter
 /usr/share/kurslotse-web, mit gzip und brotli gepackten Kopien, und je eine
 Einstellung für nginx und Apache, die diese Kopien, den Typ von WebAssembly
 und die Content-Security-Policy der Seite ausliefert.
STEUER
mkdir -p "$ZIEL"
dpkg-deb --root-owner-group -Zxz --build "$W" "$ZIEL/kurslotse-web_${VERSION}-1_all.deb" >/dev/null
echo "$ZIEL/kurslotse-web_${VERSION}-1_all.deb"
