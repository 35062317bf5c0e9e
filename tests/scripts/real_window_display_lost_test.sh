#!/usr/bin/env bash
# The X server going away under the game (stopped, or killed outright) ends
# the game at once with status 1 and the line "display connection lost" on
# standard error, instead of Xlib's own complaint, and nothing else on
# standard error: at the intro and in the middle of a game alike.
#
# usage: real_window_display_lost_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
# Needs Xvfb and xdotool; zeno_window_shot and zeno_window_close are built
# beside the game.
set -uo pipefail
game=$(realpath "$1")
headless=$(realpath "$2")  # for expect_screen
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# Where the game is when its server goes, and the signal that stops the server.
cases=(
  "intro KILL"
  "game TERM"
)
for case in "${cases[@]}"; do
  read -r where signal <<<"$case"
  start_x_server 640x480
  start_game "$game"
  expect_screen intro "" 0,40
  if [[ $where == game ]]; then
    type_keys x n n 2
    expect_screen game_phase "xnn2"
  fi
  kill "-$signal" "$x_pid"
  wait "$x_pid" 2>/dev/null
  x_pid=""
  wait_for_end 5
  ((game_status == 1)) || fail "$case: status $game_status: $(game_output)"
  [[ $(cat "$work/game.err") == "display connection lost" ]] ||
    fail "$case: standard error is not the one line: $(game_output)"
  echo "$case: status 1, display connection lost"
done
