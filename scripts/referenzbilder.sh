#!/bin/sh
# Renews the stored window pictures the screenshot test compares with
# (tests/ui/referenzen/<width>x<height>/). Run after an intended change of the
# windows, then look at the new pictures before committing them.
# Usage: sh scripts/referenzbilder.sh [build directory, default: build]
set -e
BUILD=${1:-build}
cmake --build "$BUILD" --target kurslotse ui_bildschirmfoto_test
KURSLOTSE_REFERENZEN_ERNEUERN=1 "$BUILD/tests/ui/ui_bildschirmfoto_test" --gtest_filter='Bildschirme/Bildvergleich.*'
git status --short tests/ui/referenzen
