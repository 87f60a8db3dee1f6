#!/bin/bash
# Installs those Debian 12 packages of the given groups that the machine lacks.
# Usage: install-packages.sh GROUP...
set -euo pipefail

tools="make cmake ninja-build ccache"
declare -A groups=(
    [build]="$tools g++ pkg-config libsqlite3-dev libpq-dev libcairo2-dev libfontconfig-dev libicu-dev fonts-liberation libstb-dev
             libtomlplusplus-dev libcli11-dev libgtest-dev libgmock-dev gettext libboost-locale-dev"
    [demo]="sqlite3"
    [test]="poppler-utils"
    [format]="clang-format"
    [tidy]="clang-tidy-16"  # the default, 14, cannot read the ranges of GCC 12
    [fuzz]="clang-14 libclang-rt-14-dev llvm-14"
    [postgres]="postgresql"
    [windows]="$tools g++-mingw-w64-x86-64-posix wine wine64"
)

wanted=()
for group in "$@"; do
    for package in ${groups[$group]}; do wanted+=("$package"); done
done

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; going on as if the counterparts of these packages were installed: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query --show --showformat='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -qq --yes --no-install-recommends "${missing[@]}"
