#!/usr/bin/env bash
# Without a display the real game stops at once: "Graphics Error : " and the
# reason go to standard error, and the exit status is 1, so that scripts and
# make see the failure. It stops before the start-up's delay measurement,
# which would take three seconds.
#
# usage: no_display_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
set -uo pipefail
game=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/zeno_no_display.XXXXXX")
trap 'rm -rf "$work"' EXIT

readonly kPromptlyMs=2500
started=$(date +%s%N)
(cd "$work" && DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER= timeout 30 "$game" \
  >"$work/out" 2>"$work/err")
status=$?
ms=$((($(date +%s%N) - started) / 1000000))
echo "status $status after $ms ms"
fail() {
  echo "FAIL: $*"
  echo "standard output:" && cat "$work/out"
  echo "standard error:" && cat "$work/err"
  exit 1
}
((status == 1)) || fail "the exit status is $status, not 1"
grep -q "^Graphics Error : ." "$work/err" || fail "no graphics error on standard error"
((ms < kPromptlyMs)) || fail "it took $ms ms to stop"
echo "without a display: status 1 after $ms ms, $(grep "^Graphics Error" "$work/err")"
