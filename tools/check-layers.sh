#!/usr/bin/env bash
# Every include points down the layers: platform, core, ui (with assets) and
# sound side by side, persist, game, then the host backends and apps. The
# computer player (ai) stands on core alone; game uses it.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [platform]="platform"
  [core]="core"
  [assets]="assets"
  [ai]="core ai"
  [ui]="platform core assets ui"
  [sound]="platform core sound"
  [persist]="platform core assets ui persist"
  [game]="platform core assets ui sound persist ai game"
  [host]="platform core assets ui sound persist ai game host"
  [apps]="platform core assets ui sound persist ai game host"
)

status=0
for layer in "${!allowed[@]}"; do
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file=${hit%%:*}
    target=$(sed -E 's/.*#include *"([^"]*)".*/\1/' <<<"${hit#*:}")
    case $target in
      */*) folder=${target%%/*} ;;
      *) folder=$layer ;;  # a file beside the includer
    esac
    if [[ $target == ../* ]] || [[ " ${allowed[$layer]} " != *" $folder "* ]]; then
      echo "$file includes \"$target\": $layer may include only ${allowed[$layer]}"
      status=1
    fi
  done < <(git grep -n -I -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' -- "$layer/*.cpp" "$layer/*.h" || true)
done
[ $status -eq 0 ] && echo "Every include points down the layers."
exit $status
