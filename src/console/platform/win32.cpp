// The terminal work on Windows: the console written in UTF-16 with its own
// colours, pipes and files written as bytes (GBK under a Chinese code page,
// line ends as CR LF), Ctrl-C and the console's close through a control
// handler, a pulse timer while a demonstration runs on a console, and the
// progress line on the console. The console's own rules (conversions,
// decisions, Ctrl-Z) live in windows_console.cpp; this file makes the calls.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef _WIN32_WINNT
#define _WIN32_WINNT 0x0601  // Windows 7: CancelSynchronousIo, timer queues
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/platform/platform.h"
#include "console/platform/signals.h"
#include "console/platform/start_up.h"
#include "console/platform/windows_console.h"

namespace console {

namespace {

// `text` from one code page to another, through UTF-16.
std::string recode(const std::string& text, UINT from, UINT to) {
    const int size = static_cast<int>(text.size());
    const int wide = MultiByteToWideChar(from, 0, text.data(), size, nullptr, 0);
    std::wstring w(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(from, 0, text.data(), size, w.data(), wide);
    const int narrow = WideCharToMultiByte(to, 0, w.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(narrow), '\0');
    WideCharToMultiByte(to, 0, w.data(), wide, out.data(), narrow, nullptr, nullptr);
    return out;
}

}  // namespace

std::string utf8ToGbk(const std::string& utf8) {
    return recode(utf8, CP_UTF8, 936);
}

std::string gbkToUtf8(const std::string& gbk) {
    return recode(gbk, 936, CP_UTF8);
}

}  // namespace console

namespace console::platform {

namespace {

// What the control handler (another thread) and the ways out need to know.
// Every flag is a lock-free atomic.
HANDLE standardOutput = INVALID_HANDLE_VALUE;
HANDLE standardInput = INVALID_HANDLE_VALUE;
HANDLE standardError = INVALID_HANDLE_VALUE;
bool outputIsConsole = false;
bool inputIsConsole = false;
bool progressOk = false;
UINT originalOutputCodePage = 0;
UINT originalInputCodePage = 0;
std::atomic<int> ansiColoursOn{0};  // colours as ANSI sequences on a pipe or file
std::atomic<int> atLineStart{1};    // standard output's last character was a line end
std::atomic<int> progressShown{0};  // a progress line stands on the console
std::atomic<int> pulsesArmed{0};    // the pulse timer may raise pulses
std::atomic<int> readingStream{0};  // the main thread waits in ReadFile on piped input
HANDLE interruptEvent = nullptr;    // set by Ctrl-C, for a console read to wait on
HANDLE mainThread = nullptr;        // for Ctrl-C to break a wait on piped input

const char* environmentVariable(const char* name, std::string& storage) {
    char small[256];
    DWORD n = GetEnvironmentVariableA(name, small, static_cast<DWORD>(sizeof small));
    if (n == 0) return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? nullptr : "";
    if (n < sizeof small) {
        storage.assign(small, n);
    } else {
        storage.assign(n, '\0');
        n = GetEnvironmentVariableA(name, &storage[0], n);
        storage.resize(n);
    }
    return storage.c_str();
}

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetConsoleMode(handle, &mode) != 0;
}

// The console's code pages as they were at start-up.
void restoreCodePagesNow() noexcept {
    if (originalOutputCodePage != 0 && GetConsoleOutputCP() != originalOutputCodePage)
        SetConsoleOutputCP(originalOutputCodePage);
    if (originalInputCodePage != 0 && GetConsoleCP() != originalInputCodePage)
        SetConsoleCP(originalInputCodePage);
}

// The console API takes wchar_t, the program's UTF-16 is char16_t: the same
// units on Windows, copied rather than cast (they are different types).
std::wstring wide(const char16_t* text, std::size_t n) {
    return std::wstring(text, text + n);
}

// Writes to a console screen buffer; errors are ignored (the progress line).
void writeConsoleQuietly(HANDLE handle, const std::u16string& text) noexcept {
    try {
        const std::wstring units = wide(text.data(), text.size());
        DWORD written = 0;
        WriteConsoleW(handle, units.data(), static_cast<DWORD>(units.size()), &written, nullptr);
    } catch (...) {
    }
}

// Writes UTF-8 text to a console screen buffer in Unicode; false when it
// cannot all be written.
bool writeConsoleText(HANDLE handle, const char* bytes, std::size_t n) {
    const std::u16string text = windows::utf8ToUtf16(bytes, n);
    const std::wstring units = wide(text.data(), text.size());
    std::size_t done = 0;
    while (done < units.size()) {
        std::size_t chunk = std::min<std::size_t>(units.size() - done, 8192);
        // A character of two units is written whole.
        const wchar_t last = units[done + chunk - 1];
        if (chunk > 1 && last >= 0xD800 && last <= 0xDBFF) --chunk;
        DWORD written = 0;
        if (!WriteConsoleW(handle, units.data() + done, static_cast<DWORD>(chunk), &written,
                           nullptr) ||
            written == 0)
            return false;
        done += written;
    }
    return true;
}

// Blanks the row the cursor of `handle` stands on and puts the cursor at its start.
void clearCursorRow(HANDLE handle) noexcept {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(handle, &info)) return;
    COORD start;
    start.X = 0;
    start.Y = info.dwCursorPosition.Y;
    DWORD done = 0;
    FillConsoleOutputCharacterW(handle, L' ', static_cast<DWORD>(info.dwSize.X), start, &done);
    SetConsoleCursorPosition(handle, start);
}

void eraseProgressNow() noexcept {
    if (progressShown.exchange(0) == 0) return;
    clearCursorRow(standardError);
}

void writeFileQuietly(HANDLE handle, const char* bytes, DWORD n) noexcept {
    while (n > 0) {
        DWORD written = 0;
        if (!WriteFile(handle, bytes, n, &written, nullptr) || written == 0) return;
        bytes += written;
        n -= written;
    }
}

// The console as it was at start-up (with the console, below).
void restoreConsoleNow() noexcept;

void handBackNow() noexcept {
    eraseProgressNow();
    restoreConsoleNow();
    if (ansiColoursOn.load() != 0) {
        writeFileQuietly(standardOutput, "\x1b[0m", 4);
        if (atLineStart.load() == 0) writeFileQuietly(standardOutput, "\r\n", 2);
    }
}

// ---- Ctrl-C, the console's close, the pulse timer -------------------------------

BOOL WINAPI onControl(DWORD event) {
    if (event == CTRL_C_EVENT) {
        requestInterrupt();
        SetEvent(interruptEvent);
        // A read of piped input does not wake for Ctrl-C: it is cancelled,
        // again until the main thread has taken the interrupt (it may have
        // been just about to start the read).
        for (int i = 0; i < 100 && readingStream.load() != 0 && interruptPending(); ++i) {
            CancelSynchronousIo(mainThread);
            Sleep(10);
        }
        return TRUE;
    }
    // Ctrl-Break, the console closed, logoff, shutdown: the console as it
    // was, then the system's own end.
    handBackNow();
    return FALSE;
}

VOID CALLBACK onTimer(PVOID, BOOLEAN) {
    if (pulsesArmed.load(std::memory_order_relaxed) != 0) requestPulse();
}

// No pulses while the program waits for input; they come back after.
class PulsesPaused {
   public:
    PulsesPaused() : armed_(pulsesArmed.exchange(0)) {}
    ~PulsesPaused() { pulsesArmed.store(armed_); }
    PulsesPaused(const PulsesPaused&) = delete;
    PulsesPaused& operator=(const PulsesPaused&) = delete;

   private:
    int armed_;
};

void atExit() {
    restoreConsoleNow();
}

// ---- the console --------------------------------------------------------------

class WinConsole : public windows::Console {
   public:
    bool write(const char16_t* text, std::size_t n) override {
        eraseProgressNow();
        if (n == 0) return true;
        atLineStart.store(text[n - 1] == u'\n' ? 1 : 0);
        // Older consoles refuse very large writes: a few thousand units at a time.
        constexpr std::size_t kChunk = 8192;
        const std::wstring units = wide(text, n);
        const wchar_t* p = units.data();
        while (n > 0) {
            const DWORD part = static_cast<DWORD>(n < kChunk ? n : kChunk);
            DWORD written = 0;
            if (!WriteConsoleW(standardOutput, p, part, &written, nullptr) || written == 0)
                return false;
            p += written;
            n -= written;
        }
        return true;
    }

    Read read(char16_t* buffer, std::size_t capacity, std::size_t& got) override {
        got = 0;
        PulsesPaused paused;
        ResetEvent(interruptEvent);
        if (interruptPending()) return Read::kInterrupted;
        wchar_t units[4096];
        const std::size_t kUnits = sizeof units / sizeof units[0];
        const DWORD room = static_cast<DWORD>(capacity < kUnits ? capacity : kUnits);
        DWORD n = 0;
        const BOOL ok = ReadConsoleW(standardInput, units, room, &n, nullptr);
        if (ok && n > 0) {
            for (DWORD i = 0; i < n; ++i) buffer[i] = static_cast<char16_t>(units[i]);
            got = n;
            return Read::kText;
        }
        // Only Ctrl-C (or Ctrl-Break) ends a line read with nothing. Its
        // handler runs on another thread and may come a moment later; a
        // console that does not call it at all (Wine's on a Unix terminal)
        // still means it.
        if (ok || GetLastError() == ERROR_OPERATION_ABORTED) {
            WaitForSingleObject(interruptEvent, 250);
            if (!interruptPending()) requestInterrupt();
            return Read::kInterrupted;
        }
        return Read::kEnded;
    }

    void dropTypeAhead() override { FlushConsoleInputBuffer(standardInput); }

    void setAttribute(std::uint16_t attribute) override {
        SetConsoleTextAttribute(standardOutput, attribute);
    }

    bool bufferInfo(Buffer& info) override {
        CONSOLE_SCREEN_BUFFER_INFO got;
        if (!GetConsoleScreenBufferInfo(standardOutput, &got)) return false;
        info.columns = cells(got.dwSize.X);
        info.rows = cells(got.dwSize.Y);
        info.cursorColumn = cells(got.dwCursorPosition.X);
        info.cursorRow = cells(got.dwCursorPosition.Y);
        info.attribute = got.wAttributes;
        return true;
    }

    void fillAttribute(std::uint16_t attribute, std::size_t first, std::size_t count) override {
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (!GetConsoleScreenBufferInfo(standardOutput, &info) || info.dwSize.X <= 0) return;
        // A buffer has at most 32767 rows of 32767 cells: every number fits.
        const std::size_t columns = cells(info.dwSize.X);
        COORD start;
        start.X = static_cast<SHORT>(first % columns);
        start.Y = static_cast<SHORT>(first / columns);
        DWORD done = 0;
        FillConsoleOutputAttribute(standardOutput, attribute, static_cast<DWORD>(count), start,
                                   &done);
    }

    void setCursor(std::size_t column, std::size_t row) override {
        // Cells of a buffer, as bufferInfo gave them: they fit a SHORT.
        COORD at;
        at.X = static_cast<SHORT>(column);
        at.Y = static_cast<SHORT>(row);
        SetConsoleCursorPosition(standardOutput, at);
    }

   private:
    static std::size_t cells(SHORT n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }
};

WinConsole theConsole;
windows::ConsoleColours theColours(theConsole);

// The console's colours, below the program's text too, and its code pages as
// they were at start-up.
void restoreConsoleNow() noexcept {
    if (outputIsConsole) theColours.handBack();
    restoreCodePagesNow();
}

// ---- pipes and files ------------------------------------------------------------

int errorNumber(DWORD error) {
    switch (error) {
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
            return EPIPE;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        default:
            return EIO;
    }
}

// Standard output to a pipe or a file: the bytes as they are, each line end
// as CR LF like any Windows text file.
class FileSink : public Sink {
   public:
    explicit FileSink(HANDLE handle) : handle_(handle) {}

    void write(const char* bytes, std::size_t n) override {
        if (n == 0) return;
        text_.clear();
        for (std::size_t i = 0; i < n; ++i) {
            if (bytes[i] == '\n') text_.push_back('\r');
            text_.push_back(bytes[i]);
        }
        atLineStart.store(bytes[n - 1] == '\n' ? 1 : 0);
        const char* p = text_.data();
        std::size_t left = text_.size();
        while (left > 0) {
            const DWORD part = static_cast<DWORD>(left < (1u << 30) ? left : (1u << 30));
            DWORD written = 0;
            const BOOL ok = WriteFile(handle_, p, part, &written, nullptr);
            p += written;
            left -= written;
            if (!ok) {
                const DWORD error = GetLastError();
                // Ctrl-C cancels a read of piped input; a write it caught
                // by chance goes on.
                if (error == ERROR_OPERATION_ABORTED) continue;
                throw OutputError(errorNumber(error));
            }
            // A write that takes nothing and reports no error: said as a
            // write error, not taken for a vanished reader.
            if (written == 0) throw OutputError(0);
        }
    }

   private:
    HANDLE handle_;
    std::string text_;
};

// Standard input from a pipe or a file: bytes as they come, never dropped.
class FileLineSource : public ChunkLineSource {
   public:
    explicit FileLineSource(HANDLE handle) : handle_(handle) {}

   private:
    std::size_t readChunk(char* buffer, std::size_t size) override {
        PulsesPaused paused;
        for (;;) {
            readingStream.store(1);
            if (takeInterrupt()) {
                readingStream.store(0);
                throw Interrupted();
            }
            DWORD n = 0;
            const BOOL ok = ReadFile(handle_, buffer, static_cast<DWORD>(size), &n, nullptr);
            const DWORD error = ok ? ERROR_SUCCESS : GetLastError();
            readingStream.store(0);
            if (ok && n > 0) return n;
            if (!ok && error == ERROR_OPERATION_ABORTED) continue;  // Ctrl-C: the loop throws
            // End of file, the writer closed the pipe, or it cannot be read.
            return 0;
        }
    }

    HANDLE handle_;
};

}  // namespace

StandardStreams openStandardStreams() {
    standardOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    standardInput = GetStdHandle(STD_INPUT_HANDLE);
    standardError = GetStdHandle(STD_ERROR_HANDLE);
    outputIsConsole = isConsole(standardOutput);
    inputIsConsole = isConsole(standardInput);
    progressOk = outputIsConsole && isConsole(standardError);

    std::string noColor, force, term;
    windows::StartUp startUp;
    startUp.outputIsConsole = outputIsConsole;
    startUp.inputIsConsole = inputIsConsole;
    startUp.consoleOutputCodePage = GetConsoleOutputCP();
    startUp.ansiCodePage = GetACP();
    startUp.noColor = environmentVariable("NO_COLOR", noColor);
    startUp.cliColorForce = environmentVariable("CLICOLOR_FORCE", force);
    startUp.term = environmentVariable("TERM", term);

    StandardStreams streams;
    streams.options = windows::decideOutput(startUp);
    streams.inputOptions = windows::decideInput(startUp);
    ansiColoursOn.store(streams.options.colours && !outputIsConsole ? 1 : 0);

    originalOutputCodePage = GetConsoleOutputCP();
    originalInputCodePage = GetConsoleCP();
    if (outputIsConsole) {
        theColours.start();
        // A console whose font gives ■ two cells (a Chinese one) gets the
        // board glyphs without their blank, as GBK text has them.
        streams.options.wideGlyphs = windows::wideGlyphs(theConsole);
    }

    if (outputIsConsole)
        streams.output = std::make_unique<windows::ConsoleSink>(theConsole, theColours);
    else
        streams.output = std::make_unique<FileSink>(standardOutput);
    if (inputIsConsole)
        streams.input =
            std::make_unique<windows::ConsoleLineSource>(theConsole, streams.options.gbk);
    else
        streams.input = std::make_unique<FileLineSource>(standardInput);

    interruptEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread, 0,
                    FALSE, DUPLICATE_SAME_ACCESS);
    SetConsoleCtrlHandler(onControl, TRUE);
    std::atexit(atExit);
    if (outputIsConsole) {
        HANDLE timer = nullptr;
        if (CreateTimerQueueTimer(&timer, nullptr, onTimer, nullptr, 1000 / 30, 1000 / 30,
                                  WT_EXECUTEDEFAULT))
            pulsesArmed.store(1);
    }
    return streams;
}

void emergencyHandBack() noexcept {
    handBackNow();
}

int terminalColumns() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!outputIsConsole || !GetConsoleScreenBufferInfo(standardOutput, &info)) return 0;
    return info.srWindow.Right - info.srWindow.Left + 1;
}

// The console goes to the next row once a row's last column is written.
int rowEndMargin() {
    return outputIsConsole ? 1 : 0;
}

bool progressAllowed() {
    return progressOk;
}

void showProgress(const std::string& text) {
    if (!progressOk) return;
    clearCursorRow(standardError);
    writeConsoleQuietly(standardError, windows::utf8ToUtf16(text.data(), text.size()));
    progressShown.store(1);
}

void eraseProgress() {
    eraseProgressNow();
}

// Nothing waits for a turn: the console hears keys on its own.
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
    texts.slashQuestion = true;
    texts.endKeys = "  Ctrl-Z    then Enter: ends the program, as does the end of piped input\n";
    texts.environment =
        "  NO_COLOR        set and not empty: no colours\n"
        "  CLICOLOR_FORCE  set, not empty and not 0: colours even off a console\n"
        "  TERM            dumb: no colours on a console either\n"
        "\n"
        "The console shows every text whatever its code page (chcp). Files and pipes\n"
        "get the texts in GBK under code page 936, in UTF-8 otherwise, with CR LF\n"
        "line ends.\n";
    texts.terminal = "console";
    texts.eventDevice = "CON is the console";
    return texts;
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    const wchar_t* line = GetCommandLineW();
    if (line == nullptr) return std::vector<std::string>(argv, argv + argc);
    std::u16string units;
    for (; *line != L'\0'; ++line) units += static_cast<char16_t>(*line);
    return windows::splitCommandLine(units.c_str());
}

namespace {

// CON, and its other names: the console's screen buffer.
bool namesTheConsole(const std::string& path) {
    std::string name;
    for (char c : path) name += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    for (const char* console : {"CON", "CON:", "CONOUT$", "\\\\.\\CON", "\\\\.\\CONOUT$"})
        if (name == console) return true;
    return false;
}

// The console's screen buffer, open for writing and for its mode to be read
// (a handle that CON gives may not tell that it is a console).
std::FILE* openConsole() {
    const HANDLE handle =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = ENXIO;  // no console
        return nullptr;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        errno = EMFILE;
        return nullptr;
    }
    std::FILE* file = _fdopen(descriptor, "wb");
    if (file == nullptr) _close(descriptor);
    return file;
}

}  // namespace

std::FILE* openFile(const std::string& path, const char* mode) {
    if (namesTheConsole(path)) return openConsole();
    // The system would say "Invalid argument" of a name no file can have.
    const std::size_t slash = path.find_last_of("\\/:");
    if (path.find_first_of("*?", slash == std::string::npos ? 0 : slash + 1) != std::string::npos) {
        errno = ENOENT;
        return nullptr;
    }
    const std::u16string units = windows::utf8ToUtf16(path.data(), path.size());
    const std::wstring widePath = wide(units.data(), units.size());
    std::wstring wideMode;
    for (; *mode != '\0'; ++mode) wideMode += static_cast<wchar_t>(*mode);
    return _wfopen(widePath.c_str(), wideMode.c_str());
}

void writeErrorLine(const std::string& line) noexcept {
    try {
        HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
        if (isConsole(error)) {
            eraseProgressNow();
            writeConsoleQuietly(error, windows::utf8ToUtf16(line.data(), line.size()) + u"\n");
            return;
        }
        // A pipe or a file gets the bytes standard output's text would be.
        const bool gbk =
            windows::isGbkCodePage(windows::streamCodePage(GetConsoleOutputCP(), GetACP()));
        std::string bytes = gbk ? utf8ToGbk(line) : line;
        bytes += "\r\n";
        writeFileQuietly(error, bytes.data(), static_cast<DWORD>(bytes.size()));
    } catch (...) {
        // Nothing to tell it with.
    }
}

std::string pathInCurrentDirectory(const std::string& name) {
    // The size asked for includes the terminating null; the length got does not.
    std::wstring directory(MAX_PATH, L'\0');
    DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), &directory[0]);
    if (n >= directory.size()) {
        directory.assign(n, L'\0');
        n = GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), &directory[0]);
    }
    if (n == 0 || n >= directory.size()) return name;
    std::u16string units(n, u'\0');
    for (DWORD i = 0; i < n; ++i) units[i] = static_cast<char16_t>(directory[i]);
    std::string path = windows::utf16ToUtf8(units.data(), units.size());
    if (path.back() != '\\' && path.back() != '/') path += '\\';
    return path + name;
}

std::string argumentAsUtf8(const std::string& argument) {
    // An argument that is UTF-8 already stays as it is; any other came in
    // the ANSI code page.
    const bool utf8 =
        argument.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, argument.data(),
                                                static_cast<int>(argument.size()), nullptr, 0) > 0;
    return utf8 ? argument : recode(argument, CP_ACP, CP_UTF8);
}

std::string argumentAsShown(const std::string& argument) {
    return argumentAsUtf8(argument);
}

std::vector<std::string> matchingFiles(const std::string& argument) {
    // Cut as UTF-8: a byte of a GBK character may be a backslash.
    const std::string pattern = argumentAsUtf8(argument);
    const std::size_t slash = pattern.find_last_of("\\/:");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (pattern.find_first_of("*?", nameStart) == std::string::npos) return {argument};
    const std::u16string units = windows::utf8ToUtf16(pattern.data(), pattern.size());
    const std::wstring widePattern = wide(units.data(), units.size());
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(widePattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return {argument};
    std::vector<std::string> names;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
        std::u16string name;
        for (const wchar_t* c = found.cFileName; *c != L'\0'; ++c)
            name += static_cast<char16_t>(*c);
        names.push_back(pattern.substr(0, nameStart) +
                        windows::utf16ToUtf8(name.data(), name.size()));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    if (names.empty()) return {argument};
    // As dir lists them: A, a2, b, Zed. The folder part is the same for all.
    const auto before = [nameStart](const std::string& a, const std::string& b) {
        const std::u16string x = windows::utf8ToUtf16(a.data() + nameStart, a.size() - nameStart);
        const std::u16string y = windows::utf8ToUtf16(b.data() + nameStart, b.size() - nameStart);
        const std::wstring wx = wide(x.data(), x.size());
        const std::wstring wy = wide(y.data(), y.size());
        const int order = CompareStringOrdinal(wx.data(), static_cast<int>(wx.size()), wy.data(),
                                               static_cast<int>(wy.size()), TRUE);
        return order == CSTR_LESS_THAN || (order == CSTR_EQUAL && a < b);
    };
    std::sort(names.begin(), names.end(), before);
    return names;
}

bool writeFile(std::FILE* file, const char* bytes, std::size_t n) {
    const int descriptor = _fileno(file);
    const HANDLE handle = descriptor < 0 ? INVALID_HANDLE_VALUE
                                         : reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    if (isConsole(handle)) {
        // Nothing of the stream's own may come after it.
        std::fflush(file);
        if (writeConsoleText(handle, bytes, n)) return true;
        errno = EIO;
        return false;
    }
    return std::fwrite(bytes, 1, n, file) == n;
}

bool writeStandardOutput(const std::string& bytes) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == INVALID_HANDLE_VALUE || output == nullptr) return false;
    if (isConsole(output)) return writeConsoleText(output, bytes.data(), bytes.size());
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, std::size_t{1} << 20);
        DWORD n = 0;
        if (!WriteFile(output, bytes.data() + done, static_cast<DWORD>(chunk), &n, nullptr) ||
            n == 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace console::platform
