# shellcheck shell=bash
# Shared by the real-window tests: a private X server of its own on a free
# display, the real game in it, and the clean-up of both whatever happens.
# Source it with $game and $headless set (the two programs; zeno_window_shot
# and zeno_window_close are built beside them), then call start_x_server and
# start_game.
#
# After start_game: $game_pid, $game_window, $work (the game's working
# folder, removed at the end unless the test failed).

work=$(mktemp -d "${TMPDIR:-/tmp}/zeno_real_window.XXXXXX")
window_shot=$(dirname "$game")/zeno_window_shot
window_close=$(dirname "$game")/zeno_window_close
x_pid=""
game_pid=""
game_window=""
game_status=""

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
  # A fresh file for each server: a second server in the same test must never
  # be taken for the first by reading the number the first one wrote.
  local display_file
  display_file=$(mktemp "$work/display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset \
    3>"$display_file" >"$work/xvfb.log" 2>&1 &
  x_pid=$!
  for _ in $(seq 300); do
    [[ -s $display_file ]] && break
    kill -0 "$x_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  [[ -s $display_file ]] || fail "Xvfb did not name its display"
  local number
  number=$(tr -d '[:space:]' <"$display_file")
  export DISPLAY=":$number"
}

# launch_game EXE [ARG...]: starts the game in the server, its output in
# game.out and its errors in game.err. The caller sets the SDL drivers it wants.
launch_game() {
  (cd "$work" && exec "$@" >"$work/game.out" 2>"$work/game.err") &
  game_pid=$!
  game_status=""
}

# find_game_window: waits for the game's window to show and gives it the keyboard.
find_game_window() {
  game_window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ZENOSPHERE$' | head -n 1)
  [[ -n $game_window ]] || fail "the game's window did not appear: $(game_output)"
  xdotool windowfocus "$game_window"
}

# start_game EXE [ARG...]: launch_game, then find_game_window.
start_game() {
  launch_game "$@"
  find_game_window
}

game_output() {
  cat "$work/game.out" "$work/game.err"
}

now_ms() {
  echo $(($(date +%s%N) / 1000000))
}

# time_first_frame SECOND: launches the game with its clock at 12:00:SECOND
# (set with libfaketime) and waits for the intro to show in full, capturing
# the screen each time something is drawn; $frame_ms is then the time from
# the launch to the drawing that completed it.
frame_ms=""
time_first_frame() {
  local fake_time started shown
  fake_time=$(find /usr/lib -name libfaketime.so.1 -path '*faketime*' 2>/dev/null | head -n 1)
  [[ -n $fake_time ]] || fail "libfaketime is not installed"
  [[ -s $work/first_frame.png ]] ||
    (cd "$work" && "$headless" --screenshot "$work/first_frame.png") ||
    fail "the runner could not show the intro"
  started=$(now_ms)
  LD_PRELOAD=$fake_time FAKETIME="@2026-01-01 12:00:$1" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    launch_game "$game"
  shown=$("$window_shot" --expect "$work/first_frame.png" --at 0,40 --wait 60) ||
    fail "the intro did not show: $shown $(game_output)"
  frame_ms=$((${shown#shown at } - started))
}

# wait_for_end SECONDS: the game ends within SECONDS (whole or decimal); its
# exit status is then in $game_status.
wait_for_end() {
  local tries
  tries=$(awk -v s="$1" 'BEGIN { print int(s * 20) }')
  for _ in $(seq "$tries"); do
    game_running || break
    sleep 0.05
  done
  game_running && fail "the game did not end within $1 s"
  wait "$game_pid"
  game_status=$?
  game_pid=""
}

# find_message_box: waits for the window that asks whether to quit; its X id
# is then in $box_window.
box_window=""
find_message_box() {
  box_window=""
  for _ in $(seq 100); do
    box_window=$(xwininfo -root -children | awk '/"Quit ZENOSPHERE\?"/ { print $1; exit }')
    [[ -n $box_window ]] && return
    game_running || fail "the game ended instead of asking: $(game_output)"
    sleep 0.1
  done
  fail "no question to quit showed: $(game_output)"
}

# answer_box KEY: presses KEY (Escape, Return) in the question to quit; the
# game's window gets the keyboard back when the question has gone.
answer_box() {
  find_message_box
  xdotool windowfocus "$box_window"
  xdotool key "$1"
  for _ in $(seq 100); do
    [[ $(xwininfo -root -children) == *'"Quit ZENOSPHERE?"'* ]] || break
    sleep 0.1
  done
  game_running && xdotool windowfocus "$game_window"
}

# stop_game: ends the game started last and forgets it.
stop_game() {
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
}

# game_running: the game has not ended or crashed.
game_running() {
  kill -0 "$game_pid" 2>/dev/null
}

# type_keys KEY...: each argument is an xdotool key name (x, n, 3, Return,
# Right, space); they are pressed one after the other.
type_keys() {
  game_running || fail "the game ended early: $(game_output)"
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
    game_running || fail "the game ended before showing $name: $(game_output)"
    if ((SECONDS >= deadline)); then
      "$window_shot" --save "$work/$name.window.png" >/dev/null 2>&1
      fail "the window does not show $name: $(cat "$work/$name.cmp")"
    fi
    sleep 0.2
  done
  echo "$name: the window shows the runner's screen"
}
