"""The fonts a phone may draw the page's own text with. The page's terminal
draws with the fonts it brings, but its headings, buttons and the quiz's
words are in the system's font, so a phone's layout must hold with the CJK
fonts phones have: Noto Sans CJK (Android's) and WenQuanYi. Each set is a
fontconfig file that lets Chromium see DejaVu and one CJK font only; the
phone views are driven once with each."""

import os

from test_page import ARTIFACTS

FONT_DIRS = {
    "wqy": "/usr/share/fonts/truetype/wqy",
    "noto": "/usr/share/fonts/opentype/noto",
}
LATIN_DIR = "/usr/share/fonts/truetype/dejavu"


def font_sets():
    """The names of the sets whose fonts are installed; the tests install
    both (tools/test_web.sh)."""
    return [name for name, folder in FONT_DIRS.items() if os.path.isdir(folder)]


def font_env(name):
    """The environment that gives Chromium the set `name` alone."""
    folder = os.path.join(ARTIFACTS, "fontconfig-" + name)
    os.makedirs(os.path.join(folder, "cache"), exist_ok=True)
    conf = os.path.join(folder, "fonts.conf")
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                "<fontconfig>\n  <dir>%s</dir>\n  <dir>%s</dir>\n  <cachedir>%s</cachedir>\n"
                "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n"
                % (LATIN_DIR, FONT_DIRS[name], os.path.join(folder, "cache")))
    return dict(os.environ, FONTCONFIG_FILE=conf)
