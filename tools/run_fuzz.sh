#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them on their kept corpora:
# the whole session (sqstack_fuzz) for the seconds given, then the line-level
# parsers (sqstack_fuzz_parsers) for a quarter of them, at least 10.
#   tools/run_fuzz.sh [seconds]     default 60
# New inputs go to scratch folders; crashes are written to build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
parser_seconds=$((seconds / 4 > 10 ? seconds / 4 : 10))
# The fuzzing toolchain: clang with libFuzzer and the sanitizer runtimes, by
# the names that follow Debian's default clang version.
source tools/ensure_packages.sh
ensure_packages cmake make clang libclang-rt-dev
CXX=clang++ cmake -S . -B build-fuzz -DSQSTACK_FUZZ=ON -DSQSTACK_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc 2>/dev/null || echo 2)" --target sqstack_fuzz sqstack_fuzz_parsers
scratch=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$scratch" "$work"' EXIT
mkdir "$scratch/session" "$scratch/parsers"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# The session target writes maze.txt into its working directory: run it elsewhere.
root=$(pwd)
cd "$work"
"$root/build-fuzz/tests/fuzz/sqstack_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -artifact_prefix="$root/build-fuzz/" -print_final_stats=1 \
    "$scratch/session" "$root/tests/fuzz/corpus"
"$root/build-fuzz/tests/fuzz/sqstack_fuzz_parsers" -max_total_time="$parser_seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=8192 -artifact_prefix="$root/build-fuzz/parsers-" \
    -print_final_stats=1 "$scratch/parsers" "$root/tests/fuzz/corpus_parsers"
