"""The floors of the sources: the real tree keeps to them, and the check
catches each kind of breach in a small tree made for it."""
import os
import tempfile
import unittest

import check_layers

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.normpath(os.path.join(HERE, '..', '..', 'src'))


def tree(files):
    """A src/ folder holding `files` (path -> text); returns its path."""
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)
    return root


# A sound little house: each floor includes the one below it; each
# demonstration stands in a folder of its own on its floor and includes
# what its floor's demonstrations share.
SOUND = {
    'program/menu.h': '#pragma once\n',
    'program/menu.cpp': ('#include "program/menu.h"\n#include "apps/palindrome/palindrome.h"\n'
                         '#include "puzzles/hanoi/hanoi.h"\n#include "stack/commands/commands.h"\n'),
    'apps/lines.h': '#include "stack/sqstack.h"\n',
    'apps/palindrome/palindrome.h': '#include "apps/lines.h"\n#include "apps/palindrome/trace.h"\n',
    'apps/palindrome/trace.h': '#include "teaching/trace.h"\n',
    'apps/brackets/brackets.h': '#include "apps/lines.h"\n',
    'puzzles/hanoi/hanoi.h': '#include "stack/sqstack.h"\n#include "teaching/trace.h"\n',
    'stack/sqstack.h': '#include "teaching/trace.h"\n',
    'stack/commands/commands.h': '#include "stack/sqstack.h"\n',
    'teaching/trace.h': '#include "console/console.h"\n',
    'console/console.h': '#pragma once\n#include "console/platform/streams.h"\n',
    'console/platform/streams.h': '#pragma once\n',
    'console/platform/posix.cpp': '#ifdef __linux__\n#endif\n#include "console/platform/streams.h"\n',
}


class Layers(unittest.TestCase):
    def test_the_sources_keep_to_their_floors(self):
        self.assertEqual([], check_layers.check(SRC))

    def test_a_sound_tree_passes(self):
        self.assertEqual([], check_layers.check(tree(SOUND)))

    def test_each_breach_is_named(self):
        cases = [
            # (file changed, its text, a word the complaint must hold)
            ('teaching/trace.h', '#include "puzzles/hanoi/hanoi.h"\n', 'a floor above'),
            ('console/console.h', '#include "teaching/trace.h"\n', 'a floor above'),
            ('console/trace.h', '#pragma once\n', 'below the teaching floor'),
            ('console/platform/json.cpp', '\n', 'below the teaching floor'),
            ('console/platform/streams.h', '#include "console/console.h"\n', 'a floor above'),
            ('stack/sqstack.h', '#include "program/menu.h"\n', 'a floor above'),
            ('stack/commands/commands.h', '#include "apps/lines.h"\n', 'a floor above'),
            ('apps/palindrome/palindrome.h', '#include "puzzles/hanoi/hanoi.h"\n', 'beside it'),
            ('apps/brackets/brackets.h', '#include "apps/palindrome/trace.h"\n', 'another demonstration'),
            ('apps/lines.h', '#include "apps/palindrome/palindrome.h"\n', 'another demonstration'),
            ('console/console.h', '#ifdef _WIN32\n#endif\n', 'conditional compilation'),
            ('console/console.h', '#if defined(X)\n#endif\n', 'conditional compilation'),
            ('console/console.h', '#include "console/missing.h"\n', 'not under src/'),
            ('tools/x.h', '\n', 'on no floor'),
            ('apps/palindrome/deeper/x.h', '\n', 'on no floor'),
        ]
        for path, text, word in cases:
            with self.subTest(path=path, text=text):
                files = dict(SOUND)
                files[path] = text
                problems = check_layers.check(tree(files))
                # An arrow up may close loops too; the breach itself comes first.
                self.assertTrue(problems)
                self.assertIn(word, problems[0])

    def test_a_loop_through_a_header_and_its_source_is_found(self):
        files = dict(SOUND)
        # interrupt.cpp needs the console, whose header needs interrupt.h.
        files['console/interrupt.h'] = '#pragma once\n'
        files['console/interrupt.cpp'] = '#include "console/console.h"\n'
        files['console/console.h'] = '#include "console/interrupt.h"\n'
        problems = check_layers.check(tree(files))
        self.assertEqual(['include loop: console/console -> console/interrupt -> console/console'],
                         problems)


if __name__ == '__main__':
    unittest.main()
