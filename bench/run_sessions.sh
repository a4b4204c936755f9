#!/usr/bin/env bash
# Times whole runs of the program on scripted sessions and prints wall time
# and peak memory of each (GNU time -v).
#   bench/run_sessions.sh [path/to/sqstack]
set -euo pipefail
bin=$(realpath "${1:-build/sqstack}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

session() {  # name, script
    local name=$1 script=$2
    printf '%b' "$script" > "$work/in.txt"
    /usr/bin/time -v "$bin" < "$work/in.txt" > "$work/out.txt" 2> "$work/time.txt"
    local wall rss bytes
    wall=$(grep 'Elapsed (wall clock)' "$work/time.txt" | awk '{print $NF}')
    rss=$(grep 'Maximum resident set size' "$work/time.txt" | awk '{print $NF}')
    bytes=$(stat -c %s "$work/out.txt")
    printf '%-28s wall %-9s peak RSS %6s KiB  output %10s bytes\n' "$name" "$wall" "$rss" "$bytes"
}

cd "$work"
session "menu and exit"            '16\n\n'
session "hanoi 20 to a file"       '11\n20\n8\n\n16\n\n'
session "queens 13"                '14\n13\n\n16\n\n'
session "knapsack"                 '13\n\n\n16\n\n'
session "maze"                     '15\n\n\n16\n\n'

# The event trace of Hanoi 20 (1,048,575 moves with their open calls) as
# JSON Lines, next to the same session without it.
traced() {  # name, script, file
    local name=$1 script=$2 file=$3
    printf '%b' "$script" > "$work/in.txt"
    /usr/bin/time -v "$bin" --trace-json="$file" < "$work/in.txt" > "$work/out.txt" 2> "$work/time.txt"
    local wall rss events
    wall=$(grep 'Elapsed (wall clock)' "$work/time.txt" | awk '{print $NF}')
    rss=$(grep 'Maximum resident set size' "$work/time.txt" | awk '{print $NF}')
    events=$( [[ -f $file ]] && wc -l < "$file" || echo "-")
    printf '%-28s wall %-9s peak RSS %6s KiB  events %10s\n' "$name" "$wall" "$rss" "$events"
}
traced "hanoi 20, JSON to a file"  '11\n20\n8\n\n16\n\n' "$work/trace.jsonl"
ls -l "$work/trace.jsonl" | awk '{printf "  the file: %d bytes\n", $5}'
rm -f "$work/trace.jsonl"
traced "hanoi 20, JSON to /dev/null" '11\n20\n8\n\n16\n\n' /dev/null
