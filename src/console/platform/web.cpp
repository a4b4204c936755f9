// The terminal work in a web page. The program runs as WebAssembly inside the
// page's terminal emulator (web/page/start.js holds the page's side): its output is
// handed to the terminal through JavaScript, its lines come from the page's
// line editor, and Ctrl-C is a call from the page. The page hears keys and
// draws only while the program waits, so waiting is done with ASYNCIFY: a
// read for a line suspends the program until the page has one, and the long
// loops' checkpoints yield to the page about 30 times a second.
#include <emscripten.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/platform/platform.h"
#include "console/platform/signals.h"
#include "console/platform/start_up.h"

// ---- the page's side ----------------------------------------------------------
// Module.sqstack is the object the page gives the module when it starts it.

// Hands bytes to the terminal (a copy: the terminal parses them later).
EM_JS(void, sqstack_page_write, (const char* bytes, size_t n),
      { Module.sqstack.write(HEAPU8.slice(bytes, bytes + n)); });

// Bytes handed to the terminal that it has not parsed yet.
EM_JS(double, sqstack_page_backlog, (), { return Module.sqstack.backlog(); });

// Lets the page draw and hear keys; returns once the terminal has caught up
// with the output.
EM_ASYNC_JS(void, sqstack_page_yield, (), { await Module.sqstack.yieldToPage(); });

// Waits for the next line typed (or pasted) in the page. Returns 0 with the
// line, NUL-terminated, in malloc'ed memory at *line; 1 when Ctrl-C was
// pressed; 2 when the input has ended (Ctrl-D on an empty line).
EM_ASYNC_JS(int, sqstack_page_read_line, (char** line), {
    const got = await Module.sqstack.readLine();
    if (got.interrupted) return 1;
    if (got.ended) return 2;
    const size = lengthBytesUTF8(got.line) + 1;
    const copy = _malloc(size);
    stringToUTF8(got.line, copy, size);
    HEAPU32[line >> 2] = copy;
    return 0;
});

// Drops the lines typed ahead while the program was busy (pasted lines stay).
EM_JS(void, sqstack_page_drop_type_ahead, (), { Module.sqstack.dropTypeAhead(); });

// One trace event (a JSON object) for the page's panel.
EM_JS(void, sqstack_page_trace_event, (const char* json), {
    if (Module.sqstack.traceEvent) Module.sqstack.traceEvent(UTF8ToString(json));
});

// Waits for the page's step controls; returns the answer (as the keys typed
// at a terminal would give it) in malloc'ed memory.
EM_ASYNC_JS(char*, sqstack_page_step_wait, (), {
    const answer = Module.sqstack.stepWait ? String(await Module.sqstack.stepWait()) : "";
    const size = lengthBytesUTF8(answer) + 1;
    const copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
});

// The menu's language, by its tag ("zh", "en").
EM_JS(void, sqstack_page_menu_language, (const char* tag), {
    if (Module.sqstack.menuLanguage) Module.sqstack.menuLanguage(UTF8ToString(tag));
});

// The page's Ctrl-C.
extern "C" EMSCRIPTEN_KEEPALIVE void sqstack_interrupt() {
    console::requestInterrupt();
}

namespace console {

// The page's terminal takes UTF-8 only, and its output is never GBK: text
// passes unchanged.
std::string utf8ToGbk(const std::string& utf8) {
    return utf8;
}

std::string gbkToUtf8(const std::string& gbk) {
    return gbk;
}

namespace platform {

// ---- the page's turns --------------------------------------------------------

namespace {

constexpr double kMillisecondsBetweenYields = 1000.0 / 30;
double lastYield = 0;

}  // namespace

bool turnDue() {
    return emscripten_get_now() - lastYield >= kMillisecondsBetweenYields;
}

void giveTurn() {
    sqstack_page_yield();
    lastYield = emscripten_get_now();
}

namespace {

// More than this many bytes waiting in the terminal and the program waits for
// it: a fast producer (Hanoi with many disks) must not pile up megabytes that
// the page would draw long after a Ctrl-C.
constexpr double kMostBacklog = 256 * 1024;

class PageSink : public Sink {
   public:
    void write(const char* bytes, std::size_t n) override {
        if (n == 0) return;
        sqstack_page_write(bytes, n);
        while (sqstack_page_backlog() > kMostBacklog) {
            sqstack_page_yield();
            lastYield = emscripten_get_now();
        }
    }
};

class PageLineSource : public LineSource {
   public:
    bool readLine(std::string& line) override {
        line.clear();
        if (ended_) return false;
        for (;;) {
            char* got = nullptr;
            switch (sqstack_page_read_line(&got)) {
                case 0: {
                    bool complete = false;
                    LineAssembler::take(line, got, std::strlen(got), complete);
                    std::free(got);
                    if (!complete) line.push_back('\n');
                    LineAssembler::finish(line);
                    lastYield = emscripten_get_now();
                    return true;
                }
                case 1:
                    if (takeInterrupt()) throw Interrupted();
                    break;  // a Ctrl-C already answered: wait on
                default:
                    ended_ = true;
                    return false;
            }
        }
    }

    void dropTypeAhead() override { sqstack_page_drop_type_ahead(); }

   private:
    bool ended_ = false;
};

}  // namespace

StandardStreams openStandardStreams() {
    StandardStreams streams;
    // The page's terminal shows colours and UTF-8 and is a terminal: output is
    // flushed on every pulse.
    streams.options.colours = true;
    streams.options.gbk = false;
    streams.options.terminal = true;
    streams.input = std::make_unique<PageLineSource>();
    streams.output = std::make_unique<PageSink>();
    streams.inputOptions.terminal = true;  // typed in UTF-8
    streams.page = true;
    lastYield = emscripten_get_now();
    // Nothing can raise a flag while the program runs: every checkpoint asks.
    keepAttention();
    return streams;
}

void emergencyHandBack() noexcept {
    static const char kReset[] = "\x1b[0m\r\n";
    sqstack_page_write(kReset, sizeof kReset - 1);
}

// The page's terminal has 80 columns.
int terminalColumns() {
    return 80;
}

// xterm.js goes to the next row with the character after a full row's.
int rowEndMargin() {
    return 0;
}

bool progressAllowed() {
    return false;
}

void showProgress(const std::string&) {}

void eraseProgress() {}

void menuLanguageChanged(Language language) {
    sqstack_page_menu_language(languageTag(language));
}

void sendPageEvent(const std::string& json) {
    sqstack_page_trace_event(json.c_str());
}

std::string waitForPageStep() {
    char* got = sqstack_page_step_wait();
    std::string answer = got;
    std::free(got);
    lastYield = emscripten_get_now();
    if (takeInterrupt()) throw Interrupted();
    return answer;
}

HelpTexts helpTexts() {
    HelpTexts texts;
    texts.slashQuestion = false;
    texts.endKeys = "  Ctrl-D    on an empty line ends the program\n";
    texts.environment = "";
    texts.terminal = "terminal";
    texts.eventDevice = "/dev/stderr works";
    return texts;
}

// The page shows standard error apart from the terminal, a line at a time.
void writeErrorLine(const std::string& line) noexcept {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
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
    char directory[4096];
    if (::getcwd(directory, sizeof directory) == nullptr) return name;
    std::string path = directory;
    if (path.empty() || path.back() != '/') path += '/';
    return path + name;
}

std::string argumentAsUtf8(const std::string& argument) {
    return argument;
}

std::string argumentAsShown(const std::string& argument) {
    return argument;
}

std::vector<std::string> matchingFiles(const std::string& argument) {
    return {argument};
}

bool writeStandardOutput(const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
           std::fflush(stdout) == 0;
}

}  // namespace platform

}  // namespace console
