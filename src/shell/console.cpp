#include "shell/console.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <langinfo.h>
#include <unistd.h>
#endif

#include "shell/console_colors.h"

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
    static Input plain(std::cin, &fallbackOut());
    return plain;
}

ConsoleSession::ConsoleSession(std::istream& source, std::ostream& sink, OutputOptions options)
    : output_(sink, options),
      input_(source, &output_),
      previousOut_(currentOut),
      previousIn_(currentIn) {
    currentOut = &output_;
    currentIn = &input_;
}

ConsoleSession::~ConsoleSession() {
    output_.flush();
    currentOut = previousOut_;
    currentIn = previousIn_;
}

bool coloursWanted(const char* noColor, const char* cliColorForce, const char* term,
                   bool isTerminal) {
    if (noColor != nullptr && noColor[0] != '\0') return false;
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

OutputOptions optionsFromEnvironment() {
    OutputOptions options;
    std::setlocale(LC_CTYPE, "");
#ifdef _WIN32
    bool terminal = _isatty(1) != 0;
    options.gbk = GetConsoleOutputCP() == 936;
    options.colours = terminal;
#else
    bool terminal = isatty(STDOUT_FILENO) != 0;
    options.gbk = isGbkCodeset(nl_langinfo(CODESET));
    options.colours = coloursWanted(std::getenv("NO_COLOR"), std::getenv("CLICOLOR_FORCE"),
                                    std::getenv("TERM"), terminal);
#endif
    options.lineFlush = terminal;
    return options;
}

void finishAtEndOfInput() {
    out() << endl;
    setWhiteon5f();
    out().flush();
}

}  // namespace shell
