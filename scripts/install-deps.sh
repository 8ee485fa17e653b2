#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need (run as root).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev rapidjson-dev
  zlib1g-dev libzip-dev libssl-dev libcurl4-openssl-dev libpugixml-dev libpcre2-dev
  libpng-dev libjpeg-dev libjpeg62-turbo-dev liblua5.4-dev lua-lpeg-dev libprotobuf-dev protobuf-compiler
  libcpp-httplib-dev librecast-dev unzip
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
