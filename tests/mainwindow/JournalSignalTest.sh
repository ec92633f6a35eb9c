#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT reach the program right after an edit, before the
# journal would have written it by itself: the program writes it, ends by the
# signal, and the next start recovers exactly that system.
#   JournalSignalTest.sh DRIVER
set -uo pipefail
# Job control: a background job of a script would otherwise ignore SIGINT.
set -m
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
status=0
for signal in TERM HUP INT; do
  data="$work/data-$signal"
  log="$work/log-$signal"
  mkfifo "$work/out-$signal"
  "$driver" edit "$data" 7 "$log" 40 >"$work/out-$signal" 2>/dev/null &
  pid=$!
  read -r line <"$work/out-$signal"
  kill -s "$signal" "$pid"
  wait "$pid"
  ended=$?
  expected=$((128 + $(kill -l "$signal")))
  if [[ $line != edited || $ended -ne $expected ]]; then
    echo "SIG$signal: the program said '$line' and ended with $ended, not $expected"
    status=1
  elif ! result=$("$driver" check "$data" "$log" "$(date +%s%3N)" 0 2>/dev/null); then
    echo "SIG$signal: $result"
    status=1
  fi
done
exit $status
