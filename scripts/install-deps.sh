#!/usr/bin/env bash
# Installs the Debian packages GUVKIT builds, runs and tests with. Run as root.
set -euo pipefail
packages=(
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config
  libx11-dev libxext-dev libxfixes-dev libfreetype-dev libfontconfig-dev
  libpng-dev libjpeg62-turbo-dev libgif-dev libtiff-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-dejavu-core unifont
  xvfb xauth xdotool xclip imagemagick libmagickcore-6.q16-dev xterm libopencv-dev openbox fluxbox
  libspng-dev libturbojpeg0-dev
  uim-xim locales
  python3-pil libtiff-tools
  dpkg-dev make
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
