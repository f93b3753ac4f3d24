#!/bin/sh
# Checks that every tracked C++ file follows .clang-format; prints the deviations
# and fails when there is one. Changes nothing.
set -e
cd "$(dirname "$0")/.."
CF=${CLANG_FORMAT:-clang-format}
command -v "$CF" >/dev/null 2>&1 || { echo "format-pruefen: $CF fehlt" >&2; exit 2; }
git ls-files -z '*.cpp' '*.h' | xargs -0 "$CF" --dry-run -Werror
