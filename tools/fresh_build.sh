#!/usr/bin/env bash
# The README's first command on a machine that has only cmake and g++: a
# clean clone is configured, built and started with the test, benchmark and
# fuzzing tools (GoogleTest and its sources, Google Benchmark, Python, clang)
# hidden in a private mount namespace, and nlohmann-json too, which the first
# command installs but such a machine lacks: the program builds without it,
# and --report says in one line that it has none. Needs root. Exit 0 when the
# program showed its menu, answered "16" with its farewell, and --report said
# so with status 2.
#   tools/fresh_build.sh [repo]    default: this checkout
set -euo pipefail
repo=$(cd "${1:-$(dirname "$0")/..}" && git rev-parse --show-toplevel) || exit 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git clone -q "$repo" "$tmp/src" || exit 2
# Only what is there is hidden (ls names what exists and complains of the rest).
hide_dirs=$(ls -d /usr/include/gtest /usr/include/gmock /usr/src/googletest /usr/src/gtest \
  /usr/include/benchmark /usr/include/nlohmann /usr/share/cmake/nlohmann_json /usr/lib/x86_64-linux-gnu/cmake/GTest \
  /usr/lib/x86_64-linux-gnu/cmake/benchmark /usr/lib/llvm-* 2>/dev/null || true)
hide_files=$(ls /usr/lib/x86_64-linux-gnu/libgtest* /usr/lib/x86_64-linux-gnu/libgmock* \
  /usr/lib/x86_64-linux-gnu/libbenchmark* /usr/bin/python3* /usr/bin/clang* 2>/dev/null || true)
unshare --mount --propagation private bash -c '
  set -euo pipefail
  for f in '"$(echo $hide_files)"'; do mount --bind /dev/null "$f"; done
  for d in '"$(echo $hide_dirs)"'; do
    if [ -d "$d" ]; then mount -t tmpfs none "$d"; fi  # not a link to nowhere
  done
  export PATH=/usr/sbin:/usr/bin:/sbin:/bin
  cd "'"$tmp"'/src"
  cmake -S . -B build > ../configure.log 2>&1 || { tail -n 15 ../configure.log; echo "configure failed"; exit 1; }
  cmake --build build -j2 > ../build.log 2>&1 || { tail -n 15 ../build.log; echo "build failed"; exit 1; }
  rc=0
  out=$(printf "16\n\n" | LC_ALL=C.UTF-8 timeout 10 ./build/sqstack 2>&1) || rc=$?
  [ $rc -eq 0 ] || { echo "build/sqstack exited with $rc on 16"; exit 1; }
  grep -q "Please choose" <<<"$out" || { echo "no menu prompt in the output"; exit 1; }
  grep -q "Thank you for using" <<<"$out" || { echo "no farewell in the output"; exit 1; }
  rc=0
  said=$(./build/sqstack --report record.jsonl 2>&1 >/dev/null) || rc=$?
  [ $rc -eq 2 ] || { echo "build/sqstack --report without nlohmann-json exited with $rc"; exit 1; }
  [ "$(grep -c "has no --report" <<<"$said")" = 1 ] && [ "$(wc -l <<<"$said")" = 1 ] ||
    { echo "build/sqstack --report without nlohmann-json said: $said"; exit 1; }
  echo "fresh build: configured, built and ran with only cmake and g++; --report said it has none"
'
