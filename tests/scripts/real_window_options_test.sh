#!/usr/bin/env bash
# How the real game starts under a private X server with a 1300x1000 screen:
# --help prints and exits without a window; with no option the window covers
# the screen; --window opens a 640x480 window (the largest whole scale that
# leaves room for a frame); --scale 2 opens a 1280x960 window, and so does
# --scale 3, which does not fit, with a line saying so. Then the game
# is installed into a scratch root and started as the desktop entry's "Play
# in a window" action does: in a window, saving its game in
# $XDG_DATA_HOME/zenosphere, made for it, and not in the folder it was started
# from.
#
# usage: real_window_options_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
# Needs Xvfb and xdotool.
set -uo pipefail
game=$(realpath "$1")
headless=$(realpath "$2")  # for the X session's expect_screen
build=$(dirname "$game")
# shellcheck source=lib/x_session.sh
source "$(dirname "$0")/lib/x_session.sh"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
start_x_server 1300x1000

# expect_window_size WxH: the game's window has that size.
expect_window_size() {
  local WIDTH="" HEIGHT=""
  eval "$(xdotool getwindowgeometry --shell "$game_window")"
  [[ "${WIDTH}x${HEIGHT}" == "$1" ]] || fail "the window is ${WIDTH}x${HEIGHT}, not $1"
}

timeout 20 "$game" --help >"$work/help.out" 2>&1 || fail "--help did not exit 0 at once"
grep -q '^usage: zenosphere ' "$work/help.out" || fail "--help printed: $(cat "$work/help.out")"
[[ -z $(xdotool search --onlyvisible --name '^ZENOSPHERE$' 2>/dev/null) ]] ||
  fail "--help opened a window"

for start in ":1300x1000" "--window:640x480" "--scale 2:1280x960" "--scale=1:640x480"; do
  options=${start%%:*}
  # shellcheck disable=SC2086
  start_game "$game" $options
  expect_window_size "${start##*:}"
  echo "${options:-no option}: a ${start##*:} window"
  stop_game
done

# A scale larger than the screen is reduced to the largest that fits, and
# the console says so.
start_game "$game" --scale 3
expect_window_size 1280x960
grep -q '^zenosphere: --scale 3 is larger than the screen; using --scale 2$' <<<"$(game_output)" ||
  fail "--scale 3 said: $(game_output)"
echo "--scale 3: reduced to a 1280x960 window"
stop_game

# The install, and the desktop entry's action run from it.
root=$work/root
DESTDIR=$root cmake --install "$build" >"$work/install.out" 2>&1 ||
  fail "the install failed: $(cat "$work/install.out")"
desktop=$(find "$root" -path '*/share/applications/*.desktop' | head -n 1)
[[ -n $desktop ]] || fail "no desktop entry was installed"
action=$(sed -n '/^\[Desktop Action window\]/,/^\[/s/^Exec=//p' "$desktop")
[[ $action == */zenosphere-desktop\ --window ]] || fail "the window action runs '$action'"
export XDG_DATA_HOME=$work/data
start_game "$root${action% *}" --window
expect_window_size 640x480
type_keys x n n 2 s
for _ in $(seq 100); do
  [[ -s $XDG_DATA_HOME/zenosphere/Zenos.sav ]] && break
  sleep 0.1
done
[[ -s $XDG_DATA_HOME/zenosphere/Zenos.sav ]] || fail "no saved game in \$XDG_DATA_HOME/zenosphere"
[[ ! -e $work/Zenos.sav ]] || fail "the game saved in the folder it was started from"
echo "the desktop entry's action saves in \$XDG_DATA_HOME/zenosphere"
stop_game
