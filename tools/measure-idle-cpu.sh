#!/usr/bin/env bash
# What the real game costs while it waits for a key, before and after a tune,
# against a plain SDL program (zeno_plain_window: a window that presents a
# still picture and waits) measured in the same run. Under a private X server
# with SDL's dummy audio driver, each round measures the plain window, then
# each game: taken to its first question ("WOULD YOU LIKE SOUND?"), before
# any tone, and measured for SECONDS (default 20); then given sound, it plays
# the intro theme for three seconds, the key that answers the next question
# ends the theme, and it is measured again at the question after that, once
# the speaker has been still for a few seconds. A speaker that has played a
# tune must cost no more than one that never has, nor than the plain window.
# ROUNDS rounds (default 3); the medians are printed at the end.
#
# The figures are the time each thread of the program has run (from the
# kernel's scheduler statistics, in nanoseconds), as a share of one core; the
# threads that ran at all are listed.
#
# With --page, the browser pages are measured the same way against a plain
# canvas page (tools/measure-page.mjs), each round a fresh headless Chromium.
#
# usage: tools/measure-idle-cpu.sh [--rounds N] [--also BUILD_DIR]... [--page PAGE.html]...
#                                  BUILD_DIR [SECONDS]
# --also adds another build of the game (main's, say) to each round, so that
# two versions are measured side by side. The machine is shared: the figures
# are of each program's own threads, and the medians of the rounds are what
# to compare.
set -uo pipefail
rounds=3
builds=()
pages=()
while [[ $# -gt 0 && $1 == --* ]]; do
  case $1 in
    --rounds) rounds=$2 ;;
    --also) builds+=("$(realpath "$2")") ;;
    --page) pages+=("$(realpath "$2")") ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
build=$(realpath "${1:?usage: measure-idle-cpu.sh [--rounds N] [--also BUILD_DIR]... [--page PAGE.html]... BUILD_DIR [SECONDS]}")
seconds=${2:-20}
builds=("$build" "${builds[@]}")
game=$build/zenosphere
headless=$build/zenosphere-headless
plain=$build/zeno_plain_window
# shellcheck source=../tests/scripts/lib/x_session.sh
source "$(dirname "$0")/../tests/scripts/lib/x_session.sh"

# run_ns TASK_DIR: the time a thread has run, in nanoseconds (schedstat).
run_ns() {
  cut -d' ' -f1 "$1/schedstat"
}

# thread_times: "ID:NAME NANOSECONDS" for every thread of the program.
thread_times() {
  local task
  for task in /proc/"$game_pid"/task/*; do
    echo "${task##*/}:$(tr ' ' '_' <"$task/comm") $(run_ns "$task")"
  done
}

# measure NAME: the program's CPU over $seconds, as a share of a core, in
# $last_share; the figure is also kept under NAME for the medians.
declare -A shares
measure() {
  local threads_before threads_after
  threads_before=$(thread_times)
  sleep "$seconds"
  threads_after=$(thread_times)
  game_running || fail "the program ended: $(game_output)"
  local per_thread
  per_thread=$(join <(sort <<<"$threads_before") <(sort <<<"$threads_after") |
    awk -v s="$seconds" '{ printf "%s %.3f\n", $1, ($3 - $2) / 1e7 / s }')
  last_share=$(awk '{ sum += $2 } END { printf "%.3f", sum }' <<<"$per_thread")
  echo "$1: $last_share % of a core over $seconds s"
  awk '$2 > 0 { sub(/^[0-9]+:/, "", $1); printf "  thread %-16s %.3f %%\n", $1, $2 }' <<<"$per_thread"
  shares[$1]+="$last_share "
}

median() {
  tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '{ v[NR] = $1 } END {
    printf "%.3f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
start_x_server 640x480

for round in $(seq "$rounds"); do
  echo "round $round"
  launch_game "$plain"
  game_window=$(timeout 60 xdotool search --sync --onlyvisible --name '^PLAIN$' | head -n 1)
  [[ -n $game_window ]] || fail "the plain window did not appear: $(game_output)"
  sleep 3
  measure "plain window"
  stop_game
  for b in "${builds[@]}"; do
    start_game "$b/zenosphere"
    type_keys x
    sleep 3
    measure "$b: waiting before any tone"
    # Sound on: the intro theme plays; the answer to the restore question ends
    # it, and the question of the number of players waits.
    type_keys y
    sleep 3
    type_keys n
    sleep 4
    measure "$b: waiting after the intro theme"
    stop_game
  done
done

plain_median=$(median "${shares[plain window]}")
echo "medians of $rounds rounds, against the plain window's $plain_median %:"
for b in "${builds[@]}"; do
  for what in "waiting before any tone" "waiting after the intro theme"; do
    m=$(median "${shares[$b: $what]}")
    awk -v name="$b: $what" -v m="$m" -v p="$plain_median" \
      'BEGIN { d = m - p; printf "  %s: %.3f %% of a core (%+.3f %%, %s)\n", name, m, d,
               d <= 0.2 ? "within 0.2 % of the plain window" : "more than 0.2 % above the plain window" }'
  done
done

if [[ ${#pages[@]} -gt 0 ]]; then
  echo "browser pages:"
  node "$(dirname "$0")/measure-page.mjs" idle "$seconds" "$rounds" "${pages[@]}" ||
    fail "the pages could not be measured"
fi
