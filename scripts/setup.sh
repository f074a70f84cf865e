#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 (run as root), and any
# further packages named as arguments.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev
  dbus-daemon python3-dbusmock python3-xlib at-spi2-core python3-pyatspi
  xvfb xauth xdotool trayer openbox x11-utils imagemagick
  fonts-liberation fonts-dejavu-core locales
  librsvg2-bin desktop-file-utils appstream dpkg-dev file gettext
  qt6-wayland weston
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
