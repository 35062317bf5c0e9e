#!/usr/bin/env bash
# A bounded libFuzzer run of one target, seeded with games the game itself
# saved: new games of 2, 3 and 4 players and games some turns on, with ships
# in flight. Prints how many inputs ran.
# Usage: run_fuzz.sh FUZZER HEADLESS SECONDS [KEYS]
# KEYS, a printf format, gives key codes to append to each seed.
set -euo pipefail
fuzzer=$(realpath "$1")
headless=$(realpath "$2")
seconds=$3
keys=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$work/games"
cd "$work/games"
menu='MSG GAME PHASE:  E[X]IT  [N]EW GAME  [R]ESTORE  [S]AVE  [T]OGGLE SOUND  [D]ONE'
launch='L1k{RIGHT}{DOWN}{ENTER}200{ENTER}20{ENTER} k'
n=0
# A game is saved only in the game-phase menu: each run is taken there.
for players in 2 3 4; do
  for turns in "" "D" "DDD${launch}DDDDDDDDDD" "DDD${launch}DDDDDDDDDDDDDDDDDDD${launch}DDDDDDDD"; do
    # "D" until the turn has gone round to the menu.
    tail=""
    while [ ${#tail} -le 12 ]; do
      "$headless" --keys "xNN${players}${turns}${tail}" --trace trace --state-out state >/dev/null
      if [ "$(tail -n 1 trace | cut -d' ' -f2-)" = "$menu" ]; then
        n=$((n + 1))
        { cat state; printf "$keys"; } >"$work/corpus/game$n"
        break
      fi
      tail="${tail}D"
    done
  done
done
echo "seeds: $n saved games"
# More libFuzzer options may come in ZENO_FUZZ_FLAGS (-runs=N for a run of N inputs).
"$fuzzer" -max_total_time="$seconds" -max_len=3000 -seed=1 ${ZENO_FUZZ_FLAGS:-} "$work/corpus" \
  >"$work/log" 2>&1 || { tail -n 40 "$work/log"; exit 1; }
# Leak checks stay on: a target whose memory grows from input to input would
# have libFuzzer turn them off.
if grep -E "disabled leak detection" "$work/log"; then exit 1; fi
grep -E '^(Done|restore_play_fuzz:)' "$work/log"
