#!/usr/bin/env bash
# How long the real game takes from its start to the intro's first picture,
# under a private X server: RUNS starts (default 5) at each of two times of
# day on the game's clock, second 10 and second 55 of a minute (set with
# libfaketime), and the median of each. One watcher captures the screen each
# time the X server reports drawing, so the watch itself costs next to nothing.
#
# With --page, the browser pages are timed too, each RUNS times against a
# plain canvas page in the same run (tools/measure-page.mjs): from asking a
# fresh headless Chromium for the page to the first frame shown after the
# page puts its first picture on its canvas.
#
# usage: tools/measure-first-frame.sh [--page PAGE.html]... BUILD_DIR [RUNS]
set -uo pipefail
pages=()
while [[ $# -gt 0 && $1 == --page ]]; do
  pages+=("$(realpath "$2")")
  shift 2
done
build=$(realpath "${1:?usage: measure-first-frame.sh [--page PAGE.html]... BUILD_DIR [RUNS]}")
runs=${2:-5}
game=$build/zenosphere
headless=$build/zenosphere-headless
# shellcheck source=../tests/scripts/lib/x_session.sh
source "$(dirname "$0")/../tests/scripts/lib/x_session.sh"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
start_x_server 640x480

for second in 10 55; do
  times=()
  for _ in $(seq "$runs"); do
    time_first_frame "$second"
    times+=("$frame_ms")
    kill "$game_pid"
    wait_for_end 10
  done
  sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  echo "started at second $second: first frame after $sorted ms (median $median ms)"
done

if [[ ${#pages[@]} -gt 0 ]]; then
  echo "browser pages:"
  node "$(dirname "$0")/measure-page.mjs" first-picture "$runs" "${pages[@]}" ||
    fail "the pages could not be measured"
fi
