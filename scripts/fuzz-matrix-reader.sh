#!/bin/sh
# Builds the matrix file reader's fuzz target with clang and runs it for the given
# number of seconds (default 60), starting from a copy of the sample files.
# Exits non-zero when the fuzzer finds a crash; the input is kept for replay.
set -eu

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZELVORN_FUZZ_BUILD_DIR:-$root/build-fuzz}

CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
    -DZELVORN_FUZZ=ON -DZELVORN_CORE_ONLY=ON -DZELVORN_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j2 --target matrix_reader_fuzzer

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$root"/tests/data/*.mat "$corpus"/
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

if "$build/tests/fuzz/matrix_reader_fuzzer" -max_total_time="$seconds" \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus"; then
    echo "No crash in $seconds seconds."
else
    status=$?
    echo "The fuzzer stopped with status $status; inputs that crashed are in $artifacts" >&2
    exit "$status"
fi
