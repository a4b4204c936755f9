#!/usr/bin/env bash
# Builds the libFuzzer target with clang and runs it on the kept corpus.
#   tools/run_fuzz.sh [seconds]     default 60
# New inputs go to a scratch folder; crashes are written to build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
# The fuzzing toolchain: clang with libFuzzer and the sanitizer runtimes, by
# the names that follow Debian's default clang version.
source tools/ensure_packages.sh
ensure_packages cmake make clang libclang-rt-dev
CXX=clang++ cmake -S . -B build-fuzz -DSQSTACK_FUZZ=ON -DSQSTACK_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc 2>/dev/null || echo 2)" --target sqstack_fuzz
scratch=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$scratch" "$work"' EXIT
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The target writes maze.txt into its working directory: run it elsewhere.
root=$(pwd)
cd "$work"
"$root/build-fuzz/tests/fuzz/sqstack_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -artifact_prefix="$root/build-fuzz/" -print_final_stats=1 \
    "$scratch" "$root/tests/fuzz/corpus"
