#!/usr/bin/env bash
# Configures and builds the whole project (program, tool, tests, benchmarks) in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVORN_BENCHMARKS=ON >/dev/null
cmake --build build -j "$(nproc)"
