#!/usr/bin/env python3
"""Checks that the sources keep to their floors.

The folders under src/ are floors, from the top:

    program                 main, the command line, the menu loop
    apps, puzzles           the demonstrations (side by side)
    stack                   the stack template, `s` and menu items 1-6
    teaching                the trace: events, runs, views, words
    console                 output, input, colours, interrupt, ...
    console/platform        one file per platform behind platform.h

A demonstration is a folder of its own inside apps, puzzles or stack
(apps/expression/); the files at the root of those floors are what their
demonstrations share (apps/digit_alphabet.h). Every #include "..." points
down or stays in its own folder; apps and puzzles do not include each
other; a demonstration includes no other demonstration's folder, and the
shared files of a floor include none of its demonstrations. No header/source pair (a module) depends
on another that depends back on it, directly or through others. Conditional
compilation (#if, #ifdef, #ifndef, #elif) is for the platform folder only.
The trace lives on its own floor: no file of the console floors is one of
the trace's (trace, json, text_width, event_file, words, view).

Usage: check_layers.py [SRC_DIR]   (default: the src/ next to tests/)
Prints one line per breach and exits 1 when there is any.
"""
import os
import re
import sys

FLOORS = {
    'program': 5,
    'apps': 4,
    'puzzles': 4,
    'stack': 3,
    'teaching': 2,
    'console': 1,
    'console/platform': 0,
}
# The teaching floor's files, which belong on no floor below it.
TRACE_FILES = re.compile(r'^(trace|json|text_width|event_file|words|view)(_.*)?\.(h|cpp)$')
PLATFORM = 'console/platform'
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
CONDITIONAL = re.compile(r'^\s*#\s*(if|ifdef|ifndef|elif)\b')


# The floors whose subfolders are demonstrations.
DEMONSTRATION_FLOORS = ('apps', 'puzzles', 'stack')


def folder_of(path):
    return os.path.dirname(path).replace(os.sep, '/')


def floor_of(folder):
    """The floor a folder is on: itself, or for a demonstration's folder
    the floor it stands in (apps/expression -> apps)."""
    if folder in FLOORS:
        return folder
    top = folder.split('/')[0]
    if top in DEMONSTRATION_FLOORS and folder.count('/') == 1:
        return top
    return None


def module_of(path):
    return os.path.splitext(path)[0]


def sources(src):
    for root, _dirs, files in os.walk(src):
        for name in sorted(files):
            if name.endswith(('.h', '.cpp')):
                full = os.path.join(root, name)
                yield os.path.relpath(full, src).replace(os.sep, '/'), full


def check(src):
    problems = []
    edges = {}  # module -> set of modules it includes
    for rel, full in sources(src):
        here = folder_of(rel)
        floor = floor_of(here)
        if floor is None:
            problems.append(f'{rel}: folder {here or "."} is on no floor')
            continue
        if FLOORS[floor] < FLOORS['teaching'] and TRACE_FILES.match(os.path.basename(rel)):
            problems.append(f'{rel}: a file of the trace below the teaching floor')
        with open(full, encoding='utf-8') as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            if CONDITIONAL.match(line) and here != PLATFORM:
                problems.append(f'{rel}:{number}: conditional compilation outside {PLATFORM}/')
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            there = folder_of(target)
            if not os.path.exists(os.path.join(src, target)):
                problems.append(f'{rel}:{number}: includes {target}, which is not under src/')
                continue
            target_floor = floor_of(there)
            if target_floor is None:
                problems.append(f'{rel}:{number}: includes {target}, on no floor')
                continue
            if there != here:
                if FLOORS[target_floor] > FLOORS[floor]:
                    problems.append(f'{rel}:{number}: includes {target}, a floor above ({here} -> {there})')
                elif target_floor != floor and FLOORS[target_floor] == FLOORS[floor]:
                    problems.append(f'{rel}:{number}: includes {target}, beside it ({here} -> {there})')
                elif target_floor == floor and there != floor:
                    # Into a demonstration's folder from its floor's shared
                    # files or from another demonstration.
                    problems.append(f'{rel}:{number}: includes {target}, another demonstration '
                                    f'({here} -> {there})')
            if module_of(target) != module_of(rel):
                edges.setdefault(module_of(rel), set()).add(module_of(target))
    problems.extend(loops(edges))
    return problems


def loops(edges):
    """One line for each loop among the modules (depth-first search)."""
    found = []
    state = {}  # module -> 1 on the path, 2 done
    path = []

    def visit(node):
        state[node] = 1
        path.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                cycle = path[path.index(nxt):] + [nxt]
                found.append('include loop: ' + ' -> '.join(cycle))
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
    src = argv[1] if len(argv) > 1 else os.path.join(here, '..', '..', 'src')
    problems = check(os.path.normpath(src))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
