#!/bin/sh
# Standard output on a full device: every kind of command line (generate
# printing its systems, a command reading a file, a help text) ends with exit 1
# and says so, instead of reporting a success whose output was lost. Skipped
# (77) where there is no /dev/full. Usage: FullOutputTest.sh ZELVORN-CLI SYSTEM.mat
set -u
cli=$1
system=$2
[ -c /dev/full ] || {
    echo "no /dev/full here: skipped"
    exit 77
}
err=$(mktemp)
trap 'rm -f "$err"' EXIT

check() {
    "$cli" "$@" >/dev/full 2>"$err"
    status=$?
    [ "$status" -eq 1 ] || {
        echo "zelvorn-cli $*: exit status $status, not 1"
        exit 1
    }
    grep -q '^zelvorn-cli: cannot write to standard output' "$err" || {
        echo "zelvorn-cli $*: no message, stderr: $(cat "$err")"
        exit 1
    }
}
check generate --seed 1 --count 3
check info "$system"
check generate --help
# The same command lines succeed where their output arrives.
"$cli" info "$system" >/dev/null || { echo "info fails with room for its output"; exit 1; }
echo "exit 1 and the message for each command line"
