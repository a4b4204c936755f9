#!/usr/bin/env bash
# The web page's test in a real browser: builds the page (tools/build_web.sh),
# installs Debian's chromium and the test's node packages (puppeteer-core,
# axe-core and scorm-again, from web/package-lock.json), tests the page's
# pure parts on their own in node, as the ES modules they are
# (tests/web/*_test.js: the panel's state and the registry of its entries,
# the history, the play rates and the step controls, the terminal driver,
# the words, the quiz's record and SCORM's formats, practice's table and
# record), and runs
# tests/web/test_page.py, test_page_panel.py, test_page_student.py,
# test_page_assignment.py, test_page_practice.py, test_page_long_line.py and
# test_page_scorm.py, which drive the page in
# headless Chromium (the last as a SCORM package in a learning system
# played by scorm-again; the phone views once under each of the phones' CJK
# fonts). An assignment on the page is held to the same assignment run by
# the Linux program, which is built for that in build-web/linux/. The
# screenshots, the plans and the page's buffers are kept in
# build-web/browser-test/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/build_web.sh

# Both CJK fonts that phones draw a page's own text with: Android's Noto Sans
# CJK and WenQuanYi (the page's phone views are tested under each).
source tools/ensure_packages.sh
ensure_packages chromium python3 fonts-noto-cjk fonts-wqy-microhei cmake make g++

# The Linux program, built from the same sources as the page.
cmake -S . -B build-web/linux -DCMAKE_BUILD_TYPE=Release >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build build-web/linux -j "$((jobs < 8 ? jobs : 8))" --target sqstack >/dev/null

npm_dir=build-web/npm-test
ensure_node_modules "$npm_dir"

[[ -n ${SQSTACK_WEB_SETUP_ONLY:-} ]] && exit 0

export NODE_PATH=$(pwd)/$npm_dir/node_modules
export SQSTACK_SITE=$(pwd)/build-web/site
export SQSTACK_WEB_ARTIFACTS=$(pwd)/build-web/browser-test
export SQSTACK_LINUX=$(pwd)/build-web/linux/sqstack
cd tests/web
node --test ./*_test.js
python3 -m unittest -v test_page test_page_panel test_page_student test_page_assignment test_page_practice \
    test_page_long_line test_page_scorm
