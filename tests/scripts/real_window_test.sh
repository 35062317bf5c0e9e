#!/usr/bin/env bash
# The real window shows what the headless runner shows: under a private X
# server with a 640x480 screen, the real game is started and given the keys of
# a short game start, and after each step the whole screen is compared pixel
# for pixel with the runner's screenshot of the same keys. The screens chosen
# do not depend on the random draws (a new game's map shows owners only), as
# the window's clock cannot be set. It is played twice: with the picture put
# straight into the window (as where there is no graphics card), and through
# SDL's OpenGL renderer (as where there is one), each showing only what
# changed from one picture to the next.
#
# usage: real_window_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
# Needs Xvfb and xdotool; zeno_window_shot is built beside the game.
set -uo pipefail
game=$(realpath "$1")
headless=$(realpath "$2")  # for expect_screen
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
export SDL_AUDIODRIVER=dummy
start_x_server 640x480

play_game_start() {
  start_game "$game"
  expect_screen intro "" 0,40
  type_keys x
  expect_screen set_up "x"
  type_keys n n 3
  expect_screen game_phase "xnn3"
  type_keys d
  expect_screen production_phase "xnn3d"
  game_running || fail "the game ended early"
  kill "$game_pid"
  wait_for_end 10
}

echo "into the window:"
play_game_start
echo "through OpenGL:"
SDL_RENDER_DRIVER=opengl play_game_start
