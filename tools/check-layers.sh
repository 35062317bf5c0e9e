#!/usr/bin/env bash
# Every include points down the layers: platform; core; the drawing library
# (draw), which knows nothing of the game; the game screen (screen, with the
# banner images in assets) and sound side by side; persist; the computer
# player (ai), which stands on core alone; game; the code the backends share
# (host); each backend (host/sdl, host/headless, host/web), none including
# another; then apps. Run in another tree when given its folder.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

below_game="platform core draw assets screen sound persist ai game"
declare -A allowed=(
  [platform]="platform"
  [core]="core"
  [draw]="platform draw"
  [assets]="assets"
  [ai]="core ai"
  [screen]="platform core draw assets screen"
  [sound]="platform core sound"
  [persist]="platform core draw assets screen persist"
  [game]="$below_game"
  [host]="$below_game host"
  [host/sdl]="$below_game host host/sdl"
  [host/headless]="$below_game host host/headless"
  [host/web]="$below_game host host/web"
  [apps]="$below_game host host/sdl host/headless host/web"
)

status=0
for layer in "${!allowed[@]}"; do
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file=${hit%%:*}
    [[ ${hit#*:} =~ include[[:space:]]*\"([^\"]*)\" ]] || continue
    target=${BASH_REMATCH[1]}
    case $target in
      */*) folder=${target%/*} ;;
      *) folder=$layer ;;  # a file beside the includer
    esac
    if [[ $target == ../* ]] || [[ " ${allowed[$layer]} " != *" $folder "* ]]; then
      echo "$file includes \"$target\": $layer may include only ${allowed[$layer]}"
      status=1
    fi
  done < <(git grep -n -I -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' -- \
             ":(glob)$layer/*.cpp" ":(glob)$layer/*.h" || true)
done

# Code in a folder the table does not name would go unchecked.
while IFS= read -r file; do
  folder=${file%/*}
  if [ -z "${allowed[$folder]+set}" ]; then
    echo "$file is in $folder/, which is no layer: add it to tools/check-layers.sh"
    status=1
  fi
done < <(for layer in "${!allowed[@]}"; do
           [[ $layer == */* ]] || git ls-files -- ":(glob)$layer/**/*.cpp" ":(glob)$layer/**/*.h"
         done)

[ $status -eq 0 ] && echo "Every include points down the layers."
exit $status
