#!/usr/bin/env bash
# The real window shows what the headless runner shows: under a private X
# server with a 640x480 screen, the real game is started and given the keys of
# a short game start, and after each step the whole screen is compared pixel
# for pixel with the runner's screenshot of the same keys. The screens chosen
# do not depend on the random draws (a new game's map shows owners only), as
# the window's clock cannot be set. It is played twice: with the picture put
# straight into the window (as where there is no graphics card), and through
# SDL's OpenGL renderer (as where there is one), each showing only what
# changed from one picture to the next. The player's report printed from the
# window is the runner's, byte for byte.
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

# expect_printed KEYS: the printer file the window's game wrote holds what the
# runner prints after KEYS.
expect_printed() {
  mkdir -p "$work/runner" && rm -f "$work/runner/Zenos.prn"
  (cd "$work/runner" && "$headless" --keys "$1" >/dev/null) || fail "the runner could not print"
  local deadline=$((SECONDS + kPatienceS))
  until cmp -s "$work/runner/Zenos.prn" "$work/Zenos.prn"; do
    ((SECONDS < deadline)) ||
      fail "the window's game printed otherwise: $(cmp "$work/runner/Zenos.prn" "$work/Zenos.prn" 2>&1)"
    sleep 0.2
  done
  echo "printed: the runner's report"
}

play_game_start() {
  rm -f "$work/Zenos.prn"
  start_game "$game"
  expect_screen intro "" 0,40
  type_keys x
  expect_screen set_up "x"
  type_keys n n 3
  expect_screen game_phase "xnn3"
  type_keys d
  expect_screen production_phase "xnn3d"
  type_keys q r y p
  expect_printed "xnn3dqryp"
  game_running || fail "the game ended early"
  kill "$game_pid"
  wait_for_end 10
}

echo "into the window:"
play_game_start
echo "through OpenGL:"
SDL_RENDER_DRIVER=opengl play_game_start
