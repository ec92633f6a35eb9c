#!/bin/sh
# zelvorn-cli under a file-size limit (ulimit -f): without SIGXFSZ ignored the
# shell would report "File size limit exceeded" and the tool would die mid-write.
# Usage: FileSizeLimitTest.sh ZELVORN-CLI
set -u
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/out"
printf 'previous' >"$dir/out/big.mat"

(ulimit -f 64 && exec "$cli" generate --seed 1 --width 99 --height 99 --out "$dir/out/big.mat") \
    >"$dir/stdout" 2>"$dir/stderr"
status=$?

fail() {
    echo "$1"
    echo "stderr: $(cat "$dir/stderr")"
    exit 1
}
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
[ "$(cat "$dir/stderr")" = "zelvorn-cli generate: Cannot write $dir/out/big.mat: File too large" ] ||
    fail "not the expected message"
[ ! -s "$dir/stdout" ] || fail "a completion line for a system that was not saved"
[ "$(cat "$dir/out/big.mat")" = previous ] || fail "the previous file was not kept"
[ "$(ls -A "$dir/out")" = big.mat ] || fail "left behind: $(ls -A "$dir/out")"
echo "exit 1, the message, the previous file kept"
