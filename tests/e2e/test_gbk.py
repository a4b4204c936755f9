"""Under a GBK locale every Chinese text is written as GBK bytes."""

import subprocess
import unittest

from transcript import (FAREWELL_TAIL, MENU_CN, MENU_EN, NOTICE, PLAIN_ENV, PROMPT, STACK_EMPTY,
                        VERSE, after_demo, run)

GBK_ENV = dict(PLAIN_ENV, LANG="zh_CN.GBK", LC_ALL="zh_CN.GBK")


def have_gbk_locale():
    names = subprocess.run(["locale", "-a"], stdout=subprocess.PIPE).stdout.decode().lower()
    return "zh_cn.gbk" in names.split()


class GbkOutput(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.assertTrue(have_gbk_locale(),
                        "the zh_CN.GBK locale is missing: localedef -i zh_CN -f GBK zh_CN.GBK")

    def test_menu_and_notice_in_gbk_bytes(self):
        out, rc = run("abc\n2\n\n0\n", env=GBK_ENV)
        self.assertEqual(0, rc)
        expected = (MENU_CN + PROMPT + NOTICE + STACK_EMPTY + after_demo() + MENU_EN + PROMPT
                    + "\n").encode("gbk")
        self.assertEqual(expected, out)

    def test_every_menu_line_is_63_bytes(self):
        out, _ = run("0\n", env=GBK_ENV)
        lines = [l for l in out.split(b"\n") if l.startswith(b"\t") and b"Please" not in l]
        self.assertEqual(40, len(lines))
        for line in lines:
            self.assertEqual(63, len(line), line)

    def test_farewell_verse_in_gbk(self):
        out, _ = run("16\n\n", env=GBK_ENV)
        self.assertIn(VERSE.encode("gbk") + b"\n", out)
        self.assertEqual(1 + 14, len(VERSE.encode("gbk")))  # a tab and seven two-byte characters
        self.assertTrue(out.endswith(FAREWELL_TAIL.encode("ascii")))

    def test_utf8_locale_writes_utf8(self):
        out, _ = run("", env=dict(PLAIN_ENV, LANG="C.UTF-8"))
        self.assertTrue(out.startswith(MENU_CN.encode("utf-8")))


if __name__ == "__main__":
    unittest.main()
