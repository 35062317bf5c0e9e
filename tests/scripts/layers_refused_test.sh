#!/usr/bin/env bash
# tools/check-layers.sh refuses an include that crosses the layers: the
# drawing library reaching the game state, one backend reaching another, code
# in a folder that is no layer. A copy of the tree takes the wrong includes;
# unchanged, the copy passes.
#
# usage: layers_refused_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS (neither is used)
set -uo pipefail
source_dir=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d "${TMPDIR:-/tmp}/zeno_layers.XXXXXX")
status=0
trap 'if [[ $status -eq 0 ]]; then rm -rf "$work"; else echo "kept for a look: $work"; fi' EXIT

fail() {
  echo "FAIL: $*"
  status=1
}

git -C "$source_dir" ls-files -z -- '*.cpp' '*.h' tools/check-layers.sh |
  tar -C "$source_dir" --null -T - -cf - | tar -C "$work" -xf -
git -C "$work" init -q && git -C "$work" add -A || exit 1
check() { "$work/tools/check-layers.sh" "$work" >"$work/out" 2>&1; }

check || fail "the unchanged tree is refused: $(cat "$work/out")"

# wrong FILE INCLUDE: puts the include at the top of FILE.
wrong() {
  mkdir -p "$(dirname "$work/$1")"
  { echo "#include \"$2\""; cat "$work/$1" 2>/dev/null || true; } >"$work/$1.new" && mv "$work/$1.new" "$work/$1"
  git -C "$work" add "$1"
}
wrong draw/raster.h core/game_state.h
wrong draw/render.cpp screen/colours.h
wrong host/headless/png_writer.h host/sdl/keys.h
wrong host/sdl/keys.cpp host/headless/key_script.h
wrong host/web/web_host.h host/sdl/sdl_host.h
wrong host/printer_file.cpp host/headless/headless_host.h
wrong host/sdl/extra/piece.h host/sdl/keys.h

if check; then fail "wrong includes pass"; fi
for refusal in 'draw/raster.h includes "core/game_state.h"' \
                'draw/render.cpp includes "screen/colours.h"' \
                'host/headless/png_writer.h includes "host/sdl/keys.h"' \
                'host/sdl/keys.cpp includes "host/headless/key_script.h"' \
                'host/web/web_host.h includes "host/sdl/sdl_host.h"' \
                'host/printer_file.cpp includes "host/headless/headless_host.h"' \
                'host/sdl/extra/piece.h is in host/sdl/extra/, which is no layer'; do
  grep -qF "$refusal" "$work/out" || fail "not refused: $refusal"
done
[[ $status -eq 0 ]] && echo "Wrong includes refused."
exit $status
