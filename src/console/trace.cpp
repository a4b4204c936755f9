#include "console/trace.h"

#include <cstdio>

#include "console/console.h"
#include "console/console_colors.h"

namespace console {

namespace {

bool traceOn = false;

}  // namespace

void setTraceMode(bool on) {
    traceOn = on;
}

Trace::Trace() : on_(traceOn) {}

void Trace::count(long long n) {
    if (on_ && !finished_) hidden_ += n;
}

void Trace::note(const std::string& text) {
    if (showing() && lines_ < kLineLimit - 1) line(text);
}

void Trace::finish() {
    if (!on_ || finished_) return;
    if (hidden_ > 0) {
        // The count line is the one line allowed past the limit.
        lines_ = kLineLimit - 1;
        line("... " + std::to_string(hidden_) + " more steps not shown");
    }
    finished_ = true;
}

void Trace::line(const std::string& text) {
    Output& output = out();
    if (breakPending_) {
        output << "\n";
        breakPending_ = false;
    }
    setBlackon5f();
    output << "\t  | " << text << endl;
    setWhiteon5f();
    ++lines_;
}

std::string traceChar(char c) {
    if (c == '\n') return "\\n";
    const auto byte = static_cast<unsigned char>(c);
    if (byte > 32 && byte < 127) return std::string(1, c);
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

}  // namespace console
