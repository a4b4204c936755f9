"""Starts a program as a shell with job control would: in a session of its
own whose controlling terminal is standard input (a pseudo-terminal), the
program in its own process group in the foreground. Keys typed into the
terminal (Ctrl-C, Ctrl-Z) then reach the program as signals, and a stopped
program really stops. Writes the program's process id, and "stopped" each
time it stops, as lines to the file descriptor NOTES, and exits with its
status (128 + the signal's number when a signal ended it).

    python3 job_launcher.py NOTES PROGRAM [ARGS...]
"""

import fcntl
import os
import signal
import sys
import termios


def main():
    notes = os.fdopen(int(sys.argv[1]), "w")
    program = sys.argv[2:]
    os.setsid()
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)
    pid = os.fork()
    if pid == 0:
        os.setpgid(0, 0)
        signal.signal(signal.SIGTTOU, signal.SIG_IGN)
        os.tcsetpgrp(0, os.getpgrp())
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
        notes.close()
        os.execv(program[0], program)
    try:
        os.setpgid(pid, pid)  # whichever of the two comes first
    except OSError:
        pass
    notes.write("%d\n" % pid)
    notes.flush()
    while True:
        _, status = os.waitpid(pid, os.WUNTRACED)
        if os.WIFSTOPPED(status):
            notes.write("stopped\n")
            notes.flush()
            continue
        if os.WIFSIGNALED(status):
            sys.exit(128 + os.WTERMSIG(status))
        sys.exit(os.WEXITSTATUS(status))


if __name__ == "__main__":
    main()
