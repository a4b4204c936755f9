#!/usr/bin/env bash
# Times the web page in headless Chromium: page load to the first prompt and
# Hanoi 16 from Enter to the last line drawn (bench/web_page.js). Builds the
# page and installs the browser and puppeteer-core as tools/test_web.sh does.
#   bench/run_web.sh [repetitions]
set -euo pipefail
cd "$(dirname "$0")/.."
SQSTACK_WEB_SETUP_ONLY=1 bash tools/test_web.sh
NODE_PATH=$(pwd)/build-web/npm-test/node_modules node bench/web_page.js build-web/site "${1:-5}"
