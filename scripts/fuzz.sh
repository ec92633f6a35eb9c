#!/usr/bin/env bash
# Fuzzes the matrix-file reader, the LTG export, the description, the
# system-code reader, the reader of revealed cells, the run-file reader and the
# sharing server's readers of request heads and WebSocket frames for the given
# number of seconds each (default 60), then
# replays what was kept under
# AddressSanitizer and UndefinedBehaviorSanitizer.
#
# The fuzzing itself runs without sanitizers, thousands of inputs a second; it
# starts from the corpus in tests/fuzz/corpus and adds to it every input that
# reached code the corpus did not, so a run starts where the last committed one
# ended. Exits non-zero when an input breaks a target; it is kept for replay
# in build-fuzz/fuzz-artifacts.
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
fast=${ZELVORN_FUZZ_BUILD_DIR:-$root/build-fuzz}
checked=${ZELVORN_FUZZ_SANITIZE_BUILD_DIR:-$root/build-fuzz-sanitize}
corpus_root=${ZELVORN_FUZZ_CORPUS:-$root/tests/fuzz/corpus}
artifacts=$fast/fuzz-artifacts
targets=(matrix_reader ltg_export description system_code reveal_file run_file request_head
  websocket_frame)
# The reader needs whole files (the smallest grid is 20,806 bytes); the other
# targets pad their input with empty cells, so short inputs describe a system.
# The longest sound system code has 25 characters. A sidecar of a few hundred
# cells reaches every branch of its reader; a run file of every kind of event
# and a few states fits in twice that. A request head of many headers, and a
# frame as long as the server takes (1 KiB of payload), fit in these.
declare -A max_len=([matrix_reader]=25000 [ltg_export]=8192 [description]=8192 [system_code]=64
  [reveal_file]=4096 [run_file]=8192 [request_head]=4096 [websocket_frame]=1100)

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
build() { # DIR, extra cmake options...
  local dir=$1
  shift
  CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZELVORN_FUZZ=ON -DZELVORN_CORE_ONLY=ON -DZELVORN_BENCHMARKS=OFF "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target "${targets[@]/%/_fuzzer}"
}
build "$fast" -DZELVORN_SANITIZE=OFF
build "$checked" -DZELVORN_SANITIZE=ON

# Without ASan the fuzzer uses glibc's malloc; keeping freed memory instead of
# handing it back saves a page fault storm on every input.
export GLIBC_TUNABLES=glibc.malloc.trim_threshold=1073741824:glibc.malloc.mmap_threshold=33554432
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$artifacts"
mkdir -p "$artifacts"
status=0
for target in "${targets[@]}"; do
  corpus=$corpus_root/$target
  mkdir -p "$corpus" "$work/$target/new"
  echo "== $target: fuzzing for $seconds seconds"
  "$fast/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
    -artifact_prefix="$artifacts/$target-" -print_final_stats=1 \
    "$work/$target/new" "$corpus" 2>"$work/$target/log" || {
    status=1
    grep -E '^(==|SUMMARY|property broken)|Test unit written' "$work/$target/log" >&2 || true
  }
  grep -E '^#[0-9]+[[:space:]]+DONE|stat::(average_exec_per_sec|number_of_executed_units)' \
    "$work/$target/log" || true

  # Into the kept corpus go only the new inputs that reach code none of it
  # reaches (hit counts aside): it stays small and changes only when a run got further.
  before=$(ls "$corpus" | wc -l)
  "$fast/tests/fuzz/${target}_fuzzer" -merge=1 -use_counters=0 -max_len="${max_len[$target]}" \
    "$corpus" "$work/$target/new" 2>"$work/$target/merge.log" || {
    status=1
    tail -5 "$work/$target/merge.log" >&2
  }
  echo "   corpus: $(($(ls "$corpus" | wc -l) - before)) inputs added, $(ls "$corpus" | wc -l) kept"

  echo "== $target: replaying the corpus under AddressSanitizer and UndefinedBehaviorSanitizer"
  replay() {
    env -u GLIBC_TUNABLES "$checked/tests/fuzz/${target}_fuzzer" "$@" 2>"$work/$target/replay.log" || {
      status=1
      grep -E '^(==|SUMMARY|property broken)|runtime error' "$work/$target/replay.log" >&2 || true
    }
  }
  replay -runs=0 "$corpus"
  # What broke the fast run, now with the sanitizers' account of it.
  for input in "$artifacts/$target-"*; do
    [ -e "$input" ] && replay "$input"
  done
done

if [ "$status" -ne 0 ]; then
  echo "A fuzz target failed; the inputs that broke it are in $artifacts" >&2
fi
exit "$status"
