#!/bin/sh
# Runs one test process with data, state, cache and home folders of its own, removed afterwards, so no test reads
# or writes the user's home and no two tests share a folder.
folders=$(mktemp -d "${TMPDIR:-/tmp}/hopline-test-XXXXXX") || exit 1
mkdir -p "$folders/home"
XDG_DATA_HOME="$folders/data" XDG_STATE_HOME="$folders/state" XDG_CACHE_HOME="$folders/cache" HOME="$folders/home" \
    "$@"
status=$?
rm -rf "$folders"
exit $status
