#!/usr/bin/env bash
# Times the web page in headless Chromium: page load to the first prompt and
# Hanoi 16 from Enter to the last line drawn, and more (bench/web_page.js);
# with "trace", Hanoi 16 in plain and in trace mode side by side, and on a
# second site (one built from an older commit) when one is named. Builds the
# page and installs the browser and puppeteer-core as tools/test_web.sh does.
#   bench/run_web.sh [repetitions] [trace [other-site] | rates]
set -euo pipefail
cd "$(dirname "$0")/.."
SQSTACK_WEB_SETUP_ONLY=1 bash tools/test_web.sh
NODE_PATH=$(pwd)/build-web/npm-test/node_modules \
    node bench/web_page.js build-web/site "${1:-5}" "${@:2}"
