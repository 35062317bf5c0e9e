#!/usr/bin/env bash
# Closing the window during a game: the window manager's close (as Alt+F4 or
# the close button send it) asks whether to quit; Escape ("Keep playing")
# leaves the game exactly where it was, which the following screens confirm
# against the runner's; Enter ("Quit") ends the game as its own quit does,
# with status 0. A window destroyed from outside ends the game at once with
# status 0 and no X error; one whose X connection is cut (xkill) ends it at
# once with status 1 and "display connection lost" as its only error.
#
# usage: real_window_close_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
# Needs Xvfb, xdotool, xwininfo and the X core fonts the question is drawn
# with; zeno_window_shot and zeno_window_close are built beside the game.
set -uo pipefail
game=$(realpath "$1")
headless=$(realpath "$2")  # for expect_screen
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
start_x_server 640x480

# start_two_player_game: a new game for two, in its game-phase menu.
start_two_player_game() {
  start_game "$game"
  expect_screen intro "" 0,40
  type_keys x n n 2
  expect_screen game_phase "xnn2"
}

start_two_player_game
"$window_close" --ask "$game_window" || fail "the close request could not be sent"
answer_box Escape
game_running || fail "Keep playing ended the game: $(game_output)"
expect_screen game_phase_kept "xnn2"
type_keys d
expect_screen production_phase "xnn2d"
type_keys d
expect_screen launch_phase "xnn2dd"

"$window_close" --ask "$game_window" || fail "the close request could not be sent"
answer_box Return
wait_for_end 5
((game_status == 0)) || fail "Quit ended with status $game_status"
grep -qx "Thanks for Playing ZENOSPHERE!" "$work/game.out" || fail "no farewell: $(game_output)"
echo "Quit ends the game with status 0"

# How the window goes, the status the game ends with, and its standard error.
endings=(
  "--destroy|0|"
  "--kill|1|display connection lost"
)
for ending in "${endings[@]}"; do
  IFS='|' read -r how status errors <<<"$ending"
  start_two_player_game
  "$window_close" "$how" "$game_window" || fail "the window could not be closed $how"
  wait_for_end 5
  ((game_status == status)) || fail "$how ended with status $game_status: $(game_output)"
  [[ $(cat "$work/game.err") == "$errors" ]] || fail "$how: $(game_output)"
  echo "$how: the game ends with status $status"
done
