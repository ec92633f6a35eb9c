#!/usr/bin/env bash
# Configures and builds the whole project (program, tool, tests, benchmarks) in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, where the machine has it, makes rebuilds in several work trees cheap.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Warnings stop the build where ZELVORN_WERROR=ON asks for it (the test command does).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVORN_BENCHMARKS=ON \
  -DZELVORN_WERROR="${ZELVORN_WERROR:-OFF}" "${launcher[@]}" >/dev/null
cmake --build build -j "$(nproc)"
