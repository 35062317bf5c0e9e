#!/usr/bin/env bash
# The window comes up at once: started at second 55 of a minute (the clock
# set with libfaketime), when the start-up's delay measurement first waits
# for the next minute and then measures for three seconds, the intro shows
# long before the measurement could have ended, and a key pressed while the
# measurement runs ends the intro once it is done. Closing the window at the
# intro quits at once, with status 0.
#
# This checks the order, not the speed: the bound is far from both the old
# start (some eight seconds here) and the goal of half a second, so a busy
# machine cannot fail it. tools/measure-first-frame.sh measures how soon the
# first picture shows.
#
# usage: real_window_start_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
# Needs Xvfb, xdotool and libfaketime; zeno_window_shot and zeno_window_close
# are built beside the game.
set -uo pipefail
game=$(realpath "$1")
headless=$(realpath "$2")  # for expect_screen
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

readonly kFirstFrameMs=2000
readonly kTries=3

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
start_x_server 640x480

best=""
for try in $(seq "$kTries"); do
  time_first_frame 55
  echo "try $try: the intro showed after $frame_ms ms"
  [[ -z $best || $frame_ms -lt $best ]] && best=$frame_ms
  ((frame_ms <= kFirstFrameMs)) && break
  kill "$game_pid"
  wait_for_end 5
done
((best <= kFirstFrameMs)) || fail "the intro took $best ms to show (at most $kFirstFrameMs)"

# A key pressed at once is kept: the set-up screen follows when the
# measurement is done, some eight seconds on, with no other key.
find_game_window
type_keys x
expect_screen set_up "x"
game_running || fail "the game ended early"
kill "$game_pid"
wait_for_end 5

# Closing the window at the intro quits at once, well before the
# measurement could have ended.
start_game "$game"
expect_screen intro "" 0,40
"$window_close" --ask "$game_window" || fail "the close request could not be sent"
wait_for_end 2
((game_status == 0)) || fail "closing at the intro ended with status $game_status"
grep -qx "Thanks for Playing ZENOSPHERE!" "$work/game.out" || fail "no farewell: $(game_output)"
echo "closing at the intro quits at once"
