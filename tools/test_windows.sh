#!/usr/bin/env bash
# The Windows program's tests, run on Linux (as root on Debian 12): builds
# the program and its unit tests with MinGW-w64, warnings as errors, runs them
# under Wine with every piped transcript (the GBK ones under Wine's Chinese
# code page, which it takes from the zh_CN.GBK locale), then makes the
# release zip and starts the program from it on its example maze.
set -euo pipefail
cd "$(dirname "$0")/.."

# Builds with the tests, and installs Wine and Python for them.
bash tools/build_windows.sh --tests

source tools/ensure_packages.sh
ensure_packages locales unzip tmux
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.gbk'; then
    localedef -i zh_CN -f GBK zh_CN.GBK
fi

# One Wine prefix for every run, made once; one Wine server kept up for the
# whole run instead of one started per program.
export WINEPREFIX="$PWD/build-win/wineprefix" WINEDEBUG=-all
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "making the Wine prefix"
    # Half a minute here; a wineboot that runs for minutes waits for something
    # that will not come, and the run stops with its output.
    status=0
    timeout 180 wineboot -i >build-win/wineboot.log 2>&1 || status=$?
    if ((status != 0)); then
        if ((status == 124)); then why="did not finish within 180 s"; else why="failed with status $status"; fi
        echo "test_windows.sh: making the Wine prefix: wineboot -i $why; its output:" >&2
        tail -n 20 build-win/wineboot.log >&2
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"  # made afresh by the next run
        exit 1
    fi
fi
wineserver -p 2>/dev/null || true  # already up when a run before left it
trap 'wineserver -k 2>/dev/null || true' EXIT
# Wine's background programs start with the first program: a program of no
# interest starts them, with no pipe of a test for them to hold.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true

# The release: exactly the program, the README for Windows, the manual and
# the example maze, and the program started in its folder loads that maze
# (tests/e2e/test_windows_release.py looks at the README and the resources).
(cd build-win && rm -f sqstack-*-win*.zip && cpack -G ZIP >/dev/null)
zip=$(ls build-win/sqstack-*-win64.zip)
release=$(mktemp -d)
unzip -q "$zip" -d "$release"
folder="$release/$(basename "$zip" .zip)"
(cd "$folder" && ls | sort | tr '\n' ' ') | grep -qx 'README.txt manual.txt maze.txt sqstack.exe ' ||
    { echo "$zip holds: $(ls "$folder")"; exit 1; }
shown=$(cd "$folder" && printf '15\nx\n\n' | wine ./sqstack.exe | tr -d '\r')
# The release's program carries no debug sections (RelWithDebInfo keeps them).
sections=$(x86_64-w64-mingw32-objdump -h "$folder/sqstack.exe")
if grep -q '\.debug' <<<"$sections"; then echo "sqstack.exe in $zip has debug sections"; exit 1; fi
rm -rf "$release"
grep -q 'The Maze Data of maze.txt Are' <<<"$shown" && grep -q 'Road was found' <<<"$shown" ||
    { echo "the program in $zip did not solve its example maze"; exit 1; }
echo "release: $zip holds the program, the README, the manual and a maze it solves"

# The Linux program beside it, so that a test can hold the two to the same
# exercise for the same seed.
cmake -S . -B build-win/linux >/dev/null
cmake --build build-win/linux -j "$(nproc 2>/dev/null || echo 2)" --target sqstack >/dev/null
export SQSTACK_LINUX_BIN="$PWD/build-win/linux/sqstack"

cd build-win
ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
