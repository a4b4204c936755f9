"""The program's own words, read from its tables (src/teaching/words.cpp and
each demonstration's *_words.cpp), so that a test that quotes a line the
program says (a verdict of the quiz) is written from the words, and a line
reworded in its table needs no test changed.

    say("kWrong", "<")                  -> "not quite: the answer is <"
    say("kWrong", "<", language="zh")   -> the Chinese table's words
"""

import glob
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.normpath(os.path.join(HERE, "..", "..", "src"))

_ENTRY = re.compile(r'\{\w+::(k\w+),\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\}', re.S)


def _languages():
    """The languages' names in the program (Language::kChinese) and their
    tags ("zh"), from its table of languages."""
    with open(os.path.join(SRC, "console", "platform", "language.h"), encoding="utf-8") as f:
        return dict(re.findall(r'\{Language::k(\w+), "([\w-]+)"', f.read()))


_LANGUAGES = _languages()


def _text(literals):
    """The value of adjacent C++ string literals (UTF-8, with escapes)."""
    parts = re.findall(r'"((?:[^"\\]|\\.)*)"', literals)
    raw = "".join(parts).encode("utf-8")
    return raw.decode("unicode_escape").encode("latin-1").decode("utf-8")


def _tables():
    files = [os.path.join(SRC, "teaching", "words.cpp")] + sorted(
        glob.glob(os.path.join(SRC, "**", "*_words.cpp"), recursive=True))
    tables = {}  # (place, language) -> {key: text}
    for path in files:
        with open(path, encoding="utf-8") as f:
            source = f.read()
        place = re.search(r'Words<\w+> words\(\s*"(\w+)"', source).group(1)
        # Each language's entries run from its name to the next language's.
        parts = re.split(r"\{Language::k(\w+),", source)
        for language, entries in zip(parts[1::2], parts[2::2]):
            tables[(place, _LANGUAGES[language])] = {m.group(1): _text(m.group(2))
                                                     for m in _ENTRY.finditer(entries)}
    return tables


TABLES = _tables()


def words(key, language="en", place="teaching"):
    """The words of `key` in `place`'s table of `language`, as written there
    ("{1}" where a value goes); English where the language lacks them."""
    table = TABLES.get((place, language), {})
    return table.get(key, TABLES[(place, "en")][key])


def say(key, *values, language="en", place="teaching"):
    """The words with their places {1}, {2}, ... filled by `values`."""
    return re.sub(r"\{([1-9])\}",
                  lambda m: str(values[int(m.group(1)) - 1]) if int(m.group(1)) <= len(values) else "",
                  words(key, language, place))
