"""One reading of an answer file: lines that come from a file or a pipe are
read by one rule, whatever the output is. A UTF-8 byte-order mark at the
start is dropped and means UTF-8, a UTF-16 one (little- or big-endian)
means UTF-16; otherwise the first line that holds a byte above 127 decides:
UTF-8 when it is valid UTF-8, the locale's encoding (GBK under a GBK
locale) when it is not; the choice holds for the rest of the input. Palindromes (item 7) show which characters the program read."""

import unittest

from test_apps_text import NO, PAL_HEAD, PAL_PROMPT, YES, judged
from test_gbk import GBK_ENV, have_gbk_locale
from transcript import EOF_END, PLAIN_ENV, START, after_demo, run

UTF8_ENV = dict(PLAIN_ENV, LANG="C.UTF-8", LC_ALL="C.UTF-8")
BOM = b"\xef\xbb\xbf"


def palindromes(lines, verdicts, env, before=b""):
    """Feeds `lines` (bytes) and 0 to item 7; returns (expected, output)."""
    script = before + b"7\n" + b"".join(l + b"\n" for l in lines) + b"0\n\n"
    out, rc = run(script, env=env)
    assert rc == 0
    encoding = "gbk" if env is GBK_ENV else "utf-8"
    expected = (START + PAL_HEAD + judged(PAL_PROMPT, verdicts + [YES]) + after_demo()
                + EOF_END).encode(encoding)
    return expected, out


class OneReading(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.assertTrue(have_gbk_locale(),
                        "the zh_CN.GBK locale is missing: localedef -i zh_CN -f GBK zh_CN.GBK")

    def test_the_first_non_ascii_line_decides(self):
        utf8 = "上海海上".encode("utf-8")
        gbk = "上海海上".encode("gbk")
        cases = [
            # (locale, lines, verdicts): 上海海上 reads the same backwards as
            # characters, not as the bytes of the other encoding.
            ("GBK locale, a UTF-8 file", GBK_ENV, [b"abc", utf8], [NO, YES]),
            ("GBK locale, a GBK file", GBK_ENV, [gbk], [YES]),
            ("UTF-8 locale, a UTF-8 file", UTF8_ENV, [utf8], [YES]),
            # Not UTF-8, and the locale's encoding is UTF-8: stray bytes.
            ("UTF-8 locale, a GBK file", UTF8_ENV, [gbk], [NO]),
            # The first such line decides for the rest of the input.
            ("GBK locale, UTF-8 first", GBK_ENV, [utf8, gbk], [YES, NO]),
            ("GBK locale, GBK first", GBK_ENV, [gbk, utf8], [YES, NO]),
        ]
        for name, env, lines, verdicts in cases:
            with self.subTest(name):
                expected, out = palindromes(lines, verdicts, env)
                self.assertEqual(expected, out)

    def test_a_byte_order_mark_is_dropped_and_means_utf8(self):
        gbk = "上海海上".encode("gbk")
        for name, env in (("GBK locale", GBK_ENV), ("UTF-8 locale", UTF8_ENV)):
            with self.subTest(name):
                # The mark before the menu's choice: the choice is still 7.
                expected, out = palindromes(["上海海上".encode("utf-8"), gbk], [YES, NO], env,
                                            before=BOM)
                self.assertEqual(expected, out)
        # A mark that is not at the start of the input is a character like
        # any other: U+FEFF then a is no palindrome, where a alone is one.
        out, _ = run(b"7\n" + BOM + b"a\n0\n\n", env=UTF8_ENV)
        self.assertIn(PAL_PROMPT.encode() + NO.encode(), out)

    def test_utf16_after_its_byte_order_mark(self):
        # Notepad's "Unicode" (little-endian) and "Unicode big endian", and
        # what Windows PowerShell 5.1's `>` writes: UTF-16 after its mark,
        # CR LF line ends, read as its characters under either locale. The
        # units of 上海海上 hold the byte of a line end (上 is 0A 4E in
        # little-endian); 𝄞 is a pair of units.
        script = "7\r\nabc\r\n上海海上\r\n𝄞a𝄞\r\n0\r\n\r\n"
        verdicts = [NO, YES, YES]
        for env, encoding in ((GBK_ENV, "gbk"), (UTF8_ENV, "utf-8")):
            for order in ("le", "be"):
                with self.subTest(locale=env["LC_ALL"], order=order):
                    out, rc = run(("\ufeff" + script).encode("utf-16-" + order), env=env)
                    self.assertEqual(0, rc)
                    expected = (START + PAL_HEAD + judged(PAL_PROMPT, verdicts + [YES])
                                + after_demo() + EOF_END).encode(encoding)
                    self.assertEqual(expected, out)


class QuizAnswers(unittest.TestCase):
    """The quiz's answers are lines like any other: 是 reads the same from a
    GBK file as from a UTF-8 one, and under either locale."""

    def setUp(self):
        self.assertTrue(have_gbk_locale(),
                        "the zh_CN.GBK locale is missing: localedef -i zh_CN -f GBK zh_CN.GBK")

    def test_chinese_answers_in_either_encoding(self):
        right = "答对了"
        for env, encoding in ((GBK_ENV, "gbk"), (GBK_ENV, "utf-8"), (UTF8_ENV, "utf-8")):
            with self.subTest(locale=env["LC_ALL"], file=encoding):
                script = "10\n()\n是\n0\n\n".encode(encoding)
                out, rc = run(script, env=env, args=("--quiz",))
                self.assertEqual(0, rc)
                shown = "gbk" if env is GBK_ENV else "utf-8"
                self.assertIn(("\t  | " + right + "\n").encode(shown), out)


if __name__ == "__main__":
    unittest.main()
