#!/usr/bin/env bash
# Plays the same games on two builds of the headless runner and says whether
# they are the same game: for every run the state dump, the trace, the
# speaker log, the screenshot and the exit status must be byte for byte
# equal. The runs: new games of 2 to 4 players at several clocks, random
# keys from new games and from restored games in the middle of a war (with
# and without sound), a person with random keys against computer seats, and
# games of computers alone. With --tournament N it also compares the first N
# games of each tournament pairing (winners and lengths).
#
# usage: tools/compare-runners.sh REFERENCE_BUILD_DIR BUILD_DIR [--tournament N]
# Exit status 0 when every run matched, 1 otherwise.
set -uo pipefail
ref=$(realpath "${1:?usage: compare-runners.sh REFERENCE_BUILD_DIR BUILD_DIR [--tournament N]}")
new=$(realpath "${2:?usage: compare-runners.sh REFERENCE_BUILD_DIR BUILD_DIR [--tournament N]}")
tournament=0
[[ ${3:-} == --tournament ]] && tournament=${4:?--tournament needs a number of games}

work=$(mktemp -d)
# ZENO_COMPARE_KEEP=1 keeps the runs' files to look at.
if [[ -n ${ZENO_COMPARE_KEEP:-} ]]; then echo "runs kept in $work"; else trap 'rm -rf "$work"' EXIT; fi
runs=0
differences=0

# Mostly the dialogs' commands and answers, "D" above all so that turns go
# by; now and then a whole launch so that battles happen.
keys=(D D D D D D D D D D L L Q 1 1 1 2 2 3 3 4 0 5 9 {ENTER} {ENTER} {ENTER} {UP} {DOWN}
  {LEFT} {RIGHT} {SPACE} A k B S R P F C T N Y X {ESC} H)
moves=({UP} {DOWN} {LEFT} {RIGHT})

# COUNT random keys from the bash generator seeded with SEED.
random_keys() {
  local seed=$1 count=$2 out="" i m
  RANDOM=$seed
  for ((i = 0; i < count; ++i)); do
    if ((RANDOM % 25 == 0)); then
      out+="L$((1 + RANDOM % 3))k"
      for ((m = RANDOM % 8; m > 0; --m)); do out+=${moves[RANDOM % 4]}; done
      out+="{ENTER}$((RANDOM % 6000)){ENTER}$((RANDOM % 600)){ENTER}{SPACE}k"
    else
      out+=${keys[RANDOM % ${#keys[@]}]}
    fi
  done
  printf '%s' "$out"
}

# run NAME [SAVED_GAME|-] RUNNER-ARGS...: one run on each build, compared.
run() {
  local name=$1 saved=$2 side dir
  shift 2
  for side in ref new; do
    dir=$work/$side/$name
    mkdir -p "$dir"
    [[ $saved != - ]] && cp "$saved" "$dir/Zenos.sav"
    local bin=$ref
    [[ $side == new ]] && bin=$new
    (cd "$dir" && "$bin/zenosphere-headless" "$@" --state-out state.sav --trace trace.txt \
      --speaker-log speaker.txt --screenshot screen.png >stdout.txt 2>stderr.txt
    echo $? >status.txt)
  done
  ((++runs))
  if ! diff -r "$work/ref/$name" "$work/new/$name" >/dev/null; then
    ((++differences))
    echo "DIFFERENT: $name ($*)"
    diff -rq "$work/ref/$name" "$work/new/$name" | sed 's/^/  /'
  fi
}

for players in 2 3 4; do
  for clock in 00:00:00.00 07:13:21.45 20:15:07.00; do
    run "new-$players-$clock" - --clock "$clock" --keys "xNN${players}DDDDDDDDDDDDDDDDDDDD"
  done
done
run readme-picture - --clock 20:15:07.00 \
  --keys "xNN2DDL1k{DOWN}{DOWN}{RIGHT}{RIGHT}{RIGHT}{DOWN}{ENTER}500{ENTER}50{ENTER}"

# Random keys from new games, with and without sound.
for seed in $(seq 1 16); do
  sound=N
  ((seed % 4 == 0)) && sound=Y
  run "random-$seed" - --clock "1$((seed % 10)):30:00.00" \
    --keys "x${sound}N$((2 + seed % 3))$(random_keys "$seed" 3000)"
done

# Computers alone, to their end or the turn limit; then, from the state of
# such a game in the middle of its war, random keys play on.
for seed in $(seq 1 8); do
  players=$((2 + seed % 3))
  seats=$(seq -s, 1 "$players")
  sound=N
  ((seed % 4 == 1)) && sound=Y
  run "computers-$seed" - --clock "0$((seed % 10)):10:00.00" --computer "$seats" \
    --turn-limit $((20 + 15 * seed)) --keys "x${sound}N$players"
  run "mid-war-$seed" - --clock "0$((seed % 10)):15:00.00" --computer "$seats" \
    --turn-limit $((6 + 3 * seed)) --keys "xNN$players"
  run "restored-$seed" "$work/new/mid-war-$seed/state.sav" --clock "0$((seed % 10)):20:00.00" \
    --keys "x${sound}Y$(random_keys "$((100 + seed))" 2000)"
done

# A person with random keys against computer seats.
for seed in $(seq 1 8); do
  players=$((2 + seed % 3))
  run "person-and-computers-$seed" - --clock "0$((seed % 10)):40:00.00" \
    --computer "$(seq -s, 2 "$players")" --keys "xNN${players}$(random_keys "$((200 + seed))" 2000)"
done

echo "$runs runs, $differences different"
# What the runs went through, that a reader may judge how much they cover.
cat "$work"/new/*/trace.txt | grep -oE '(REBELLION AT|UNSUCCESSFUL COUP|THE [A-Z]+ PLAYER HAS BEEN ELIMINATED|CAPTURED PLANET|ATTACK FAILED|RESTORE FAILED|GAME HAS BEEN SAVED)' |
  sort | uniq -c
grep -lE "MSG (THE TERRAN FEDERATION HAS MADE|HAIL IMMORTAL|ORION IS VICTORIOUS|KRUUTCH)" \
  "$work"/new/*/trace.txt | wc -l | sed 's/$/ runs reached a victory/' 

if ((tournament > 0)); then
  # The games' lines only: the timing lines differ from run to run.
  "$ref/zeno_ai_tournament" "$tournament" --list | grep '^  game' >"$work/ref-tournament.txt"
  "$new/zeno_ai_tournament" "$tournament" --list | grep '^  game' >"$work/new-tournament.txt"
  games=$(wc -l <"$work/ref-tournament.txt")
  if cmp -s "$work/ref-tournament.txt" "$work/new-tournament.txt"; then
    echo "tournament: $games games, the same winners and lengths"
  else
    ((++differences))
    echo "tournament: $games games, DIFFERENT:"
    diff "$work/ref-tournament.txt" "$work/new-tournament.txt" | head -20
  fi
fi

((differences == 0))
