"""Menu item 15, the maze, through the real program."""

import os
import tempfile
import unittest

from transcript import EOF_END, START, TranscriptCase, after_demo

DEFAULT = [
    [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
    [1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1],
    [1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1],
    [1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 1],
    [1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1],
    [1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1],
    [1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1],
    [1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1],
    [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1],
    [1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 0, 1],
    [1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1],
    [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
]
DEFAULT_ROAD = [(1, 1), (2, 1), (3, 1), (4, 1), (5, 1), (5, 2), (5, 3), (6, 3), (6, 2), (7, 2),
                (8, 2), (8, 3), (9, 3), (10, 3), (10, 4), (10, 5), (10, 6), (9, 6), (8, 6),
                (8, 7), (8, 8), (8, 9), (7, 9), (7, 10), (7, 11), (8, 11), (9, 11), (9, 12),
                (10, 12)]


def data(grid):
    return "".join("\t" + "".join("%d " % v for v in row) + "\n" for row in grid)


INTRO = ("\n\t=======================Maze Problem=======================\n"
         "\n\tGiven a maze, find a path from start to goal.\n"
         "\n\tThe Default Maze Data Are: \n\n" + data(DEFAULT)
         + "\n\tPress ENTER to show the road, others to load from maze.txt: ")
LOADED = "\n\tThe Maze Data of maze.txt Are: \n\n"
FAILED = "\n\tFile maze.txt loaded failed.\n"
NO_WAY = "\n\tNo ways out in this maze.\n"


def road(grid):
    """Depth-first search from (1, 1) to (10, 12) inside the border, trying
    right, down, left, up; returns the cells of the road, or None."""
    seen = [row[:] for row in grid]
    seen[1][1] = 2
    path = [(1, 1)]
    while path:
        r, c = path[-1]
        if (r, c) == (10, 12):
            return path
        for dr, dc in ((0, 1), (1, 0), (0, -1), (-1, 0)):
            nr, nc = r + dr, c + dc
            if 1 <= nr <= 10 and 1 <= nc <= 12 and seen[nr][nc] == 0:
                seen[nr][nc] = 2
                path.append((nr, nc))
                break
        else:
            path.pop()
    return None


def drawing(grid):
    """The solved maze: walls as glyphs, the road numbered from 1; other values
    from 3 up print as value - 2, values up to 2 as blanks."""
    cells = [row[:] for row in grid]
    for k, (r, c) in enumerate(road(grid), 1):
        cells[r][c] = k + 2
    text = "\n\tRoad was found. Maze and Road are: \n\n"
    for row in cells:
        text += "\t" + "".join("■ " if v == 1 else "  " if v <= 2 else "%2d" % (v - 2)
                               for v in row) + "\n"
    return text


def grid_text(grid):
    return "\n".join(" ".join(str(v) for v in row) for row in grid) + "\n"


def loaded_maze():
    """A maze whose values are used as they are: a wall at the start, an open
    border with a shortcut the search must not take, a blocking 7 on the way,
    a 150 (drawn as 148) and a -5 (drawn blank) in the border."""
    grid = [row[:] for row in DEFAULT]
    grid[1][1] = 1
    grid[0] = [0] * 14
    for row in grid:
        row[13] = 0
    grid[9][12] = 7
    grid[11][0] = 150
    grid[11][13] = -5
    return grid


class Maze(TranscriptCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.cwd = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def write_maze(self, text):
        with open(os.path.join(self.cwd, "maze.txt"), "w") as f:
            f.write(text)

    def test_reference_road(self):
        self.assertEqual(DEFAULT_ROAD, road(DEFAULT))
        self.assertIn("\t■  1■       ■   ■ ■   ■ ■ ■ \n", drawing(DEFAULT))

    def test_enter_solves_the_default_maze(self):
        self.assertTranscript("15\n\n\n", START + INTRO + drawing(DEFAULT) + after_demo()
                              + EOF_END, cwd=self.cwd)

    def test_missing_file(self):
        self.assertTranscript("15\nx\n\n", START + INTRO + FAILED + drawing(DEFAULT)
                              + after_demo() + EOF_END, cwd=self.cwd)
        self.assertFalse(os.path.exists(os.path.join(self.cwd, "maze.txt")))

    def test_loaded_file(self):
        grid = loaded_maze()
        text = grid_text(grid)
        self.write_maze(text)
        self.assertNotEqual(road(DEFAULT), road(grid))
        expected = drawing(grid)
        self.assertIn("\t■  1", expected)  # the wall at the start is numbered
        self.assertIn("\t148", expected)
        self.assertTranscript("15\nload\n\n", START + INTRO + LOADED + data(grid) + expected
                              + after_demo() + EOF_END, cwd=self.cwd)
        with open(os.path.join(self.cwd, "maze.txt")) as f:
            self.assertEqual(text, f.read())

    def test_loaded_file_without_a_way_out(self):
        grid = [row[:] for row in DEFAULT]
        grid[10][12] = 1
        # Line breaks carry no meaning: all values on one line.
        self.write_maze(" ".join(str(v) for row in grid for v in row))
        self.assertTranscript("15\ny\n\n", START + INTRO + LOADED + data(grid) + NO_WAY
                              + after_demo() + EOF_END, cwd=self.cwd)

    def test_rejected_files(self):
        values = grid_text(DEFAULT).split()
        cases = {
            "short": " ".join(values[:-1]),
            "not a number": " ".join(values[:5] + ["x"] + values[6:]),
            "a fraction": " ".join(values[:5] + ["0.5"] + values[6:]),
            "too large": " ".join(["2147483648"] + values[1:]),
            "empty": "",
        }
        for what, text in cases.items():
            with self.subTest(what):
                self.write_maze(text)
                self.assertTranscript("15\nx\n\n", START + INTRO + FAILED + drawing(DEFAULT)
                                      + after_demo() + EOF_END, cwd=self.cwd)

    def test_directory_named_maze_txt(self):
        os.mkdir(os.path.join(self.cwd, "maze.txt"))
        self.assertTranscript("15\nx\n\n", START + INTRO + FAILED + drawing(DEFAULT)
                              + after_demo() + EOF_END, cwd=self.cwd)

    def test_twice_in_a_row(self):
        # A loaded and solved grid does not carry over: Enter then shows the
        # default maze, and loading again gives the first output again.
        grid = loaded_maze()
        self.write_maze(grid_text(grid))
        with_file = INTRO + LOADED + data(grid) + drawing(grid) + after_demo()
        default = INTRO + drawing(DEFAULT) + after_demo()
        self.assertTranscript("15\nx\n\n15\n\n\n15\nx\n\n15\n\n\n",
                              START + with_file + default + with_file + default + EOF_END,
                              cwd=self.cwd)

    def test_end_of_input_at_the_prompt(self):
        self.assertTranscript("15\n", START + INTRO + EOF_END, cwd=self.cwd)


if __name__ == "__main__":
    unittest.main()
