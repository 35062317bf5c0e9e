#!/usr/bin/env bash
# The computer at the real window's keyboard (--computer). The runner makes
# two saved games: one at turn 5 of a game of a person against the computer,
# one a turn before the computer wins a game of computers alone. Both the
# runner and the window restore them with the same clock (the window's set
# with libfaketime), so the window must end where the runner ends:
# - the person passes the turn and types other keys while the computer plays:
#   the computer's turn keeps its pace (about 150 ms a key), none of those
#   keys is taken, and the game saved after it is the runner's, byte for byte;
# - the same with Space held down (each press hurries one key): the turn is
#   hurried and the saved game is again the runner's;
# - with every seat the computer's, a key other than Space or Enter gives the
#   next game-phase menu to the person, and the game saved there is the
#   runner's; without one, the window plays on to the victory message and
#   then waits for the person: the screen stays as it is.
#
# The pace is checked against generous bounds (at least 80 % of the keys'
# pauses; hurried, under 70 % of them, where about 30 % is usual), so a busy
# machine cannot fail it.
#
# usage: real_window_computer_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
# Needs Xvfb, xdotool and libfaketime; zeno_window_shot is built beside the game.
set -uo pipefail
game=$(realpath "$1")
headless=$(realpath "$2")
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

readonly kKeyPauseMs=150
# The runner's clock at start; the window's seed is taken when the intro
# ends, three seconds later on the runner's virtual clock.
readonly kRunnerClock=12:00:00.00
readonly kWindowTime="2026-01-01 12:00:03"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
export TZ=UTC
start_x_server 640x480

fake_time=$(find /usr/lib -name libfaketime.so.1 -path '*faketime*' 2>/dev/null | head -n 1)
[[ -n $fake_time ]] || fail "libfaketime is not installed"

# runner ARG...: the runner in $work with the test's clock.
runner() {
  (cd "$work" && "$headless" --clock "$kRunnerClock" "$@") || fail "the runner failed: $*"
}

# start_computer_game SAVED LIST: the window restores SAVED (as Zenos.sav)
# with the computer playing LIST, its clock stopped at the runner's.
start_computer_game() {
  cp "$work/$1" "$work/Zenos.sav"
  LD_PRELOAD=$fake_time FAKETIME="$kWindowTime" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    start_game "$game" --computer "$2"
  type_keys x n y
}

# wait_for_picture PNG SECONDS: waits for the window to show PNG; $shown_ms
# is then the time since $started.
shown_ms=""
wait_for_picture() {
  local deadline=$((SECONDS + $2))
  until "$window_shot" --expect "$work/$1" >"$work/$1.cmp" 2>&1; do
    game_running || fail "the game ended before showing $1: $(game_output)"
    if ((SECONDS >= deadline)); then
      "$window_shot" --save "$work/$1.window.png" >/dev/null 2>&1
      fail "the window does not show $1: $(cat "$work/$1.cmp")"
    fi
    sleep 0.05
  done
  shown_ms=$(($(now_ms) - started))
}

# expect_saved_game NAME: the person saves (S) and the file is the runner's NAME.
expect_saved_game() {
  rm -f "$work/Zenos.sav"
  type_keys s
  for _ in $(seq 100); do
    cmp -s "$work/Zenos.sav" "$work/$1" && return
    sleep 0.1
  done
  fail "the window's saved game is not the runner's $1"
}


# Turn 5 of a person (player 1, who passes) against the computer, then one
# turn more in the runner: the computer's turn is a long one.
passes=""
for _ in 1 2 3 4; do passes+="DDDD"; done
runner --computer 2 --keys "xNN2$passes" --state-out "$work/turn5.sav"
cp "$work/turn5.sav" "$work/Zenos.sav"
runner --computer 2 --keys "xNYDDDD" --trace "$work/turn5.trace" \
  --state-out "$work/turn6.sav" --screenshot "$work/turn6.png"
computer_keys=$(grep -c ' CPU ' "$work/turn5.trace")
((computer_keys >= 30)) || fail "the computer's turn has only $computer_keys keys"
paced_ms=$((computer_keys * kKeyPauseMs))
echo "the computer's turn: $computer_keys keys, $paced_ms ms of pauses"

# Paced, with the person's other keys ignored (none of them hurries).
start_computer_game turn5.sav 2
started=$(now_ms)
type_keys d d d d x n 5 Left q s
wait_for_picture turn6.png 60
echo "paced: the window showed the runner's screen after $shown_ms ms"
((shown_ms >= paced_ms * 8 / 10)) ||
  fail "the computer's turn took $shown_ms ms, under its $paced_ms ms of pauses"
expect_saved_game turn6.sav
echo "paced: the person's keys were not taken; the saved game is the runner's"
stop_game

# Hurried with Space held down.
start_computer_game turn5.sav 2
started=$(now_ms)
type_keys d d d d
xdotool key --delay 10 --repeat 2000 space &
spaces_pid=$!
wait_for_picture turn6.png 60
kill "$spaces_pid" 2>/dev/null
wait "$spaces_pid" 2>/dev/null
echo "hurried: the window showed the runner's screen after $shown_ms ms"
((shown_ms < paced_ms * 7 / 10)) ||
  fail "the hurried turn took $shown_ms ms, not under 70 % of $paced_ms ms"
expect_saved_game turn6.sav
echo "hurried: Space was not taken as a key of the game; the saved game is the runner's"
stop_game

# Computers alone, watched: a key other than Space or Enter gives the next
# game-phase menu to the person (Space hurries the turn up to it).
cp "$work/turn5.sav" "$work/Zenos.sav"
runner --computer 1,2 --keys "xNY" --turn-limit 5 --state-out "$work/watched.sav" \
  --screenshot "$work/watched.png"
start_computer_game turn5.sav 1,2
started=$(now_ms)
type_keys q
xdotool key --delay 10 --repeat 4000 space &
spaces_pid=$!
wait_for_picture watched.png 90
kill "$spaces_pid" 2>/dev/null
wait "$spaces_pid" 2>/dev/null
sleep 1  # several of the computer's pauses
"$window_shot" --expect "$work/watched.png" >"$work/watched.still.cmp" 2>&1 ||
  fail "the computers went on after a key: $(cat "$work/watched.still.cmp")"
expect_saved_game watched.sav
echo "computers alone: a key gave the next game-phase menu to the person"
stop_game

# Computers alone: the last turn before a victory, which then waits for the person.
# The victory is the message after the loser's elimination, the run's last.
victory_message() {
  grep -q ' MSG THE .* PLAYER HAS BEEN ELIMINATED!$' "$1" || return 1
  grep ' MSG ' "$1" | tail -n 1 | cut -d' ' -f3-
}
runner --computer 1,2 --keys "xNN2" --trace "$work/whole.trace"
victory=$(victory_message "$work/whole.trace") || fail "the computers' game did not end at a victory"
turns=$(grep -c 'MSG GAME PHASE' "$work/whole.trace")
runner --computer 1,2 --keys "xNN2" --turn-limit $((turns - 1)) --state-out "$work/last.sav"
cp "$work/last.sav" "$work/Zenos.sav"
runner --computer 1,2 --keys "xNY" --trace "$work/last.trace" --screenshot "$work/victory.png"
[[ $(victory_message "$work/last.trace") == "$victory" ]] ||
  fail "the restored game did not end at the victory in the runner"
start_computer_game last.sav 1,2
started=$(now_ms)
wait_for_picture victory.png 90
echo "computers alone: the window showed the victory after $shown_ms ms"
sleep 1  # several of the computer's pauses
"$window_shot" --expect "$work/victory.png" >"$work/still.cmp" 2>&1 ||
  fail "the computer went on after the victory: $(cat "$work/still.cmp")"
echo "computers alone: the victory waits for the person"
