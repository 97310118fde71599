#!/usr/bin/env bash
# Installs the built game into a temporary prefix and starts the installed copy headless, from a
# folder without data: it must find its data in PREFIX/share/rampart by itself. Checks the desktop
# entry, the icons at every size (PNG files of the right size), the AppStream metainfo, and the
# save transfer of the installed executable.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail

build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/rampart-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" || {
  cat "$prefix/install.log" >&2
  fail "cmake --install failed"
}

[[ -x $prefix/bin/rampart ]] || fail "no bin/rampart"
[[ -f $prefix/share/rampart/levels/levels.json ]] || fail "no level table in share/rampart"
[[ -f $prefix/share/applications/rampart.desktop ]] || fail "no desktop entry"
[[ -f $prefix/share/metainfo/io.github.rampart.metainfo.xml ]] || fail "no metainfo"
grep -qx 'Icon=rampart' "$prefix/share/applications/rampart.desktop" || fail "desktop entry names another icon"
for size in 16 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/rampart.png
  [[ -f $icon ]] || fail "no ${size}px icon"
  # The PNG signature, then IHDR's width and height as 32-bit big-endian numbers.
  header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
  [[ ${header:0:16} == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
  (( 16#${header:32:8} == size && 16#${header:40:8} == size )) || fail "$icon is not ${size}x${size}"
done

# The installed game, from a folder of its own, with nothing pointing it at the build's data.
home=$prefix/home
mkdir -p "$home"
cd "$home"
run() {
  env -u RAMPART_DATA HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/rampart" "$@"
}
# A battle of the level table needs the data: without it the start is refused with status 2.
run --headless --level 1 --frames 240 --save "$home/progress.db" >"$home/run.log" 2>&1 || {
  cat "$home/run.log" >&2
  fail "the installed game did not run"
}
grep -q "no data folder found" "$home/run.log" && fail "the installed game did not find its data"

# Save transfer through the installed executable: out, a refused import, and back in.
run --export-save "$home/carried.db" --save "$home/progress.db" >/dev/null || fail "export failed"
echo "not a save" >"$home/junk.db"
if run --import-save "$home/junk.db" --save "$home/progress.db" 2>"$home/refusal.log"; then
  fail "a file that is not a save was imported"
fi
grep -q "not a save file" "$home/refusal.log" || fail "the refusal does not say why"
run --import-save "$home/carried.db" --save "$home/progress.db" >/dev/null || fail "import failed"
echo "install test: the game installed into a prefix runs from it"
