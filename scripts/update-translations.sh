#!/usr/bin/env bash
# Brings translations/zelvorn_es.ts (or the file given) up to date with the
# texts of the windows and dialogs: a new text comes in marked unfinished, for
# its Spanish to be filled in; a text the program no longer has goes. Run it
# after adding or changing a tr() text, then translate what it marked.
set -euo pipefail
cd "$(dirname "$0")/.."
ts=${1:-translations/zelvorn_es.ts}
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  lupdate=$(command -v lupdate-qt6 || command -v /usr/lib/qt6/bin/lupdate || true)
fi
if [ -z "$lupdate" ]; then
  echo "lupdate not found: scripts/setup.sh installs it (qt6-l10n-tools)." >&2
  exit 1
fi
# Every library the program's windows take texts from: their own, and the
# messages and status texts the layers below them give. No line numbers are
# kept, so that the file changes only when a text does.
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines -source-language en \
  -target-language es src/files src/reports src/render src/printing src/document src/share \
  src/dialogs src/mainwindow -ts "$ts"
