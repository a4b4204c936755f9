"""Runs the Windows program under Wine as if it were the Linux one, for the
transcript tests: standard input passes through, and the CR LF line ends that
a Windows program writes to pipes and files come out as LF on standard output
and standard error. The exit status is the program's.

    wine_runner.py PROGRAM.exe WINEPREFIX [ARGUMENT...]
"""

import os
import select
import shutil
import subprocess
import sys
import threading


def pump(source, target_fd, proc):
    """Copies `source` to `target_fd`, each CR LF as LF; a CR at the end of a
    chunk waits to see what follows it. Ends at the end of the pipe, or once
    the program has ended and the pipe is drained: Wine's own background
    programs, started with the first program after the Wine server, may
    inherit the pipe and keep it open."""
    fd = source.fileno()
    held = b""
    try:
        while True:
            ready, _, _ = select.select([fd], [], [], 0.1)
            if not ready:
                if proc.poll() is None:
                    continue
                # Ended: whatever it wrote is in the pipe already.
                ready, _, _ = select.select([fd], [], [], 0)
                if not ready:
                    break
            chunk = os.read(fd, 65536)
            if not chunk:
                break
            chunk = held + chunk
            held = b""
            if chunk.endswith(b"\r"):
                chunk, held = chunk[:-1], b"\r"
            data = chunk.replace(b"\r\n", b"\n")
            while data:
                data = data[os.write(target_fd, data):]
        while held:
            held = held[os.write(target_fd, held):]
    except BrokenPipeError:
        pass  # the reader went away: the program finds its pipe closed
    finally:
        source.close()


def main():
    program, prefix = sys.argv[1], sys.argv[2]
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all")
    wine = shutil.which("wine", path=env.get("PATH")) or "/usr/bin/wine"
    proc = subprocess.Popen([wine, program] + sys.argv[3:], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, env=env)
    pumps = [threading.Thread(target=pump, args=(proc.stdout, 1, proc)),
             threading.Thread(target=pump, args=(proc.stderr, 2, proc))]
    for p in pumps:
        p.start()
    for p in pumps:
        p.join()
    sys.exit(proc.wait())


if __name__ == "__main__":
    main()
