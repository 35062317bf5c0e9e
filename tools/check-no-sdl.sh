#!/usr/bin/env bash
# SDL belongs to the window backend and the game executable only (and to the
# plain SDL window that tools/measure-idle-cpu.sh measures the game against).
set -euo pipefail
cd "$(dirname "$0")/.."
hits=$(git grep -n -I -E '#include *[<"]SDL|SDL_[A-Za-z]+\(' -- '*.cpp' '*.h' \
        ':!host/sdl/*' ':!apps/zenosphere.cpp' ':!tests/sdl_*' ':!tests/real_window*' \
        ':!tools/plain_window.cpp' || true)
if [ -n "$hits" ]; then
  echo "SDL used outside the window backend:"
  echo "$hits"
  exit 1
fi
echo "SDL confined to the window backend."
