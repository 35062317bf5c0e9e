#!/usr/bin/env bash
# The real window shows what the headless runner shows: under a private X
# server with a 640x480 screen, the real game is started and given the keys of
# a short game start, and after each step the whole screen is compared pixel
# for pixel with the runner's screenshot of the same keys. The screens chosen
# do not depend on the random draws (a new game's map shows owners only), as
# the window's clock cannot be set.
#
# usage: real_window_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
# Needs Xvfb and xdotool; zeno_window_shot is built beside the game.
set -uo pipefail
game=$(realpath "$1")
headless=$(realpath "$2")  # for expect_screen
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
start_x_server 640x480
start_game "$game"

expect_screen intro "" 0,40
type_keys x
expect_screen set_up "x"
type_keys n n 3
expect_screen game_phase "xnn3"
type_keys d
expect_screen production_phase "xnn3d"
game_running || fail "the game ended early"
