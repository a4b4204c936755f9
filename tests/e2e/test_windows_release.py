"""The Windows release, made by CPack from the Windows build: its README.txt
for Windows users (Windows line ends, Chinese and English, short), the
manual beside it, and the program's resources (an icon and a version, as
Explorer shows them). Only for the Windows build."""

import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest
import zipfile

from transcript import UNDER_WINE

BUILD_DIR = os.environ.get("SQSTACK_BUILD_DIR", "")
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.normpath(os.path.join(HERE, "..", ".."))

# Resource types of a Windows program.
RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16


def project_version():
    with open(os.path.join(SOURCE_DIR, "CMakeLists.txt")) as f:
        return re.search(r"project\(sqstack VERSION ([0-9.]+)", f.read()).group(1)


def resource_types(exe):
    """The types in the root of a PE file's resource directory, and the bytes
    of its resource section."""
    (pe,) = struct.unpack_from("<I", exe, 0x3C)
    assert exe[pe:pe + 4] == b"PE\0\0"
    sections, optional = struct.unpack_from("<H12xH", exe, pe + 6)
    table = pe + 24 + optional
    for i in range(sections):
        name, size, address, raw_size, raw = struct.unpack_from("<8sIIII", exe, table + 40 * i)
        if name.rstrip(b"\0") == b".rsrc":
            data = exe[raw:raw + raw_size]
            named, ids = struct.unpack_from("<HH", data, 12)
            types = [struct.unpack_from("<I", data, 16 + 8 * k)[0] for k in range(named + ids)]
            return types, data
    return [], b""


def utf16(text):
    return text.encode("utf-16-le")


@unittest.skipUnless(UNDER_WINE and BUILD_DIR, "the Windows build's release")
class Release(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        subprocess.run([shutil.which("cpack") or "cpack", "-G", "ZIP", "--config",
                        os.path.join(BUILD_DIR, "CPackConfig.cmake"), "-B", cls.tmp.name],
                       check=True, stdout=subprocess.DEVNULL)
        (name,) = [n for n in os.listdir(cls.tmp.name) if n.endswith("-win64.zip")]
        with zipfile.ZipFile(os.path.join(cls.tmp.name, name)) as z:
            folder = name[:-len(".zip")] + "/"
            cls.files = {n[len(folder):]: z.read(n) for n in z.namelist() if not n.endswith("/")}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_the_folder_holds_the_program_its_readme_the_manual_and_a_maze(self):
        self.assertEqual(["README.txt", "manual.txt", "maze.txt", "sqstack.exe"],
                         sorted(self.files))

    def test_the_readme_is_for_windows_users_in_chinese_and_english(self):
        raw = self.files["README.txt"]
        # Notepad's UTF-8, old and new: a byte-order mark, CR LF line ends.
        self.assertTrue(raw.startswith(b"\xef\xbb\xbf"))
        self.assertTrue(raw.endswith(b"\r\n"))
        self.assertEqual(raw.count(b"\n"), raw.count(b"\r\n"))
        self.assertEqual(raw.count(b"\r"), raw.count(b"\r\n"))
        text = raw[3:].decode("utf-8")
        self.assertLessEqual(text.count("\n"), 60)
        self.assertIn(project_version(), text.split("\r\n")[0])
        # How to start it, the keys, answer files in cmd, the modes, the manual:
        # in Chinese, then in English.
        chinese = text[:text.index("== English ==")]
        english = text[text.index("== English =="):]
        for words in (("启动", "sqstack.exe", "cmd"), ("按键", "Ctrl-C", "Ctrl-Z"),
                      ("答案文件", "sqstack < answers.txt", "Unicode"),
                      ("--trace", "--step", "--quiz"), ("完整说明", "manual.txt"),
                      # How the quiz is answered; records and the class's table.
                      ("入栈", "是", "AC", "答案"),
                      ("--record=", "--report *.jsonl", "dir"),
                      # 16 closes the window after one more Enter.
                      ("16 退出", "再按一次", "Enter，窗口才关闭")):
            for word in words:
                self.assertIn(word, chinese)
        for words in (("Start", "double-click sqstack.exe", "cmd"), ("Keys", "Ctrl-C", "Ctrl-Z"),
                      ("Answer files", "sqstack < answers.txt", "Unicode"),
                      ("--trace", "--step", "--quiz"), ("full manual", "manual.txt"),
                      ("push", "yes", "AC", "Enter alone shows the answer"),
                      ("--record=", "--report *.jsonl", "dir"),
                      ("16 exits", "press Enter once more", "the window closes")):
            for word in words:
                self.assertIn(word, english)
        # Windows words: a console has no Ctrl-D, and is no terminal.
        for word in ("Ctrl-D", "terminal", "/dev/"):
            self.assertNotIn(word, text)

    def test_the_manual_and_the_maze_are_for_notepad(self):
        # Every Notepad shows CR LF line ends as lines, and UTF-8 as UTF-8
        # after a byte-order mark.
        manual = self.files["manual.txt"]
        self.assertTrue(manual.startswith(b"\xef\xbb\xbf# "), manual[:20])
        self.assertEqual(1, manual.count(b"\xef\xbb\xbf"))
        self.assertEqual(manual.count(b"\n"), manual.count(b"\r\n"))
        self.assertIn(b"\r\n## Windows\r\n", manual)
        maze = self.files["maze.txt"]
        with open(os.path.join(SOURCE_DIR, "doc", "maze.txt"), "rb") as f:
            source = f.read()
        self.assertEqual(source.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n"), maze)
        self.assertEqual(maze.count(b"\n"), maze.count(b"\r\n"))

    def test_the_size_said_is_the_programs(self):
        # The page for Windows says no size of the program that it has not.
        with open(os.path.join(SOURCE_DIR, "doc", "windows.md"), encoding="utf-8") as f:
            page = f.read()
        size = len(self.files["sqstack.exe"]) / 1e6
        for said in re.findall(r"([0-9.]+) MB", page):
            self.assertAlmostEqual(size, float(said), delta=0.1, msg=said)

    def test_the_program_has_an_icon_and_a_version(self):
        types, section = resource_types(self.files["sqstack.exe"])
        for kind in (RT_ICON, RT_GROUP_ICON, RT_VERSION):
            self.assertIn(kind, types)
        # The version's strings, UTF-16 each, a key then its value.
        for key, value in (("ProductName", "sqstack"), ("ProductVersion", project_version()),
                           ("FileVersion", project_version()),
                           ("FileDescription", "sqstack: the sequential stack")):
            at = section.find(utf16(key + "\0"))
            self.assertNotEqual(-1, at, key)
            self.assertIn(utf16(value), section[at:at + 2 * len(key) + 8 + 2 * len(value)], key)


if __name__ == "__main__":
    unittest.main()
