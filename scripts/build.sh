#!/usr/bin/env bash
# Configures build/ and builds the targets named on the command line, or all of
# them (program, tool, tests, and the benchmarks when ZELVORN_BENCHMARKS=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, where the machine has it, makes rebuilds in several work trees cheap.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# The program and the test command configure alike, warnings stopping the
# build in both, so that neither rebuilds what the other has built. Whether
# the benchmarks are built changes no compiler flag; the cache keeps the last
# choice unless ZELVORN_BENCHMARKS gives one.
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVORN_WERROR="${ZELVORN_WERROR:-ON}")
if [ -n "${ZELVORN_BENCHMARKS:-}" ]; then
  options+=(-DZELVORN_BENCHMARKS="$ZELVORN_BENCHMARKS")
fi
cmake -S . -B build -G Ninja "${options[@]}" "${launcher[@]}" >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build build -j "$(nproc)" "${targets[@]}"
