#!/bin/sh
# A headless race keeps its course's navigation mesh in the data folder's navmesh store, and a second run, which
# loads it, races exactly as the first. Argument: the game.
set -u
race() {
    "$1" --headless --race --mode fixedLap --player-bot --racers 3 --races 1 --seed 1 --json \
        --data-dir "$XDG_DATA_HOME/race" | sed 's/"wallSeconds":[^,}]*//'
}
first=$(race "$1") || exit 1
if ! ls "$XDG_DATA_HOME"/race/navmesh/*.navmesh >/dev/null 2>&1; then
    echo "no navigation mesh was kept in the data folder" >&2
    exit 1
fi
second=$(race "$1") || exit 1
if [ "$first" != "$second" ] || [ -z "$first" ]; then
    printf 'the race with the kept mesh differs:\n%s\n%s\n' "$first" "$second" >&2
    exit 1
fi
