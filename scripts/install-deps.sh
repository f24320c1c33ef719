#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Korvel need,
# skipping those already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev
  clang libclang-rt-dev
  fonts-liberation fontconfig
  desktop-file-utils libxml2-utils shared-mime-info
  lintian mandoc appstream
  libgraphviz-dev graphviz poppler-utils
)

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "This system has no apt. Install by hand: a C++20 compiler, CMake 3.20 or later," >&2
  echo "Ninja, Qt 6 Widgets (development files), GoogleTest, Google Benchmark, clang with" >&2
  echo "libFuzzer (for 'make fuzz') and the Liberation fonts; then run make again." >&2
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
