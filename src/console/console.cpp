/*
 * Keeps the console that out() and in() hand to the rest of the program. A session points both at
 * its own objects and remembers the earlier pair, so sessions nest and must end in reverse order.
 * With none installed, plain objects on std::cout and std::cin are made on first use.
 */
#include "console/console.h"

#include <iostream>

#include "console/platform/platform.h"

namespace console {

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

namespace {

InputOptions fileInput(const OutputOptions& output) {
    InputOptions input;
    input.local = output.gbk ? Encoding::gbk : Encoding::utf8;
    return input;
}

}  // namespace

ConsoleSession::ConsoleSession(std::istream& source, std::ostream& sink, OutputOptions options)
    : ConsoleSession(std::make_unique<StreamLineSource>(source), std::make_unique<StreamSink>(sink),
                     options, fileInput(options)) {}

// output_ and input_ refer to *sink_ and *source_, so the class must keep declaring the two
// pointers first: members are built in declaration order and destroyed in reverse.
ConsoleSession::ConsoleSession(std::unique_ptr<LineSource> source, std::unique_ptr<Sink> sink,
                               OutputOptions options, InputOptions input)
    : source_(std::move(source)),
      sink_(std::move(sink)),
      output_(*sink_, options),
      input_(*source_, &output_, input),
      previousOut_(currentOut),
      previousIn_(currentIn) {
    currentOut = &output_;
    currentIn = &input_;
}

ConsoleSession::~ConsoleSession() {
    // An OutputError must not leave the destructor, which would terminate the program, and the
    // previous console has to be restored even after a failed flush.
    try {
        output_.flush();
    } catch (const OutputError&) {
    }
    currentOut = previousOut_;
    currentIn = previousIn_;
}

namespace {

Language currentLanguage = Language::kChinese;

}  // namespace

void setMenuLanguage(Language language) {
    currentLanguage = language;
    platform::menuLanguageChanged(language);
}

Language menuLanguage() {
    return currentLanguage;
}

void finishAtEndOfInput() {
    out().handBack(true);
}

}  // namespace console
