#!/usr/bin/env bash
# The picture fills the screen: full screen on a 1024x768 display, the 4:3
# picture fills the whole height (1024x768; the 640x400 intro 1024x640 in its
# middle, of which the last text row is black); on 1366x768 it is as large, centred between black sides. A window
# (Alt+Enter) cannot be made smaller than 640x480, and it carries the game's
# icon.
#
# usage: real_window_scale_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
# Needs Xvfb, xdotool and xprop; zeno_window_shot is built beside the game.
set -uo pipefail
game=$(realpath "$1")
headless=$(realpath "$2")  # for expect_screen
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# expect_picture_at NAME BOUNDS: the screen's picture (all that is not black)
# takes BOUNDS ("X,Y WIDTHxHEIGHT") once the window has caught up.
expect_picture_at() {
  local name=$1 want=$2 got=""
  for _ in $(seq $((kPatienceS * 10))); do
    got=$("$window_shot" --bounds) || fail "the screen could not be captured"
    [[ $got == "$want" ]] && break
    game_running || fail "the game ended before showing $name: $(game_output)"
    sleep 0.1
  done
  [[ $got == "$want" ]] || {
    "$window_shot" --save "$work/$name.window.png" >/dev/null 2>&1
    fail "$name takes $got of the screen, not $want"
  }
  echo "$name: the picture takes $want"
}

# window_size: the game window's size as "WIDTHxHEIGHT".
window_size() {
  local WIDTH=0 HEIGHT=0
  eval "$(xdotool getwindowgeometry --shell "$game_window" | grep -E '^(WIDTH|HEIGHT)=')"
  echo "${WIDTH}x${HEIGHT}"
}

start_x_server 1024x768
start_game "$game"
expect_picture_at intro_1024x768 "0,64 1024x628"
type_keys x
expect_picture_at set_up_1024x768 "0,0 1024x768"

# The icon: 64x64 pixels for the window manager.
icon=$(xprop -id "$game_window" _NET_WM_ICON) || fail "the window's icon could not be read"
[[ $icon == *"Icon (64 x 64)"* ]] || fail "the window has no icon"

# A window of its own, then made as small as a window manager would allow.
type_keys alt+Return
for _ in $(seq 50); do [[ $(window_size) == 640x480 ]] && break; sleep 0.1; done
[[ $(window_size) == 640x480 ]] || fail "the window is $(window_size), not 640x480"
xdotool windowsize "$game_window" 300 200
sleep 0.5
for _ in $(seq 50); do [[ $(window_size) == 640x480 ]] && break; sleep 0.1; done
[[ $(window_size) == 640x480 ]] || fail "the window was made $(window_size)"
expect_picture_at window_640x480 "192,144 640x480"
kill "$game_pid"
wait_for_end 5
kill "$x_pid"
wait "$x_pid" 2>/dev/null

start_x_server 1366x768
start_game "$game"
type_keys x
expect_picture_at set_up_1366x768 "171,0 1024x768"
