#!/usr/bin/env bash
# Installs the Debian packages Rampart builds and runs with, but only those that are missing:
# when everything is present it prints nothing and returns at once.
set -euo pipefail

packages=(
  build-essential cmake g++ pkg-config clang-format
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core
  fonts-wqy-microhei
  fonts-noto-core fonts-lohit-deva
  appstream
)

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-deps: not a Debian-style system; install the equivalents of: ${packages[*]}" >&2
  exit 0
fi

# One query for all packages; names dpkg does not know at all print nothing and count as missing.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
  if ! grep -qx "${package} installed" <<<"${installed}"; then
    missing+=("${package}")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: missing ${missing[*]}, and sudo is not available to install them" >&2
    exit 1
  fi
  sudo=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
