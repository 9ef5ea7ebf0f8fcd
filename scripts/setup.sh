#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those missing.
# With --ci, also the sound server that CI's real-device sound test plays into (never on a
# player's machine: the tests start their own private server from it).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
  libsndfile1-dev libsqlite3-dev sqlite3 libbenchmark-dev liblz4-dev libxcb1-dev libfontconfig-dev
  fonts-liberation fonts-liberation2 fontconfig
  xvfb xauth espeak-ng sox
)
[ "${1:-}" = --ci ] && packages+=(pulseaudio)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "A instalar: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
