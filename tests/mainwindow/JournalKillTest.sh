#!/usr/bin/env bash
# Kills the program with SIGKILL at random moments while it edits its system,
# COUNT times, and checks after each restart that the recovered system is one
# that was current in the second before the kill.
#   JournalKillTest.sh DRIVER COUNT
set -uo pipefail
driver=$1
count=${2:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
failed=0
worst=0
for ((round = 1; round <= count; ++round)); do
  data="$work/data-$round"
  log="$work/log-$round"
  "$driver" edit "$data" "$((RANDOM * 32768 + RANDOM))" "$log" >/dev/null 2>&1 &
  pid=$!
  # Between 0.3 and 3 seconds: before, during and well after the first writes.
  sleep "$(printf '%d.%03d' $((RANDOM % 3)) $((300 + RANDOM % 700)))"
  killed_at=$(date +%s%3N)
  kill -9 "$pid"
  wait "$pid" 2>/dev/null
  if result=$("$driver" check "$data" "$log" "$killed_at" 2>/dev/null); then
    behind=$(sed -n 's/.*state of \([0-9]*\) ms.*/\1/p' <<<"$result")
    ((behind > worst)) && worst=$behind
  else
    echo "kill $round: $result"
    failed=$((failed + 1))
  fi
done
echo "$count kills, $failed not recovered as they stood; the most a recovery lagged: $worst ms"
[[ $failed -eq 0 ]]
