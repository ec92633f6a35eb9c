#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and window
# tests (the printing ones on a local print server with a PDF printer), the
# fuzz targets for a bounded time, and the tests again under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Everything, the benchmarks included so that they keep compiling; a warning
# fails the tests as an error would.
ZELVORN_WERROR=ON ZELVORN_BENCHMARKS=ON scripts/build.sh

echo "== Unit and window tests, printing onto a private print server"
print_root=$(mktemp -d)
trap 'scripts/print-server.sh stop "$print_root"; rm -rf "$print_root"' EXIT
scripts/print-server.sh start "$print_root" >/dev/null
CUPS_SERVER="$print_root/cups.sock" ZELVORN_PRINT_OUTPUT_DIR="$print_root/pdf" \
  ctest --test-dir build --output-on-failure -j "$(nproc)"

echo "== Fuzzing the matrix-file reader, the LTG export, the description, the system-code reader, the reader of revealed cells, the run-file reader and the sharing server's readers of request heads and frames"
scripts/fuzz.sh "${ZELVORN_FUZZ_SECONDS:-60}"

echo "== The tests again under AddressSanitizer and UndefinedBehaviorSanitizer"
# The whole program's tests but the benchmarks, in a tree of their own, at -O1:
# the instrumented code runs at a usable speed and its reports keep their lines.
started=$SECONDS
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DZELVORN_CORE_ONLY=OFF -DZELVORN_SANITIZE=ON -DZELVORN_BENCHMARKS=OFF -DZELVORN_WERROR=ON \
  "${launcher[@]}" >/dev/null
cmake --build build-sanitize -j "$(nproc)"
built=$SECONDS
# A bad access, a leak or undefined behaviour fails the test it happens in.
# The tests labelled timing judge time or memory, which the sanitizers
# multiply; the one labelled packaging packages the release build. The
# printing tests print on the same private print server.
CUPS_SERVER="$print_root/cups.sock" ZELVORN_PRINT_OUTPUT_DIR="$print_root/pdf" \
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -LE '^(timing|packaging)$'
echo "   built in $((built - started)) s, tested in $((SECONDS - built)) s"
