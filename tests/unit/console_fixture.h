// Runs program code in-process on a given input text and collects its output.
#pragma once

#include <sstream>
#include <string>

#include "console/console.h"

class ConsoleFixture {
   public:
    explicit ConsoleFixture(const std::string& input = "", console::OutputOptions options = {})
        : in_(input), session_(in_, out_, options) {}

    std::string output() {
        session_.output().flush();
        return out_.str();
    }
    console::Input& input() { return session_.input(); }

   private:
    std::istringstream in_;
    std::ostringstream out_;
    console::ConsoleSession session_;
};
