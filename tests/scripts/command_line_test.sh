#!/usr/bin/env bash
# The two programs' command lines as a shell sees them: --help and --version
# print to stdout and exit 0 without starting anything (the game opens no
# window), an unknown option gives the usage on stderr and status 2, and the
# runner's "--option=value" form runs the same game as "--option value".
#
# usage: command_line_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
set -uo pipefail
game=$(realpath "$1")
headless=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/zeno_command_line.XXXXXX")
status=0
trap 'if [[ $status -eq 0 ]]; then rm -rf "$work"; else echo "kept for a look: $work"; fi' EXIT
cd "$work" || exit 1

fail() {
  echo "FAIL: $*"
  status=1
}

# matches FILE PATTERN: the whole file matches the extended regular expression
# (newlines included); an empty PATTERN wants an empty file.
matches() {
  if [[ -z $2 ]]; then [[ ! -s $1 ]]; else grep -Eqz "$2" "$1"; fi
}

# expect NAME STATUS STDOUT-PATTERN STDERR-PATTERN COMMAND...: the command exits
# with STATUS and its outputs match the patterns.
expect() {
  local name=$1 want=$2 out_pattern=$3 err_pattern=$4
  shift 4
  "$@" >out.txt 2>err.txt
  local got=$?
  [[ $got -eq $want ]] || fail "$name: status $got, not $want"
  matches out.txt "$out_pattern" || fail "$name: stdout '$(cat out.txt)'"
  matches err.txt "$err_pattern" || fail "$name: stderr '$(cat err.txt)'"
}

# No display at all: a game that tried to start would fail to open its window.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
version='[0-9]+\.[0-9]+\.[0-9]+'
expect "game --help" 0 '^usage: zenosphere \[--window\] \[--scale N\] \[--computer LIST\] \[--help\] \[--version\]' '' \
  "$game" --help
expect "game --version" 0 "^zenosphere $version"$'\n$' '' "$game" --version
expect "game --bogus" 2 '' '^zenosphere: unknown option --bogus'$'\n''usage: zenosphere ' \
  "$game" --bogus
expect "game --scale 0" 2 '' '^zenosphere: bad --scale 0' "$game" --scale 0
expect "runner --help" 0 '^usage: zenosphere-headless ' '' "$headless" --help
expect "runner --version" 0 "^zenosphere-headless $version"$'\n$' '' "$headless" --version
expect "runner --bogus" 2 '' '^zenosphere-headless: unknown option --bogus'$'\n''usage: ' \
  "$headless" --bogus x
# A group of unknown short options after a joined value is named as typed
# (it once made both programs read outside their option tables).
expect "game --scale=2 -xy" 2 '' '^zenosphere: unknown option -xy'$'\n''usage: zenosphere ' \
  "$game" --scale=2 -xy
expect "runner --keys=D -ab" 2 '' '^zenosphere-headless: unknown option -ab'$'\n''usage: ' \
  "$headless" --keys=D -ab
left=$(find . -mindepth 1 ! -name out.txt ! -name err.txt)
[[ -z $left ]] || fail "a stopped program left files: $left"

"$headless" --keys xNN2D --clock 13:45:51.99 --state-out spaced.bin --screenshot spaced.png ||
  fail "the runner refused the spaced options"
"$headless" --keys=xNN2D --clock=13:45:51.99 --state-out=joined.bin --screenshot=joined.png ||
  fail "the runner refused the joined options"
cmp -s spaced.bin joined.bin || fail "the two forms left different game states"
cmp -s spaced.png joined.png || fail "the two forms left different screens"

[[ $status -eq 0 ]] && echo "Both command lines behave."
exit $status
