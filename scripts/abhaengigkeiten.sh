#!/bin/sh
# Installs the Debian packages the build and the tests need, only those that are missing.
set -e
PAKETE="g++ make cmake ninja-build pkg-config git
libgtest-dev libgmock-dev libbenchmark-dev
qt6-base-dev qt6-svg-dev libgl-dev
fonts-liberation2 fonts-wine fontconfig
xvfb xauth x11-utils poppler-utils zbar-tools libzbar-dev
at-spi2-core python3-pyatspi dbus
clang clang-format libclang-rt-14-dev nlohmann-json3-dev coinor-libcbc-dev
emscripten node-acorn nodejs chromium librsvg2-bin fonttools
qt6-translations-l10n qt6-qpa-plugins
dpkg-dev lintian appstream desktop-file-utils shared-mime-info
nginx libnginx-mod-http-brotli-static"
# npm comes with some node builds; Debian ships it apart.
command -v npm >/dev/null 2>&1 || PAKETE="$PAKETE npm"

FEHLT=""
for p in $PAKETE; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    FEHLT="$FEHLT $p"
  fi
done
[ -z "$FEHLT" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Es fehlen Pakete:$FEHLT" >&2
  echo "Bitte als root ausführen oder die Pakete selbst installieren." >&2
  exit 1
fi
echo "Installiere:$FEHLT"
export DEBIAN_FRONTEND=noninteractive
apt-get update
# shellcheck disable=SC2086
apt-get install -y --no-install-recommends $FEHLT
