#!/usr/bin/env bash
# Builds everything and runs every test (installing missing packages first).
#   tools/test.sh          release build with debug info (preset "default")
#   tools/test.sh --asan   AddressSanitizer + UndefinedBehaviorSanitizer build (preset "asan")
# Exits non-zero when the build or any test fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=default
case "${1:-}" in
  "") ;;
  --asan) preset=asan ;;
  -h | --help)
    sed -n '2,5s/^# \{0,1\}//p' "$0"
    exit 0
    ;;
  *)
    echo "test.sh: unknown option '$1' (use --asan or nothing)" >&2
    exit 2
    ;;
esac

tools/install-deps.sh
# CI machines can be short of disk: there the build keeps line tables only (stack traces and
# sanitizer reports still name files and lines) instead of full debug information.
configure_args=()
[[ -n "${CI:-}" ]] && configure_args+=(-DRAMPART_DEBUG_INFO=lines)
[[ -f "build/${preset}/Makefile" ]] || cmake --preset "${preset}" "${configure_args[@]}"
cmake --build --preset "${preset}" -j "$(nproc)"
# A run that finds no tests is a broken build, not a pass.
ctest --preset "${preset}" --no-tests=error
