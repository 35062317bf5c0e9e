#!/usr/bin/env bash
# What a cursor key costs in the real window: under a private X server of each
# size given (default 640x480 and 1920x1080), the real game is taken to the
# choice of a ship's destination, where every cursor key moves the pointer
# and rewrites the sector's intelligence; COUNT keys (default 100) are then
# pressed, Right and Left in turn, one every 150 ms. Printed for each size:
# the game's CPU per key (and the X server's), the time from each key to the
# screen's last change (median and 90th percentile), the game's memory, and
# whether the OpenGL libraries were loaded.
#
# usage: tools/measure-keys.sh BUILD_DIR [COUNT] [SIZE...]
# The machine is shared: run it a few times and compare medians.
set -uo pipefail
build=$(realpath "${1:?usage: measure-keys.sh BUILD_DIR [COUNT] [SIZE...]}")
count=${2:-100}
shift $(($# < 2 ? $# : 2))
sizes=("$@")
((${#sizes[@]})) || sizes=(640x480 1920x1080)
game=$build/zenosphere
latency=$build/zeno_key_latency
[[ -x $latency ]] || { echo "zeno_key_latency is not built (libxtst-dev, libxdamage-dev)"; exit 2; }
# shellcheck source=../tests/scripts/lib/x_session.sh
source "$(dirname "$0")/../tests/scripts/lib/x_session.sh"

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# Sound off, a new game for two, the first ship's launch: pick its destination.
keys=(x n n 2 d d l 1 x)

for size in "${sizes[@]}"; do
  start_x_server "$size"
  start_game "$game"
  type_keys "${keys[@]}"
  sleep 2
  rss_before=$(awk '/^VmRSS/ { print $2 }' "/proc/$game_pid/status")
  echo "== $size (${SDL_RENDER_DRIVER:-default renderer})"
  "$latency" --window "$game_window" --pid "$game_pid" --x-pid "$x_pid" --count "$count" ||
    echo "(some keys went unanswered)"
  rss_after=$(awk '/^VmRSS/ { print $2 }' "/proc/$game_pid/status")
  if grep -qE 'libGLX?[._]|_dri\.so' "/proc/$game_pid/maps"; then gl="loaded"; else gl="not loaded"; fi
  echo "memory: $((rss_before / 1024)) MB before the keys, $((rss_after / 1024)) MB after; OpenGL $gl"
  kill "$game_pid"
  wait_for_end 10
  kill "$x_pid"
  wait "$x_pid" 2>/dev/null
  x_pid=""
done
