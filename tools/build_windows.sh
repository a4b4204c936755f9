#!/usr/bin/env bash
# Cross-builds the Windows program with MinGW-w64 from Debian's packages (as
# root on Debian 12): build-win/sqstack.exe, 64-bit, linked statically, so
# the one file runs on any Windows 7 or later.
#   tools/build_windows.sh           the program
#   tools/build_windows.sh --zip     the program and build-win/sqstack-VERSION-win64.zip
#   tools/build_windows.sh --tests   the program and its unit tests, warnings as errors
#                                    (tools/test_windows.sh runs them under Wine)
set -euo pipefail
cd "$(dirname "$0")/.."

# nlohmann-json's header, for --report, is the same for every target.
packages=(cmake make g++-mingw-w64-x86-64-posix nlohmann-json3-dev)
[[ "${1:-}" == "--tests" ]] && packages+=(googletest python3 wine wine64)
source tools/ensure_packages.sh
ensure_packages "${packages[@]}"

options=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release)
if [[ "${1:-}" == "--tests" ]]; then
    options+=(-DSQSTACK_WERROR=ON -DSQSTACK_TESTS=ON)
else
    options+=(-DSQSTACK_TESTS=OFF)
fi
cmake -S . -B build-win "${options[@]}" >/dev/null
cmake --build build-win -j "$(nproc 2>/dev/null || echo 2)"
if [[ "${1:-}" == "--zip" ]]; then
    (cd build-win && cpack -G ZIP >/dev/null)
    ls build-win/sqstack-*-win*.zip
fi
