#!/usr/bin/env bash
# What the real game costs while it waits for a key, before and after a tune:
# under a private X server with SDL's dummy audio driver, the game is taken
# to its first question ("WOULD YOU LIKE SOUND?"), before any tone, and its
# CPU is measured for SECONDS (default 20); it is then given sound, plays the
# intro theme and waits at the next question, where it is measured again.
# The two should be the same: a speaker that has played a tune must go quiet.
# Printed: the share of a core each time, the whole process and each thread.
#
# usage: tools/measure-idle-cpu.sh BUILD_DIR [SECONDS]
# The machine is shared: the figures are CPU time of the game's own process,
# counted in clock ticks (10 ms each).
set -uo pipefail
build=$(realpath "${1:?usage: measure-idle-cpu.sh BUILD_DIR [SECONDS]}")
seconds=${2:-20}
game=$build/zenosphere
headless=$build/zenosphere-headless
# shellcheck source=../tests/scripts/lib/x_session.sh
source "$(dirname "$0")/../tests/scripts/lib/x_session.sh"

ticks_per_second=$(getconf CLK_TCK)

# cpu_ticks FILE: user and system time in a /proc stat file, in ticks.
cpu_ticks() {
  sed 's/.*) //' "$1" | awk '{ print $12 + $13 }'
}

# thread_ticks: "NAME TICKS" for every thread of the game.
thread_ticks() {
  local task
  for task in /proc/"$game_pid"/task/*; do
    echo "$(tr ' ' '_' <"$task/comm") $(cpu_ticks "$task/stat")"
  done
}

# measure NAME: the game's CPU over $seconds, as a share of a core.
measure() {
  local before after threads_before threads_after
  before=$(cpu_ticks "/proc/$game_pid/stat")
  threads_before=$(thread_ticks)
  sleep "$seconds"
  after=$(cpu_ticks "/proc/$game_pid/stat")
  threads_after=$(thread_ticks)
  game_running || fail "the game ended: $(game_output)"
  awk -v name="$1" -v ticks=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "%s: %.2f %% of a core (%d ticks in %d s)\n", name, 100 * ticks / hz / s, ticks, s }'
  join <(sort <<<"$threads_before") <(sort <<<"$threads_after") |
    awk -v hz="$ticks_per_second" -v s="$seconds" \
      '{ printf "  thread %-16s %.2f %%\n", $1, 100 * ($3 - $2) / hz / s }'
  last_share=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
    'BEGIN { print 100 * t / hz / s }')
}

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
start_x_server 640x480
start_game "$game"
type_keys x
sleep 3
measure "waiting before any tone"
before_share=$last_share
# Sound on: the intro theme plays (some 3 s), then the next question waits.
type_keys y
sleep 6
measure "waiting after the intro theme"
awk -v a="$before_share" -v b="$last_share" \
  'BEGIN { d = b - a; printf "difference: %+.2f %% of a core (%s)\n", d, (d <= 0.3 && d >= -0.3) ? "within 0.3 %" : "more than 0.3 %" }'
