#!/usr/bin/env bash
# Installs the Debian packages the game and its tests build on, and only those that are missing.
# This is the one package list of the project: add a package here, never by hand only.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang libclang-rt-14-dev
  # window, input, GL context and loader
  libsdl2-dev libepoxy-dev libgl-dev libegl-dev libgl1-mesa-dri
  # maths, physics, navigation
  libglm-dev libbullet-dev librecast-dev
  # audio
  libsdl2-mixer-dev
  # debug panel, fonts and images, easing
  libimgui-dev libstb-dev fonts-dejavu-core libfreetype-dev libtweeny-dev
  # data, logging, command line
  nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
  # online services and their local queue
  libcurl4-openssl-dev libsqlite3-dev
  # desktop notifications
  libnotify-dev
  # test servers
  nginx-full libnginx-mod-http-dav-ext
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # looking at the real window
  xvfb xauth imagemagick
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "install-deps: missing packages (${missing[*]}) and neither root nor sudo is available to install them" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
