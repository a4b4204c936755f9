// The teaching floor's views that the command line asks for, made and
// installed once: the JSON file, the record and the page's stream, the text
// lines, the step waits and the quiz.
#pragma once

#include "program/command_line.h"
#include "teaching/view.h"

namespace program {

// Where the program runs, as far as the views care.
struct ViewPlace {
    // Someone types at a terminal or a console.
    bool inputIsTerminal = false;
    // A page beside the terminal takes events and answers step waits.
    bool page = false;
};

// Installs the views `line` asks for. `file`, when not null, is the
// --trace-json file and `record` the --record file, which must outlive the
// views. Returns false, after one line on standard error, when --step cannot
// wait (no terminal): the trace then runs on without waits.
bool installTeachingViews(const CommandLine& line, const ViewPlace& place,
                          teaching::EventSink* file, teaching::EventSink* record = nullptr);

// Takes the views away again (tests).
void removeTeachingViews();

}  // namespace program
