"""Under a GBK locale every Chinese text is written as GBK bytes."""

import subprocess
import unittest

from test_apps_text import (BR_HEAD, BR_PROMPT, MATCH, NO, NO_MATCH, PAL_HEAD, PAL_PROMPT,
                            YES, judged)
from test_trace import BREAK, t
from transcript import (EOF_END, FAREWELL_TAIL, MENU_CN, MENU_EN, NOTICE, PLAIN_ENV, PROMPT,
                        STACK_EMPTY, START, VERSE, after_demo, run)
from transcript import EXIT

GBK_ENV = dict(PLAIN_ENV, LANG="zh_CN.GBK", LC_ALL="zh_CN.GBK")


def gbk(text):
    return text.encode("gbk")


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
        out, _ = run(EXIT, env=GBK_ENV)
        self.assertIn(VERSE.encode("gbk") + b"\n", out)
        self.assertEqual(1 + 14, len(VERSE.encode("gbk")))  # a tab and seven two-byte characters
        self.assertTrue(out.endswith(FAREWELL_TAIL.encode("ascii")))

    def test_utf8_locale_writes_utf8(self):
        out, _ = run("", env=dict(PLAIN_ENV, LANG="C.UTF-8"))
        self.assertTrue(out.startswith(MENU_CN.encode("utf-8")))



class GbkLines(unittest.TestCase):
    """Palindromes and brackets take the typed line as GBK characters."""

    maxDiff = None

    def setUp(self):
        self.assertTrue(have_gbk_locale(),
                        "the zh_CN.GBK locale is missing: localedef -i zh_CN -f GBK zh_CN.GBK")

    def judge(self, item, head, prompt, lines, args=()):
        """Feeds `lines` ((GBK bytes, the text after the prompt), ...) and the
        line 0 (judged `last`) to `item`; compares every byte."""
        *lines, (zero, last) = lines
        script = b"%d\n" % item + b"".join(line + b"\n" for line, _ in lines) + zero + b"\n\n"
        out, rc = run(script, env=GBK_ENV, args=args)
        expected = (START + head + "".join(prompt + text for _, text in lines) + prompt + last
                    + after_demo() + EOF_END).encode("gbk")
        self.assertEqual(expected, out)
        self.assertEqual(0, rc)

    def test_palindromes_of_gbk_characters(self):
        self.judge(7, PAL_HEAD, PAL_PROMPT, [
            (gbk("上海自来水来自海上"), YES),
            (gbk("上海自来水来自上海"), NO),
            (gbk("我爱我"), YES),
            (gbk("你你"), YES),
            # C4 E3 E3 C4 reads the same backwards by bytes, not as 你 and 隳.
            (b"\xc4\xe3\xe3\xc4", NO),
            # A lone lead byte at the end is a character of its own.
            (gbk("你") + b"a\xc4", NO),
            (b"0", YES)])

    def test_brackets_of_gbk_characters(self):
        # The second bytes of 覽 (D3 5B), 註 (D4 5D), 藍 (CB 7B), 聖 (C2 7D) and
        # 乕 (81 5B) are the bytes of [, ], { and }.
        self.judge(10, BR_HEAD, BR_PROMPT, [
            (gbk("註覽聖藍"), MATCH),
            (gbk("(註)[覽]{藍聖}"), MATCH),
            (gbk("中文(括号]乕"), NO_MATCH),
            (gbk("乕(藍"), NO_MATCH),
            (b"0", MATCH)])

    def test_trace_shows_gbk_characters(self):
        # The trace speaks the menu's language: Chinese here. The first trace
        # line of the item says how stacks are written; the 0 that leaves the
        # item is judged untraced.
        lone = t("栈从栈底写到栈顶：[栈底 ... 栈顶]",
                 "1. 读入 註：入栈  [註]",
                 "2. 读入 \\xc4：入栈  [註 \\xc4]",
                 "3. 出栈 \\xc4，第 1 个字符是 註：不同  [註]",
                 "第 3 步得出结论：不是回文")
        pair = t("1. 读入 註：入栈  [註]",
                 "2. 读入 註：入栈  [註 註]",
                 "3. 出栈 註，第 1 个字符是 註：相同  [註]",
                 "4. 出栈 註，第 2 个字符是 註：相同  []",
                 "第 4 步得出结论：是回文")
        self.judge(7, PAL_HEAD, PAL_PROMPT, [
            (gbk("註") + b"\xc4", BREAK + lone + NO),
            (gbk("註註"), BREAK + pair + YES),
            (b"0", YES)], args=("--trace",))


if __name__ == "__main__":
    unittest.main()
