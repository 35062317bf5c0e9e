#!/usr/bin/env bash
# A bounded fuzzing run of the restore, seeded with saved games the game wrote.
set -euo pipefail
fuzzer=$1
headless=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
cd "$work"
for players in 2 3 4; do
  "$headless" --keys "xNN${players}DqD" --state-out "corpus/game$players" >/dev/null
done
"$fuzzer" -runs="${ZENO_FUZZ_RUNS:-10000}" -max_len=3000 -seed=1 corpus 2>&1 | tail -n 5
