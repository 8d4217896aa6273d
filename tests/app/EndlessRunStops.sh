#!/bin/sh
# A headless run with no end says so, and a SIGTERM or SIGINT once it runs ends it with exit code 0.
# Arguments: the game, the signal.
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$1" --headless --data-dir "$XDG_DATA_HOME/endless" 2>"$err" &
pid=$!
# The game says it runs once the scene is built; the signal is sent only then.
tries=0
until grep -q "Ctrl+C stops it" "$err"; do
    tries=$((tries + 1))
    [ $tries -le 600 ] && kill -0 $pid 2>/dev/null || { echo "no message:" >&2; cat "$err" >&2; exit 1; }
    sleep 0.1
done
kill -"$2" $pid
wait $pid
status=$?
[ $status -eq 0 ] || { echo "exit code $status after SIG$2" >&2; cat "$err" >&2; exit 1; }
