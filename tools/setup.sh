#!/usr/bin/env bash
# Installs the Debian packages Ninecell builds and runs with. Every other entry point calls this
# first. As root it installs what is missing with apt-get; otherwise it prints the command to run.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang clang-format python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libcairo2-dev libfontconfig-dev
  nlohmann-json3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The tests' local web server.
  libcpp-httplib-dev
  xvfb xauth
  # The screen tests drive the real window with pointer and key events.
  xdotool
  fonts-dejavu-core
  # The game's fonts, per role and language (see text/FontResources.cpp).
  fonts-bebas-neue fonts-yanone-kaffeesatz fonts-league-spartan fonts-paratype
  fonts-noto-core fonts-noto-cjk fonts-yusei-magic fonts-motoya-l-maruberi fonts-smiley-sans
  fonts-nanum fonts-woowa-bm fonts-comfortaa fonts-play
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Ninecell needs these Debian packages: ${missing[*]}"
  echo "Install them with:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
