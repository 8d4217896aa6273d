#!/bin/sh
# scripts/play with an already-built tree: its standard output must be the game's JSON lines and nothing else.
# Arguments: the source folder, the build folder.
set -u
root=$1
out=$(HOPLINE_BUILD="$2" "$root/scripts/play" --headless --race --races 2 --seed 3 --json --data-dir "$XDG_DATA_HOME")
status=$?
[ $status -eq 0 ] || { echo "scripts/play exited with $status" >&2; exit 1; }
lines=$(printf '%s\n' "$out" | wc -l)
others=$(printf '%s\n' "$out" | grep -cv '^{"mode":.*}$')
if [ "$lines" -ne 2 ] || [ "$others" -ne 0 ]; then
    printf 'expected two JSON lines on standard output, got:\n%s\n' "$out" >&2
    exit 1
fi
