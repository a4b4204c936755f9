"""A long session touching every menu item, run under valgrind's memcheck,
plain and with --trace: no error and no leak. Run by CTest outside the
sanitizer build."""

import os
import subprocess
import sys
import tempfile

from transcript import BIN, PLAIN_ENV, EXIT

SCRIPT = "".join([
    "0\n0\n17\nabc\n",
    "1\n\n2\n\n3\n-7\n\n3\n12abc\n\n4\n\n5\n\n6\n\n4\n\n5\n\n",
    "1\n\n7\nmadam\nab a\n\n0\n\n2\n\n",
    "10\n{[()]}\n)(\n((\n0\n\n",
    "8\n1\n16\n63\n2\n1G\n1g\nff\n\n",
    "8\n10\n62\n" + "9" * 60 + "\n\n",
    "9\n0\n17 79\n-1\n9223372036854775807\n888\n\n",
    "11\n-1\n40\n3 1\n2.5\n8\n\n",
    "12\n2+3*4\n(1+2\n)\n1+2)\n\n1 + 2\n+2\n2(3)\n+1\n1/0\n-5\n()\n\n",
    "13\n\n\n",
    "14\n-3\n21\n4\n\n14\n9\n\n",
    "15\n\n\n15\nx\n\n",
    EXIT,
])


def memcheck(args):
    with tempfile.TemporaryDirectory() as cwd:
        with open(os.path.join(cwd, "maze.txt"), "w") as f:
            f.write(("1 " + "0 " * 12 + "1\n") * 12)
        proc = subprocess.run(
            ["valgrind", "--tool=memcheck", "--error-exitcode=99", "--leak-check=full",
             "--errors-for-leak-kinds=definite,indirect,possible", "--track-origins=yes", BIN]
            + args,
            input=SCRIPT.encode(), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            env=PLAIN_ENV, cwd=cwd, timeout=600)
    report = proc.stderr.decode("utf-8", "replace")
    print(report[-3000:])
    if proc.returncode != 0:
        print("memcheck %s failed with status %d" % (args, proc.returncode))
        return False
    return "ERROR SUMMARY: 0 errors" in report


def main():
    for args in ([], ["--trace"]):
        if not memcheck(args):
            return 1
    print("memcheck: 2 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
