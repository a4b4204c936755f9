#!/usr/bin/env bash
# The fuzzers' rate, measured side by side in one run: the whole-session
# target of an earlier commit (its program, its target and its corpus, as
# tools/run_fuzz.sh ran them) and today's, at the same time for the same
# seconds, one core each; then today's parsers target alone. A benchmark,
# not a test: it prints the runs and runs per second of each.
#   bench/fuzz_rate.sh [seconds] [commit]     default 60 and 9d4a8db
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
before=${2:-9d4a8db}
source tools/ensure_packages.sh
ensure_packages cmake make clang libclang-rt-dev

# The earlier tree from git, built as tools/run_fuzz.sh built it.
old=build-fuzz/before-$before
if [[ ! -x $old/build/tests/fuzz/sqstack_fuzz ]]; then
    rm -rf "$old" && mkdir -p "$old/src"
    git archive "$before" | tar -x -C "$old/src"
    CXX=clang++ cmake -S "$old/src" -B "$old/build" -DSQSTACK_FUZZ=ON -DSQSTACK_TESTS=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$old/build" -j 2 --target sqstack_fuzz
fi
CXX=clang++ cmake -S . -B build-fuzz -DSQSTACK_FUZZ=ON -DSQSTACK_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j 2 --target sqstack_fuzz sqstack_fuzz_parsers

root=$(pwd)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# One run of a target: its own working directory (the session targets write
# maze.txt there) and scratch corpus.
fuzz() {
    local name=$1 binary=$2 corpus=$3
    mkdir -p "$logs/$name/work" "$logs/$name/new"
    (cd "$logs/$name/work" && "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=8192 -print_final_stats=1 "$logs/$name/new" "$corpus" >"$logs/$name.log" 2>&1)
}
report() {
    local name=$1 runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log")
    cov=$(grep -o 'cov: [0-9]*' "$logs/$name.log" | tail -1)
    echo "$name: $runs runs in $seconds s, $((runs / seconds)) runs/s, $cov"
}
echo "fuzz_rate: $seconds s each; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
fuzz "session-$before" "$root/$old/build/tests/fuzz/sqstack_fuzz" "$root/$old/src/tests/fuzz/corpus" &
fuzz session "$root/build-fuzz/tests/fuzz/sqstack_fuzz" "$root/tests/fuzz/corpus" &
wait
fuzz parsers "$root/build-fuzz/tests/fuzz/sqstack_fuzz_parsers" "$root/tests/fuzz/corpus_parsers"
report "session-$before"
report session
report parsers
