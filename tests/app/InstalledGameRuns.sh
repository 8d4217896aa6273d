#!/bin/sh
# Installs the built game into a temporary prefix and starts it from there: the program, its data, the menu entry,
# the icons and the metadata in their places, and a headless race that reads the installed data.
# Arguments: cmake, the build folder.
set -eu
prefix=$(mktemp -d "${TMPDIR:-/tmp}/hopline-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$1" --install "$2" --prefix "$prefix" >/dev/null
for file in bin/hopline share/hopline/courses/01_meadow_dash.json share/hopline/LangTexts.xml \
    share/applications/io.hopline.Hopline.desktop share/metainfo/io.hopline.Hopline.metainfo.xml \
    share/icons/hicolor/16x16/apps/io.hopline.Hopline.png share/icons/hicolor/512x512/apps/io.hopline.Hopline.png; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
env -u HOPLINE_DATA "$prefix/bin/hopline" --headless --race --races 1 --seed 1 --json --log-level info \
    --data-dir "$prefix/data" >"$prefix/out" 2>"$prefix/err"
grep -q '^{"mode":' "$prefix/out" || { echo "no race result:" >&2; cat "$prefix/out" "$prefix/err" >&2; exit 1; }
grep -qF "game data from $prefix/share/hopline" "$prefix/err" || { cat "$prefix/err" >&2; exit 1; }
