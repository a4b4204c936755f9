#!/usr/bin/env bash
# Installs what the tests need (Debian 12, as root), builds the program and
# every test, and runs them all with CTest.
#   tools/run_tests.sh              warnings as errors, optimised build in build-tests/
#   tools/run_tests.sh --sanitize   the same tests under ASan + UBSan in build-asan/
# The program's own build/ (the README's first command) is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the tests need, and only that: nlohmann-json for --report,
# GoogleTest, Python for the transcripts, locales for the GBK ones, valgrind
# for memcheck, groff and man for the manual page. The fuzzing toolchain is
# installed by tools/run_fuzz.sh.
source tools/ensure_packages.sh
ensure_packages cmake make g++ nlohmann-json3-dev libgtest-dev python3 locales valgrind \
    groff-base man-db tmux

# The GBK tests need a GBK locale.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.gbk'; then
    localedef -i zh_CN -f GBK zh_CN.GBK
fi

jobs=$(nproc 2>/dev/null || echo 2)
if [[ "${1:-}" == "--sanitize" ]]; then
    dir=build-asan
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DSQSTACK_SANITIZE=ON -DSQSTACK_WERROR=ON -DSQSTACK_TESTS=ON >/dev/null
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
    dir=build-tests
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DSQSTACK_WERROR=ON -DSQSTACK_TESTS=ON >/dev/null
fi
cmake --build "$dir" -j "$jobs"
cd "$dir"
ctest --output-on-failure -j "$jobs"
