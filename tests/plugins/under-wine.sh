#!/bin/bash
# Runs a cross-built program under Wine, with the host's DLL and the compiler's run-time DLLs on its path.
# Usage: under-wine.sh COMPILER BUILD_FOLDER PROGRAM ARGUMENT...
set -euo pipefail
compiler=$1
build=$2
shift 2

export WINEPATH=$build/bin
for runtime in libstdc++-6.dll libwinpthread-1.dll; do
    WINEPATH+=";$(dirname "$(realpath "$("$compiler" -print-file-name=$runtime)")")"
done
# Without .NET, a browser and a debugger, Wine asks no questions.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='

trap 'wineserver --wait' EXIT
wine "$@"
