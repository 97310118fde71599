#!/usr/bin/env bash
# Builds the game (installing missing packages first) and starts it; arguments go to the game,
# for example: tools/play.sh --level 3 --window 1600x900
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

tools/install-deps.sh
# Configure once; later builds re-run CMake by themselves when a CMake file changes.
[[ -f build/default/Makefile ]] || cmake --preset default
cmake --build --preset default --target rampart -j "$(nproc)"
exec build/default/rampart "$@"
