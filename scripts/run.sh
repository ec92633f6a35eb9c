#!/usr/bin/env bash
# Installs what is missing, builds, and starts Zelvorn.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -x build/src/mainwindow/zelvorn ]; then
  exec build/src/mainwindow/zelvorn "$@"
fi
exec build/src/cli/zelvorn-cli --help
