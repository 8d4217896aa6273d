#!/bin/sh
# Runs a command that must be refused: exit code 2 and the expected text on standard error, nothing on standard
# output. Arguments: the expected text, then the command.
expected=$1
shift
out=$("$@" 2>/dev/null)
err=$("$@" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || { echo "exit code $status, expected 2: $err" >&2; exit 1; }
[ -z "$out" ] || { echo "unexpected standard output: $out" >&2; exit 1; }
printf '%s\n' "$err" | grep -qF -- "$expected" || { echo "expected \"$expected\" in: $err" >&2; exit 1; }
