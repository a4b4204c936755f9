// The terminal work on Linux and other Unix systems: standard input and output
// through their file descriptors, signals for Ctrl-C, Ctrl-Z and the ways a
// program is ended, a pulse timer while a demonstration runs on a terminal,
// and the progress line on standard error.
#include <errno.h>
#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/time.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/platform/platform.h"
#include "console/platform/signals.h"
#include "console/platform/start_up.h"

namespace console::platform {

namespace {

// What the signal handlers need to know, kept where they can read it safely.
volatile sig_atomic_t coloursOn = 0;      // colour sequences are being written
volatile sig_atomic_t atLineStart = 1;    // standard output's last byte was a line end
volatile sig_atomic_t attribute = 0x5F;   // the colour in force
volatile sig_atomic_t progressShown = 0;  // a progress line stands on standard error

bool pulsesWanted = false;  // standard output is a terminal
bool progressOk = false;

// write(2) until done; errors are ignored (for the handlers and stderr).
void writeQuietly(int fd, const char* bytes, std::size_t n) noexcept {
    while (n > 0) {
        const ssize_t w = ::write(fd, bytes, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        bytes += w;
        n -= static_cast<std::size_t>(w);
    }
}

void eraseProgressNow() noexcept {
    if (progressShown == 0) return;
    progressShown = 0;
    static const char kErase[] = "\r\x1b[K";
    writeQuietly(STDERR_FILENO, kErase, sizeof kErase - 1);
}

// The colour sequence of `attr` (ANSI, red and blue swapped), built without
// anything a signal handler may not call.
std::size_t colourSequence(unsigned attr, char (&seq)[16]) noexcept {
    auto swap = [](unsigned c) { return (c & 2u) | ((c & 1u) << 2) | ((c & 4u) >> 2); };
    const unsigned fg = attr & 0x0Fu;
    const unsigned bg = (attr >> 4) & 0x0Fu;
    const unsigned fgCode = ((fg & 8u) ? 90u : 30u) + swap(fg & 7u);
    const unsigned bgCode = ((bg & 8u) ? 100u : 40u) + swap(bg & 7u);
    std::size_t n = 0;
    seq[n++] = '\x1b';
    seq[n++] = '[';
    if (fgCode >= 100) seq[n++] = '1';
    seq[n++] = static_cast<char>('0' + fgCode / 10 % 10);
    seq[n++] = static_cast<char>('0' + fgCode % 10);
    seq[n++] = ';';
    if (bgCode >= 100) seq[n++] = '1';
    seq[n++] = static_cast<char>('0' + bgCode / 10 % 10);
    seq[n++] = static_cast<char>('0' + bgCode % 10);
    seq[n++] = 'm';
    return n;
}

void handBackNow(bool endLine) noexcept {
    eraseProgressNow();
    if (coloursOn == 0) return;
    static const char kReset[] = "\x1b[0m";
    writeQuietly(STDOUT_FILENO, kReset, sizeof kReset - 1);
    if (endLine && atLineStart == 0) writeQuietly(STDOUT_FILENO, "\n", 1);
}

// ---- the pulse timer ------------------------------------------------------

void setPulses(bool on) {
    if (!pulsesWanted) return;
    itimerval timer{};
    if (on) {
        timer.it_interval.tv_usec = 1000000 / 30;
        timer.it_value = timer.it_interval;
    }
    setitimer(ITIMER_REAL, &timer, nullptr);
}

// ---- signal handlers ------------------------------------------------------

struct sigaction previousFault[NSIG];

void onInterrupt(int) {
    requestInterrupt();
}

void onPulse(int) {
    requestPulse();
}

// SIGTERM, SIGHUP, SIGQUIT: the default colours back, then the signal's own
// end (the handler was installed to run once).
void onTerminate(int sig) {
    const int saved = errno;
    handBackNow(true);
    raise(sig);
    errno = saved;
}

// A crash: the default colours back, then whatever handled the signal before
// (the default end, or a checker's report). A fault re-runs its instruction
// when the handler returns; a signal sent by someone is raised again.
void onFault(int sig, siginfo_t* info, void*) {
    const int saved = errno;
    handBackNow(true);
    sigaction(sig, &previousFault[sig], nullptr);
    if (info == nullptr || info->si_code <= 0 || sig == SIGABRT) raise(sig);
    errno = saved;
}

// Ctrl-Z: the default colours back before the job stops, the colour in force
// again when it continues.
void onStop(int) {
    const int saved = errno;
    eraseProgressNow();
    if (coloursOn != 0) writeQuietly(STDOUT_FILENO, "\x1b[0m", 4);
    signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    // Continued.
    sigprocmask(SIG_BLOCK, &stop, nullptr);
    struct sigaction again {};
    again.sa_handler = onStop;
    again.sa_flags = SA_RESTART;
    sigemptyset(&again.sa_mask);
    sigaction(SIGTSTP, &again, nullptr);
    if (coloursOn != 0) {
        char seq[16];
        writeQuietly(STDOUT_FILENO, seq, colourSequence(static_cast<unsigned>(attribute), seq));
    }
    errno = saved;
}

void install(int sig, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

void installHandlers() {
    install(SIGINT, onInterrupt, 0);  // no restart: a waiting read must wake
    install(SIGALRM, onPulse, SA_RESTART);
    install(SIGPIPE, SIG_IGN, 0);  // a closed pipe is a failed write
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT}) install(sig, onTerminate, SA_RESETHAND);
    install(SIGTSTP, onStop, SA_RESTART);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction action {};
        action.sa_sigaction = onFault;
        action.sa_flags = SA_SIGINFO | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, &previousFault[sig]);
    }
}

// ---- standard output --------------------------------------------------------

class FdSink : public Sink {
   public:
    explicit FdSink(int fd) : fd_(fd) {}

    void write(const char* bytes, std::size_t n) override {
        eraseProgressNow();
        if (n == 0) return;
        // Set before the bytes can be seen: a signal handler that runs once
        // they are out must find it right.
        atLineStart = bytes[n - 1] == '\n';
        while (n > 0) {
            const ssize_t w = ::write(fd_, bytes, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                throw OutputError(errno);
            }
            if (w == 0) throw OutputError(EIO);
            bytes += w;
            n -= static_cast<std::size_t>(w);
        }
    }

    void noteAttribute(unsigned attr) override { attribute = static_cast<sig_atomic_t>(attr); }

   private:
    int fd_;
};

// ---- standard input ---------------------------------------------------------

class FdLineSource : public ChunkLineSource {
   public:
    explicit FdLineSource(int fd) : FdLineSource(fd, isatty(fd) != 0) {}

    void dropTypeAhead() override {
        if (!terminal_) return;
        tcflush(fd_, TCIFLUSH);
        dropBuffered();
    }

   private:
    FdLineSource(int fd, bool terminal) : ChunkLineSource(terminal), fd_(fd), terminal_(terminal) {}

    // Waits for input and reads what there is. Ctrl-C while waiting throws
    // Interrupted; the end of the input, or an input that cannot be read,
    // gives 0.
    std::size_t readChunk(char* buffer, std::size_t size) override {
        setPulses(false);
        struct PulsesBack {
            ~PulsesBack() { setPulses(true); }
        } pulsesBack;
        for (;;) {
            if (!waitReadable()) return 0;
            const ssize_t n = ::read(fd_, buffer, size);
            if (n > 0) return static_cast<std::size_t>(n);
            if (n < 0 && errno == EINTR) {
                if (takeInterrupt()) throw Interrupted();
                continue;
            }
            return 0;
        }
    }

    // Blocks Ctrl-C, looks whether one came, and lets it in again only while
    // waiting, so that one arriving just before the wait cannot be missed.
    bool waitReadable() {
        sigset_t blockInterrupt, waiting;
        sigemptyset(&blockInterrupt);
        sigaddset(&blockInterrupt, SIGINT);
        sigprocmask(SIG_BLOCK, &blockInterrupt, &waiting);
        sigdelset(&waiting, SIGINT);
        struct Unblock {
            sigset_t* mask;
            ~Unblock() { sigprocmask(SIG_UNBLOCK, mask, nullptr); }
        } unblock{&blockInterrupt};
        for (;;) {
            if (takeInterrupt()) throw Interrupted();
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd_, &readable);
            const int ready = pselect(fd_ + 1, &readable, nullptr, nullptr, nullptr, &waiting);
            if (ready > 0) return true;
            if (ready < 0 && errno == EINTR) continue;
            return false;
        }
    }

    int fd_;
    bool terminal_;
};

}  // namespace

StandardStreams openStandardStreams() {
    StandardStreams streams;
    std::setlocale(LC_CTYPE, "");
    const bool terminal = isatty(STDOUT_FILENO) != 0;
    const char* term = std::getenv("TERM");
    streams.options.terminal = terminal;
    streams.options.gbk = isGbkCodeset(nl_langinfo(CODESET));
    // A terminal's lines are in the locale's encoding, as its output is.
    streams.inputOptions.terminal = isatty(STDIN_FILENO) != 0;
    streams.inputOptions.typed = streams.options.gbk ? Encoding::gbk : Encoding::utf8;
    streams.inputOptions.local = streams.inputOptions.typed;
    streams.options.colours =
        coloursWanted(std::getenv("NO_COLOR"), std::getenv("CLICOLOR_FORCE"), term, terminal);
    coloursOn = streams.options.colours ? 1 : 0;
    pulsesWanted = terminal;
    progressOk = terminal && isatty(STDERR_FILENO) != 0 && term != nullptr && term[0] != '\0' &&
                 std::strcmp(term, "dumb") != 0;
    streams.input = std::make_unique<FdLineSource>(STDIN_FILENO);
    streams.output = std::make_unique<FdSink>(STDOUT_FILENO);
    installHandlers();
    setPulses(true);
    return streams;
}

void emergencyHandBack() noexcept {
    handBackNow(true);
}

int terminalColumns() {
    winsize size{};
    if (isatty(STDOUT_FILENO) == 0 || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_col;
}

// A terminal goes to the next row with the character after a full row's.
int rowEndMargin() {
    return 0;
}

bool progressAllowed() {
    return progressOk;
}

void showProgress(const std::string& text) {
    if (!progressOk) return;
    std::string line = "\r" + text + "\x1b[K";
    writeQuietly(STDERR_FILENO, line.data(), line.size());
    progressShown = 1;
}

void eraseProgress() {
    eraseProgressNow();
}

// Nothing waits for a turn: signals reach the program on their own.
bool turnDue() {
    return false;
}

void giveTurn() {}

void menuLanguageChanged(Language) {}

// No page beside this terminal: its events go nowhere, and nothing waits.
void sendPageEvent(const std::string&) {}

std::string waitForPageStep() {
    return "c";
}

HelpTexts helpTexts() {
    HelpTexts texts;
    texts.slashQuestion = false;
    texts.endKeys =
        "  Ctrl-Z    suspends the program; fg resumes it\n"
        "  Ctrl-D    ends the program, as does the end of piped input\n";
    texts.environment =
        "  NO_COLOR        set and not empty: no colours\n"
        "  CLICOLOR_FORCE  set, not empty and not 0: colours even off a terminal\n"
        "  TERM            a terminal gets colours unless TERM is unset or dumb\n"
        "  LC_ALL, LC_CTYPE, LANG\n"
        "                  a GBK locale (zh_CN.GBK, GB18030, ...) gets the Chinese\n"
        "                  texts in GBK, any other locale in UTF-8\n";
    texts.terminal = "terminal";
    texts.eventDevice = "/dev/stderr works";
    return texts;
}

void writeErrorLine(const std::string& line) noexcept {
    eraseProgressNow();
    writeQuietly(STDERR_FILENO, line.data(), line.size());
    writeQuietly(STDERR_FILENO, "\n", 1);
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

std::FILE* openFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

bool writeFile(std::FILE* file, const char* bytes, std::size_t n) {
    return std::fwrite(bytes, 1, n, file) == n;
}

std::string pathInCurrentDirectory(const std::string& name) {
    std::string directory(256, '\0');
    while (::getcwd(&directory[0], directory.size()) == nullptr) {
        if (errno != ERANGE || directory.size() > (std::size_t{1} << 20)) return name;
        directory.resize(directory.size() * 2);
    }
    directory.resize(std::strlen(directory.c_str()));
    if (directory.empty() || directory.back() != '/') directory += '/';
    return directory + name;
}

std::string argumentAsUtf8(const std::string& argument) {
    std::setlocale(LC_CTYPE, "");
    return isGbkCodeset(nl_langinfo(CODESET)) ? gbkToUtf8(argument) : argument;
}

std::string argumentAsShown(const std::string& argument) {
    return argument;
}

std::vector<std::string> matchingFiles(const std::string& argument) {
    return {argument};
}

bool writeStandardOutput(const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    while (n > 0) {
        const ssize_t w = ::write(STDOUT_FILENO, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace console::platform
