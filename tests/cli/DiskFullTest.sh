#!/bin/sh
# A batch on a disk that fills up: exit 1, the message names the file and says
# why, every system before it is complete and nothing else is left behind.
# Needs a small tmpfs of its own, so it is skipped (77) where mounting is not
# allowed. Usage: DiskFullTest.sh ZELVORN-CLI
set -u
cli=$1
dir=$(mktemp -d)
full="$dir/full"
mkdir "$full" "$dir/roomy"
cleanup() {
    umount "$full" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
# Two 99 x 99 systems with their .ltg files fit in 5 MiB, the third .mat does not.
mount -t tmpfs -o size=5m zelvorn-disk-full "$full" 2>/dev/null || {
    echo "cannot mount a small tmpfs here: skipped"
    exit 77
}

fail() {
    echo "$1"
    echo "stderr: $(cat "$dir/stderr")"
    exit 1
}
batch="generate --seed 5000 --count 6 --width 99 --height 99 --min-steps 49 --ltg --jobs 2"
# shellcheck disable=SC2086 # the words of $batch are separate arguments
"$cli" $batch --out-dir "$dir/roomy" >/dev/null 2>&1 || fail "the batch fails on a roomy disk"
# shellcheck disable=SC2086
"$cli" $batch --out-dir "$full" >"$dir/stdout" 2>"$dir/stderr"
status=$?

[ "$status" -eq 1 ] || fail "exit status $status, not 1"
[ "$(cat "$dir/stderr")" = \
    "zelvorn-cli generate: Cannot write $full/system-5002.mat: No space left on device" ] ||
    fail "not the expected message"
[ "$(grep -c '^Hecho en: ' "$dir/stdout")" -eq 2 ] || fail "not one line for each saved system"
[ "$(ls -A "$full" | tr '\n' ' ')" = \
    "system-5000.ltg system-5000.mat system-5001.ltg system-5001.mat " ] ||
    fail "left in the folder: $(ls -A "$full")"
for name in system-5000.mat system-5000.ltg system-5001.mat system-5001.ltg; do
    cmp -s "$full/$name" "$dir/roomy/$name" || fail "$name is not complete"
done
echo "exit 1, the message, the systems before it complete, nothing else left"
