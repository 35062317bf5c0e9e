# shellcheck shell=bash
# Shared by the real-window tests: a private X server of its own on a free
# display, the real game in it, and the clean-up of both whatever happens.
# Source it with $game and $headless set (the two programs; zeno_window_shot
# is built beside them), then call start_x_server and start_game.
#
# After start_game: $game_pid, $game_window, $work (the game's working
# folder, removed at the end unless the test failed).

work=$(mktemp -d "${TMPDIR:-/tmp}/zeno_real_window.XXXXXX")
window_shot=$(dirname "$game")/zeno_window_shot
x_pid=""
game_pid=""
game_window=""

stop_all() {
  local status=$?
  if [[ -n $game_pid ]] && kill -0 "$game_pid" 2>/dev/null; then
    kill "$game_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$game_pid" 2>/dev/null
  fi
  if [[ -n $x_pid ]]; then
    kill "$x_pid" 2>/dev/null
    wait "$x_pid" 2>/dev/null
  fi
  if [[ $status -eq 0 ]]; then
    rm -rf "$work"
  else
    echo "kept for a look: $work"
  fi
  exit "$status"
}
trap stop_all EXIT
trap 'exit 130' INT TERM

fail() {
  echo "FAIL: $*"
  exit 1
}

# start_x_server WIDTHxHEIGHT: Xvfb picks a free display itself and names it
# once it takes connections, so parallel runs never meet.
start_x_server() {
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  x_pid=$!
  for _ in $(seq 300); do
    [[ -s $work/display ]] && break
    kill -0 "$x_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  [[ -s $work/display ]] || fail "Xvfb did not name its display"
  local number
  number=$(tr -d '[:space:]' <"$work/display")
  export DISPLAY=":$number"
}

# start_game EXE [ARG...]: starts the game in the server and waits for its
# window to show and take the keyboard. The caller sets the SDL drivers it wants.
start_game() {
  (cd "$work" && exec "$@" >"$work/game.out" 2>&1) &
  game_pid=$!
  game_window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ZENOSPHERE$' | head -n 1)
  [[ -n $game_window ]] || fail "the game's window did not appear: $(cat "$work/game.out")"
  xdotool windowfocus "$game_window"
}

# game_running: the game has not ended or crashed.
game_running() {
  kill -0 "$game_pid" 2>/dev/null
}

# type_keys KEY...: each argument is an xdotool key name (x, n, 3, Return,
# Right, space); they are pressed one after the other.
type_keys() {
  game_running || fail "the game ended early: $(cat "$work/game.out")"
  xdotool key --delay 60 "$@"
}

# How long the window may take to show a picture on a busy machine.
readonly kPatienceS=30

# expect_screen NAME KEYS [AT]: the screen shows the runner's screenshot after
# KEYS, placed at AT on black (the 640x400 text screen is letterboxed at 0,40).
# The window is given time to catch up; a mismatch is retried until it shows
# the picture or the time runs out.
expect_screen() {
  local name=$1 keys=$2 at=${3:-0,0}
  (cd "$work" && "$headless" --keys "$keys" --screenshot "$work/$name.png") ||
    fail "the runner could not show $name"
  local deadline=$((SECONDS + kPatienceS))
  until "$window_shot" --expect "$work/$name.png" --at "$at" >"$work/$name.cmp" 2>&1; do
    game_running || fail "the game ended before showing $name: $(cat "$work/game.out")"
    if ((SECONDS >= deadline)); then
      "$window_shot" --save "$work/$name.window.png" >/dev/null 2>&1
      fail "the window does not show $name: $(cat "$work/$name.cmp")"
    fi
    sleep 0.2
  done
  echo "$name: the window shows the runner's screen"
}
