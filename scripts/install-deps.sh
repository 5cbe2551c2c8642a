#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and benchmarking
# Quillop needs. Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build ccache pkg-config
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-webengine-dev qt6-webengine-dev-tools qt6-pdf-dev libqt6opengl6-dev libgl-dev
  # Qt's own texts (standard buttons, key names) in the languages offered
  qt6-translations-l10n
  # libraries of the engine
  libcurl4-openssl-dev libgumbo-dev libzip-dev qtkeychain-qt6-dev libcli11-dev libhttp-parser-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
  python3 python3-dbfread python3-pyftpdlib nginx-light wget wget2 httrack time wrk curl python3.11-doc ripgrep
  clang libclang-rt-14-dev
  # offscreen runs of the desktop program
  xvfb xauth fonts-dejavu-core imagemagick xdotool
  # the icons of the desktop program when the desktop names no theme
  adwaita-icon-theme
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
