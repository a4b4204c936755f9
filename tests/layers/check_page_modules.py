#!/usr/bin/env python3
"""Checks that the web page's modules keep to their floors.

The folders of web/ are floors, from the top:

    .           main.js: the start, which makes the page from its parts
    page        the page's own parts (the address, the language, the layout,
                the keys, the maze file, the links, starting the program)
    panel, quiz, terminal   the stack panel, the quiz, the terminal (side by side)
    items       each demonstration's panel entry, and their registry
    lib         the words, the stacks' lists, what the events say

Every import (static, re-exporting or dynamic) names a file of web/ by a
relative path, and points down or stays in its own folder; the folders of
one floor do not import each other. No module imports another that imports
it back, directly or through others. Only the start puts anything on
`window` (the page's few test hooks); the other modules talk through their
imports and exports.

Usage: check_page_modules.py [WEB_DIR]   (default: the web/ next to tests/)
Prints one line per breach and exits 1 when there is any.
"""
import os
import re
import sys

FLOORS = {
    '.': 4,
    'page': 3,
    'panel': 2,
    'quiz': 2,
    'terminal': 2,
    'items': 1,
    'lib': 0,
}
# The start: the one module that may put its hooks on the window.
START = 'main.js'

COMMENT = re.compile(r'/\*.*?\*/|^[ \t]*//[^\n]*', re.S | re.M)
# import ... from '...'; export ... from '...'; import '...'; import('...')
IMPORTS = [
    re.compile(r'^[ \t]*(?:import|export)\b[^;]*?\bfrom\s*([\'"])(?P<path>.+?)\1', re.S | re.M),
    re.compile(r'^[ \t]*import\s*([\'"])(?P<path>.+?)\1', re.M),
    re.compile(r'\bimport\s*\(\s*([\'"])(?P<path>.+?)\1\s*\)'),
]
WINDOW = re.compile(r'\bwindow\.(\w+)\s*=(?!=)')
STATEMENT = re.compile(r'^[ \t]*(import|export)\b', re.M)


def folder_of(path):
    return os.path.dirname(path).replace(os.sep, '/') or '.'


def modules(web):
    """The page's scripts: paths relative to web/, with / between folders."""
    for root, dirs, files in os.walk(web):
        dirs[:] = sorted(d for d in dirs if d != 'node_modules')
        for name in sorted(files):
            if name.endswith('.js'):
                full = os.path.join(root, name)
                yield os.path.relpath(full, web).replace(os.sep, '/'), full


def line_of(text, at):
    return text.count('\n', 0, at) + 1


def check(web):
    problems = []
    edges = {}  # module -> modules it imports
    for rel, full in modules(web):
        here = folder_of(rel)
        if here not in FLOORS:
            problems.append(f'{rel}: folder {here} is on no floor')
            continue
        with open(full, encoding='utf-8') as f:
            text = COMMENT.sub(lambda m: '\n' * m.group(0).count('\n'), f.read())
        if rel != START and STATEMENT.search(text):
            for m in WINDOW.finditer(text):
                problems.append(f'{rel}:{line_of(text, m.start())}: puts {m.group(1)} on the window, '
                                f'which only {START} does')
        found = sorted({(m.start(), m.group('path')) for pattern in IMPORTS for m in pattern.finditer(text)})
        for at, target in found:
            where = f'{rel}:{line_of(text, at)}'
            if not target.startswith(('./', '../')):
                problems.append(f'{where}: imports {target}, which is no file of web/ by its path')
                continue
            path = os.path.normpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, '/')
            if path.startswith('../') or not os.path.isfile(os.path.join(web, path)):
                problems.append(f'{where}: imports {target}, which is not under web/')
                continue
            there = folder_of(path)
            if there not in FLOORS:
                problems.append(f'{where}: imports {target}, on no floor')
                continue
            if there != here:
                if FLOORS[there] > FLOORS[here]:
                    problems.append(f'{where}: imports {target}, a floor above ({here} -> {there})')
                elif FLOORS[there] == FLOORS[here]:
                    problems.append(f'{where}: imports {target}, beside it ({here} -> {there})')
            edges.setdefault(rel, set()).add(path)
    problems.extend(circles(edges))
    return problems


def circles(edges):
    """One line for each circle among the modules (depth-first search)."""
    found = []
    state = {}  # module -> 1 on the path, 2 done
    path = []

    def visit(node):
        state[node] = 1
        path.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                found.append('import circle: ' + ' -> '.join(path[path.index(nxt):] + [nxt]))
            elif nxt not in state:
                visit(nxt)
        path.pop()
        state[node] = 2

    for node in sorted(edges):
        if node not in state:
            visit(node)
    return found


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    web = argv[1] if len(argv) > 1 else os.path.join(here, '..', '..', 'web')
    problems = check(os.path.normpath(web))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
