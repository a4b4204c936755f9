#!/usr/bin/env bash
# Times the web page in headless Chromium: page load to the first prompt and
# Hanoi 16 from Enter to the last line drawn, and more (bench/web_page.js);
# with "trace", Hanoi 16 in plain and in trace mode side by side, and on a
# second site (one built from an older commit) when one is named. Builds the
# page and installs the browser and puppeteer-core as tools/test_web.sh does.
# With "longline", the page on a 300,000-character line of item 7 in trace
# mode (bench/long_line.py), and on the other site too when one is named.
#   bench/run_web.sh [repetitions] [trace [other-site] | rates | longline [other-site]]
set -euo pipefail
cd "$(dirname "$0")/.."
SQSTACK_WEB_SETUP_ONLY=1 bash tools/test_web.sh
export NODE_PATH=$(pwd)/build-web/npm-test/node_modules
if [[ ${2:-} == longline ]]; then
    exec python3 bench/long_line.py "${1:-5}" build-web/site "${@:3}"
fi
node bench/web_page.js build-web/site "${1:-5}" "${@:2}"
