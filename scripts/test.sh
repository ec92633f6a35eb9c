#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and window
# tests (the printing ones on a local print server with a PDF printer), the
# fuzz targets for a bounded time, and every test again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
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

echo "== Fuzzing the matrix-file reader, the LTG export, the description, the system-code reader and the reader of revealed cells"
scripts/fuzz.sh "${ZELVORN_FUZZ_SECONDS:-60}"

echo "== Every test again under AddressSanitizer and UndefinedBehaviorSanitizer"
started=$SECONDS
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVORN_CORE_ONLY=OFF \
  -DZELVORN_SANITIZE=ON -DZELVORN_BENCHMARKS=OFF -DZELVORN_WERROR=ON >/dev/null
cmake --build build-sanitize -j "$(nproc)"
# The package test builds and installs the release build's package; it has
# nothing to sanitize. The printing tests print on the private print server.
CUPS_SERVER="$print_root/cups.sock" ZELVORN_PRINT_OUTPUT_DIR="$print_root/pdf" \
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -E '^debian_package$'
echo "   built and ran in $((SECONDS - started)) s"
