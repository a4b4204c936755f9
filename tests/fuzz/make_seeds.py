"""Writes the fuzzers' seed inputs: for the session target, a script for
every menu item (0-16) with the trace's views and the output's options its
first byte chooses (fuzz_session.cpp), and maze files good and bad; for the
parsers target, a few lines of each kind its parsers read. The seeds are
named for what they hold; the fuzzers start from them and from what earlier
runs kept.

    python3 tests/fuzz/make_seeds.py tests/fuzz/corpus tests/fuzz/corpus_parsers
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(HERE, "..", "..", "doc", "maze.txt"), "rb") as f:
    MAZE = f.read()

# Each item's dialogue, from the menu back to the menu.
ITEMS = {
    "00-english-menu": b"0\n2\n\n0\n",
    "01-06-stack-commands": b"1\n\n2\n\n3\n5\n\n3\nx\n7\n\n4\n\n5\n\n6\n\n4\n\n5\n\n",
    # A UTF-8 line, then a character cut short.
    "07-palindromes": b"7\nabcba\nab\n" + "上海海上\n".encode("utf-8") + b"\xe4\xb8\n0\n\n",
    "07-palindromes-gbk": b"7\n" + "上海海上\n上海\n".encode("gbk") + b"0\n\n",
    "08-conversion": b"8\n10\n2\n255\n\n8\n16\n62\nFFFFFFFFFFFFFFFFFFFFFFFF\n\n8\n1\n63\n2\n36\nzz!\n\n",
    "09-palindrome-numbers": b"9\n121\n75457\n-3\nx\n888\n\n",
    "10-brackets": b"10\n([]{})\n([)]\n)(\n((((\n0\n\n",
    "11-hanoi": b"11\n3\n0\n-1\n8\n\n",
    "12-expressions": b"12\n3*(7-2)\n1/0\n2+(4\n7-#\n0\n\n",
    "13-knapsack": b"13\n\n",
    "14-queens": b"14\n4\n\n14\n9\n\n14\nx\n0\n\n",
    "15-maze-built-in": b"15\n\n\n",
}
MAZE_FILES = {
    "15-maze-file": MAZE,
    "15-maze-file-bom-crlf": b"\xef\xbb\xbf" + MAZE.replace(b"\n", b"\r\n"),
    "15-maze-file-too-few": b"1 0 1\n",
    "15-maze-file-not-a-number": b"1 0 x 1\n",
    "15-maze-file-no-road": MAZE.replace(b"0", b"1"),
}
# The first byte: bit 0 the trace, 1 its waits, 2 the quiz, 3 the events as
# JSON, 6 colours, 7 GBK.
VIEWS = {"plain": 0x00, "trace": 0x01, "step": 0x03, "quiz": 0x05, "json": 0x09,
         "colours": 0x40, "gbk": 0x80, "all": 0xCD}
EXIT = b"16\n\n"

PARSER_SEEDS = {
    "entries": b"\x00 12 abc\n-2147483648 2147483649\n9223372036854775807 +7\n\tword \r\n",
    "entries-typed": b"\x01\xef\xbb\xbf1\n\xe4\xb8\x8a\n\n",
    "maze": MAZE,
    "maze-bom-crlf": b"\x03\xef\xbb\xbf" + MAZE.replace(b"\n", b"\r\n"),
    "maze-large": b"2147483648 -2147483649 +1 -0 1x\n",
    "lines-utf8": "abc\n上海海上\n".encode("utf-8"),
    "lines-gbk": b"\x04abc\n" + "上海海上\n".encode("gbk"),
    "lines-bom": b"\xef\xbb\xbf" + "上海\n".encode("gbk"),
    "command-line": b"--trace\0--step\0--quiz\0--trace-json=x.jsonl\0-h\0/?\0--version",
    "windows-command-line": "sqstack \"--trace-json=C:\\迷宫 文件\\x\" a\\\\\\\"b \"\"".encode(
        "utf-16-le"),
}


def main(session_dir, parsers_dir):
    os.makedirs(session_dir, exist_ok=True)
    os.makedirs(parsers_dir, exist_ok=True)
    for views, byte in VIEWS.items():
        for item, script in ITEMS.items():
            with open(os.path.join(session_dir, "seed-%s-%s" % (item, views)), "wb") as f:
                f.write(bytes([byte]) + b"\n" + script + EXIT)
        for name, maze in MAZE_FILES.items():
            with open(os.path.join(session_dir, "seed-%s-%s" % (name, views)), "wb") as f:
                f.write(bytes([byte]) + b"\n15\nx\n\n" + EXIT + b"\0\0" + maze)
    for name, data in PARSER_SEEDS.items():
        with open(os.path.join(parsers_dir, "seed-" + name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
