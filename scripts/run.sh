#!/usr/bin/env bash
# Installs what is missing, builds the program and the tool (not the tests),
# and starts Zelvorn.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh zelvorn zelvorn-cli
exec build/src/mainwindow/zelvorn "$@"
