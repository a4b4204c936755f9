"""What a terminal of the page's width shows for a stream of text: the rows of
its buffer as xterm.js reads them back (translateToString with trailing
empty cells trimmed).

The model knows what the program and the page's line editor write: text,
line feeds (which also return the carriage, as the page's terminal is set
to), carriage returns, tabs (stops every 8 columns, never past the last
column), wide characters (two columns; one that does not fit in the row
wraps whole, leaving the last column empty), automatic wrapping, colour
changes (which show nothing), and the clearing of the screen at start-up.
"""

import re
import unicodedata

CSI = re.compile(r"\x1b\[([0-9;]*)([A-Za-z])")


def width(ch):
    return 2 if unicodedata.east_asian_width(ch) in "WF" else 1


class Screen:
    """The rows of the terminal's buffer (scrollback and screen together)."""

    def __init__(self, cols=80):
        self.cols = cols
        self.rows = [[]]  # each cell: its text, "" after a wide character, None if empty
        self.row = 0
        self.col = 0

    def _cell(self, col, cell):
        line = self.rows[self.row]
        while len(line) <= col:
            line.append(None)
        line[col] = cell

    def _line_feed(self):
        self.row += 1
        self.col = 0
        if len(self.rows) <= self.row:
            self.rows.append([])

    def feed(self, text):
        i = 0
        while i < len(text):
            ch = text[i]
            if ch == "\x1b":
                m = CSI.match(text, i)
                if m is None:
                    raise ValueError("escape at %d: %r" % (i, text[i:i + 10]))
                final = m.group(2)
                i = m.end()
                if final in "JH":
                    # The recolouring of the whole window at start-up: the
                    # screen is still empty, the cursor at its home.
                    if any(any(c is not None for c in line) for line in self.rows):
                        raise ValueError("screen cleared after text was shown")
                    self.row = self.col = 0
                elif final != "m":
                    raise ValueError("sequence %r" % m.group(0))
                continue
            i += 1
            if ch == "\n":
                self._line_feed()
            elif ch == "\r":
                self.col = 0
            elif ch == "\t":
                self.col = min((self.col // 8 + 1) * 8, self.cols - 1)
            else:
                w = width(ch)
                if self.col + w > self.cols:
                    self._line_feed()
                self._cell(self.col, ch)
                if w == 2:
                    self._cell(self.col + 1, "")
                self.col += w
        return self

    def text_rows(self):
        """Every row as text: empty cells as blanks, trailing empty cells cut."""
        out = []
        for line in self.rows:
            while line and line[-1] is None:
                line = line[:-1]
            out.append("".join(" " if c is None else c for c in line))
        return out


def render(text, cols=80):
    return Screen(cols).feed(text)
