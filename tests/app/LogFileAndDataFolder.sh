#!/bin/sh
# The log goes to hopline.log in the XDG state folder at the level asked for, and a data folder that cannot be made
# is told once, saying that progress will not be saved. Argument: the game.
set -u
"$1" --headless --frames 1 --log-level info 2>/dev/null
if ! grep -q '\[info\] game data from' "$XDG_STATE_HOME/hopline/hopline.log"; then
    echo "no info line in the log file" >&2
    exit 1
fi
err=$("$1" --headless --frames 10 --data-dir /dev/null/hopline 2>&1)
told=$(printf '%s\n' "$err" | grep -c 'Data directory')
saying=$(printf '%s\n' "$err" | grep -c 'Data directory.*progress will not be saved this run')
if [ "$told" -ne 1 ] || [ "$saying" -ne 1 ]; then
    printf 'the data folder was told %s times, %s saying so:\n%s\n' "$told" "$saying" "$err" >&2
    exit 1
fi
