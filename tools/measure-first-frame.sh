#!/usr/bin/env bash
# How long the real game takes from its start to the intro's first picture,
# under a private X server: RUNS starts (default 5) at each of two times of
# day on the game's clock, second 10 and second 55 of a minute (set with
# libfaketime), and the median of each.
#
# usage: tools/measure-first-frame.sh BUILD_DIR [RUNS]
set -uo pipefail
build=$(realpath "${1:?usage: measure-first-frame.sh BUILD_DIR [RUNS]}")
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
