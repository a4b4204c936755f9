"""The floors of the web page's modules: the real page keeps to them, and
the check catches each kind of breach in a small page made for it."""
import os
import tempfile
import unittest

import check_page_modules

HERE = os.path.dirname(os.path.abspath(__file__))
WEB = os.path.normpath(os.path.join(HERE, '..', '..', 'web'))


def page(files):
    """A web/ folder holding `files` (path -> text); returns its path."""
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)
    return root


# A sound little page: each floor imports the one below it, in the ways a
# module may.
SOUND = {
    'main.js': "import { createStart } from './page/start.js';\nwindow.sqstackPage = createStart();\n",
    'page/start.js': ("import { createSteps } from '../panel/steps.js';\n"
                      "import {\n  createQuiz,\n} from '../quiz/quiz.js';\n"
                      "import { createTerminalDriver } from '../terminal/driver.js';\n"
                      "// import { nothing } from '../main.js';\n"
                      "export function createStart() { return window.location.search; }\n"),
    'panel/steps.js': "import * as State from './state.js';\nexport function createSteps() {}\n",
    'panel/state.js': "import { entryOf } from '../items/index.js';\nexport { entryOf };\n",
    'quiz/quiz.js': "import { say } from '../lib/words.js';\nexport function createQuiz() {}\n",
    'terminal/driver.js': "export function createTerminalDriver() { if (window.x === 1) return; }\n",
    'items/index.js': "import * as maze from './maze.js';\nexport const entryOf = () => maze;\n",
    'items/maze.js': "export * from '../lib/stack_log.js';\n",
    'lib/words.js': "export const say = () => import('./words_zh.js');\n",
    'lib/words_zh.js': "export const WORDS = {};\n",
    'lib/stack_log.js': "export const EMPTY_LOG = null;\n",
    # A classic script beside the start.
    'from_disk.js': "(function () { document.title = 'x'; }());\n",
}


class PageModules(unittest.TestCase):
    def test_the_page_keeps_to_its_floors(self):
        self.assertEqual([], check_page_modules.check(WEB))

    def test_a_sound_page_passes(self):
        self.assertEqual([], check_page_modules.check(page(SOUND)))

    def test_each_breach_is_named(self):
        cases = [
            # (file changed, its text, a word the complaint must hold)
            ('lib/words.js', "import { createSteps } from '../panel/steps.js';\n", 'a floor above'),
            ('items/maze.js', "export { say } from '../lib/words.js';\nimport '../panel/state.js';\n",
             'a floor above'),
            ('panel/state.js', "import { createStart } from '../page/start.js';\n", 'a floor above'),
            ('lib/stack_log.js', "export const later = () => import('../items/index.js');\n", 'a floor above'),
            ('page/start.js', "import '../main.js';\n", 'a floor above'),
            ('panel/steps.js', "import { createQuiz } from '../quiz/quiz.js';\n", 'beside it'),
            ('quiz/quiz.js', "import { createTerminalDriver } from '../terminal/driver.js';\n", 'beside it'),
            ('panel/steps.js', "import { Terminal } from '@xterm/xterm';\n", 'no file of web/'),
            ('panel/steps.js', "import { x } from './missing.js';\n", 'not under web/'),
            ('panel/steps.js', "import { x } from '../../tests/web/x.js';\n", 'not under web/'),
            ('tools/x.js', "export const x = 1;\n", 'on no floor'),
            ('quiz/quiz.js', "import { say } from '../lib/words.js';\nwindow.SqstackQuiz = {};\n",
             'on the window'),
        ]
        for path, text, word in cases:
            with self.subTest(path=path, text=text):
                files = dict(SOUND)
                files[path] = text
                problems = check_page_modules.check(page(files))
                # An arrow up may close circles too; the breach itself comes first.
                self.assertTrue(problems)
                self.assertIn(word, problems[0])

    def test_an_import_that_points_back_is_named_with_its_line(self):
        files = dict(SOUND)
        files['lib/words.js'] = "// The words.\n\nimport { ENTRIES } from '../items/index.js';\n"
        self.assertEqual(["lib/words.js:3: imports ../items/index.js, a floor above (lib -> items)"],
                         check_page_modules.check(page(files)))

    def test_a_circle_within_a_folder_is_found(self):
        files = dict(SOUND)
        # The state needs the view, whose kit needs the state.
        files['panel/view.js'] = "import * as State from './state.js';\nexport const draw = () => State;\n"
        files['panel/state.js'] = ("import { entryOf } from '../items/index.js';\n"
                                   "import { draw } from './view.js';\nexport { entryOf, draw };\n")
        self.assertEqual(['import circle: panel/state.js -> panel/view.js -> panel/state.js'],
                         check_page_modules.check(page(files)))

    def test_a_circle_through_a_floor_above_is_found(self):
        files = dict(SOUND)
        files['items/maze.js'] = "import { entryOf } from '../panel/state.js';\nexport const maze = entryOf;\n"
        problems = check_page_modules.check(page(files))
        self.assertIn('items/maze.js:1: imports ../panel/state.js, a floor above (items -> panel)', problems)
        self.assertIn('import circle: items/index.js -> items/maze.js -> panel/state.js -> items/index.js',
                      problems)


if __name__ == '__main__':
    unittest.main()
