#!/usr/bin/env bash
# Plays the same games on two builds and compares everything they leave, to
# show that a change to the code left the game as it was:
#   tools/compare-runners.sh OLD_BUILD NEW_BUILD [RANDOM_RUNS] [TOURNAMENT_GAMES]
# Each build folder holds zenosphere-headless (and zeno_ai_tournament). The
# runs: a few scripted games; RANDOM_RUNS (24) runs of random keys with
# launches, new games of 2 to 4 players, with sound now and then, a third of
# them against computer seats, each followed by a run that restores the game
# they saved, if any; games of computer players alone to their end. For every
# run the exit status, console, state dump, trace, speaker log, screenshot,
# saved game and printed report must be byte-identical. Last, the first
# TOURNAMENT_GAMES (34) games of each of the tournament's three kinds must
# have the same winners and lengths (0 skips them).
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 OLD_BUILD NEW_BUILD [RANDOM_RUNS] [TOURNAMENT_GAMES]" >&2
  exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
random_runs=${3:-24}
tournament_games=${4:-34}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

runs=0
differing=0

# Runs one game on both builds: run NAME KEYS [RUNNER OPTIONS...]. A saved
# game left by the previous run of the same build is carried over.
run() {
  local name=$1 keys=$2
  shift 2
  local side
  for side in old new; do
    local build=${!side} dir="$work/$side"
    mkdir -p "$dir/game" "$dir/out/$name"
    printf '%s' "$keys" >"$dir/keys"
    local status=0
    (cd "$dir/game" &&
      "$build/zenosphere-headless" --keys-file "$dir/keys" --state-out "$dir/out/$name/state" \
        --trace "$dir/out/$name/trace" --speaker-log "$dir/out/$name/speaker" \
        --screenshot "$dir/out/$name/screen.png" "$@" \
        >"$dir/out/$name/stdout" 2>"$dir/out/$name/stderr") || status=$?
    echo "$status" >"$dir/out/$name/status"
    for file in Zenos.sav Zenos.prn; do
      [ ! -e "$dir/game/$file" ] || cp "$dir/game/$file" "$dir/out/$name/$file"
    done
  done
  runs=$((runs + 1))
  if ! diff -r "$work/old/out/$name" "$work/new/out/$name" >/dev/null; then
    differing=$((differing + 1))
    echo "DIFFERENT: $name ($*)"
    diff -rq "$work/old/out/$name" "$work/new/out/$name" || true
  fi
}

# Random keys as a person at the keyboard types them: mostly the dialogs'
# commands, "D" above all so that turns go by, now and then a key that is no
# command, and about one key in 25 a whole launch so that battles happen.
keys=(D D D D D D D D D D L L Q 1 1 1 2 2 3 4 0 5 9 '{ENTER}' '{ENTER}' '{ENTER}' '{UP}'
  '{DOWN}' '{LEFT}' '{LEFT}' '{RIGHT}' '{RIGHT}' '{SPACE}' A k k B S R P F C T N Y X
  '{CODE 205}' '{ESC}' H)
moves=('{UP}' '{DOWN}' '{LEFT}' '{RIGHT}')
# The keys go to $generated (a subshell would draw from a fresh seed).
random_keys() {
  local count=$1 out="" i m
  for ((i = 0; i < count; i++)); do
    if ((RANDOM % 25 == 0)); then
      out+="L$((1 + RANDOM % 3))k"
      for ((m = RANDOM % 8; m > 0; m--)); do out+=${moves[RANDOM % 4]}; done
      out+="{ENTER}$((RANDOM % 6000)){ENTER}$((RANDOM % 600)){ENTER}{SPACE}k"
    else
      out+=${keys[RANDOM % ${#keys[@]}]}
    fi
  done
  generated=$out
}

# The scripted games.
run readme-launch "xNN2DDL1k{DOWN}{DOWN}{RIGHT}{RIGHT}{RIGHT}{DOWN}{ENTER}500{ENTER}50{ENTER}" \
  --clock 20:15:07.00
run two-players-passing "xNN2DDDDDDDDDDDDDDDDDDDDDDDD" --clock 13:45:51.99
run sound-launch-and-land "xYN2DDL1k{RIGHT}{ENTER}300{ENTER}30{ENTER}{SPACE}kDkkkkDDDDDDDD" \
  --clock 08:00:00.00
run computer-seat "xNN2DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD" --computer 2
run computers-two "xNN2" --computer 1,2 --clock 11:11:11.11
run computers-three-sound "xYN3" --computer 1,2,3 --turn-limit 120 --clock 23:59:50.00
run computers-four "xNN4" --computer 1,2,3,4 --turn-limit 200 --clock 06:30:00.00
run three-players-saving "xNN3$(printf 'D%.0s' {1..40})SkN" --clock 17:00:00.00
run computers-restored "xNY" --computer 1,2,3 --turn-limit 60

# The random runs, each seeded by its number; every third against the computer.
for ((seed = 1; seed <= random_runs; seed++)); do
  RANDOM=$seed
  sound=N
  ((seed % 4 != 0)) || sound=Y
  players=$((2 + seed % 3))
  clock="1$((seed % 10)):30:00.00"
  random_keys 4000
  script="x${sound}N${players}$generated"
  if ((seed % 3 == 0)); then
    run "random-$seed-computer" "$script" --clock "$clock" --computer "$(seq -s, 2 "$players")"
  else
    run "random-$seed" "$script" --clock "$clock"
  fi
  # The saved game that the random keys left, if any, played on.
  random_keys 500
  run "random-$seed-restored" "x${sound}Y$generated" --clock "$clock"
done

echo "$runs runs, $differing with any difference"
# What the runs went through, so that a change's rules were played at all.
tally() { cat "$work"/new/out/*/trace | grep -c "MSG $1" || true; }
echo "their messages: $(tally 'MOTHERSHIP .* CAPTURED') captures, $(tally 'COMBINED ASSAULT')" \
  "combined assaults, $(tally 'ATTACK FAILED') failed attacks, $(tally '.*LANDED AT')" \
  "landings, $(tally 'COMBINED LANDING') combined landings, $(tally 'BATTLE RAGES') battles" \
  "with sound, $(tally '.*REBELLION AT') rebellions, $(tally '.*ELIMINATED') eliminations"

tournament_differs=0
if ((tournament_games > 0)); then
  # Each game's line, the tables without the timings; the decision timings
  # that follow the games are not waited for.
  for side in old new; do
    build=${!side}
    stdbuf -oL "$build/zeno_ai_tournament" "$tournament_games" --list >"$work/$side.tournament" &
    pid=$!
    while kill -0 "$pid" 2>/dev/null && ! grep -q '^four computers' "$work/$side.tournament"; do
      sleep 1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    grep -E '^  game|^computer vs|^four computers' "$work/$side.tournament" >"$work/$side.games"
  done
  games=$(grep -c '^  game' "$work/new.games" || true)
  if cmp -s "$work/old.games" "$work/new.games"; then
    echo "tournament: $games games, the same winners and lengths"
  else
    tournament_differs=1
    echo "tournament: $games games, DIFFERENT:"
    diff "$work/old.games" "$work/new.games" | head -20 || true
  fi
fi

((differing == 0 && tournament_differs == 0))
