/*
 * Keeps the console in use in two pointers, which a ConsoleSession aims at its own streams and
 * puts back when it ends. With none installed, out and in fall back to plain objects on std::cout
 * and std::cin, built on first use. Nested sessions must end in reverse order, since each restores
 * the pair it found.
 */
#include "shell/console.h"

#include <cstring>
#include <iostream>

namespace shell {

namespace {

Output* currentOut = nullptr;
Input* currentIn = nullptr;

Output& fallbackOut() {
    static Output plain(std::cout);
    return plain;
}

}  // namespace

Output& out() {
    return currentOut != nullptr ? *currentOut : fallbackOut();
}

Input& in() {
    if (currentIn != nullptr) return *currentIn;
    static StreamLineSource standardInput(std::cin);
    static Input plain(standardInput, &fallbackOut());
    return plain;
}

ConsoleSession::ConsoleSession(std::istream& source, std::ostream& sink, OutputOptions options)
    : ConsoleSession(std::make_unique<StreamLineSource>(source), std::make_unique<StreamSink>(sink),
                     options) {}

ConsoleSession::ConsoleSession(std::unique_ptr<LineSource> source, std::unique_ptr<Sink> sink,
                               OutputOptions options)
    : source_(std::move(source)),
      sink_(std::move(sink)),
      output_(*sink_, options),
      input_(*source_, &output_),
      previousOut_(currentOut),
      previousIn_(currentIn) {
    currentOut = &output_;
    currentIn = &input_;
}

ConsoleSession::~ConsoleSession() {
    // An exception leaving a destructor would terminate the program, and the previous console
    // still has to be restored after a failed flush.
    try {
        output_.flush();
    } catch (const OutputError&) {
    }
    currentOut = previousOut_;
    currentIn = previousIn_;
}

bool coloursWanted(const char* noColor, const char* cliColorForce, const char* term,
                   bool isTerminal) {
    if (noColor != nullptr && noColor[0] != '\0') return false;
    // A forcing value gives colours even without a terminal; "0" does not forbid them but leaves
    // the choice to the terminal test.
    if (cliColorForce != nullptr && cliColorForce[0] != '\0' &&
        std::strcmp(cliColorForce, "0") != 0)
        return true;
    return isTerminal && term != nullptr && term[0] != '\0' && std::strcmp(term, "dumb") != 0;
}

bool isGbkCodeset(const char* codeset) {
    if (codeset == nullptr) return false;
    static const char* const kNames[] = {"GBK", "GB2312", "GB18030", "EUC-CN", "CP936"};
    for (const char* name : kNames)
        if (std::strcmp(codeset, name) == 0) return true;
    return false;
}

void finishAtEndOfInput() {
    out().handBack(true);
}

}  // namespace shell
