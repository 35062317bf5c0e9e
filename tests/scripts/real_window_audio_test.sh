#!/usr/bin/env bash
# The real audio path makes the launch sweep, as long as the program's clock
# says: the real game runs under a private X server with SDL's disk audio
# driver standing in for the sound card, is given the keys of a new
# two-player game with sound on and of a launch, and the recording must end
# with a glide from 750 to 1000 Hz lasting 251 steps of 12 ms (3.012 s),
# counted in samples, within 1 %. It is played twice: on a quiet machine, and
# with a busy loop taking a processor beside the game.
#
# The disk driver writes the samples as the speaker opens its device: 32-bit
# floats in the machine's byte order, one channel, 48000 a second (the driver
# grants what is asked).
#
# usage: real_window_audio_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
# Needs Xvfb and xdotool; zeno_window_shot and zeno_sweep_check are built
# beside the game.
set -uo pipefail
game=$(realpath "$1")
headless=$(realpath "$2")  # for expect_screen
sweep_check=$(dirname "$game")/zeno_sweep_check
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=disk
start_x_server 640x480

# play_sweep NAME: records a new game's first launch in $work/NAME.raw.
play_sweep() {
  export SDL_DISKAUDIOFILE=$work/$1.raw
  start_game "$game"
  # Sound on, then a new game for two and its first launch: ship 1 (a key
  # after its number lets the number be seen) from home to the next sector on
  # the right with one battle fleet. The key that answers the restore
  # question also ends the intro theme.
  expect_screen intro "" 0,40
  type_keys x y n 2 d d l 1 x Right Return 1 Return 0 Return
  expect_screen launch_question "xyn2ddl1x{RIGHT}{ENTER}1{ENTER}0{ENTER}"
  # A moment of silence between the theme and the sweep.
  sleep 1
  type_keys space
  # The key waits until the sweep has played; the menu then shows again.
  sleep 0.5
  type_keys x
  expect_screen launch_menu "xyn2ddl1x{RIGHT}{ENTER}1{ENTER}0{ENTER} x"
  # Closing the game closes the device, which writes out the last samples.
  sleep 0.5
  kill "$game_pid"
  wait_for_end 10
  [[ -s $SDL_DISKAUDIOFILE ]] || fail "nothing was recorded: $(game_output)"
  echo "$1:"
  "$sweep_check" "$SDL_DISKAUDIOFILE" 48000 750 1000 3.012 ||
    fail "the recording does not end with the launch sweep"
}

play_sweep quiet
# Busy for as long as the second game could take, and no longer.
timeout 120 bash -c 'while :; do :; done' &
busy_pid=$!
play_sweep busy
kill "$busy_pid"
