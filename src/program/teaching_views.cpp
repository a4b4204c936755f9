#include "program/teaching_views.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console/platform/platform.h"
#include "teaching/event_stream.h"
#include "teaching/page.h"
#include "teaching/quiz_view.h"
#include "teaching/record_view.h"
#include "teaching/step_view.h"
#include "teaching/text_view.h"

namespace program {

namespace {

// The most trace lines one run shows on the screen.
constexpr int kLineBudget = 400;

teaching::TypedKeys typedKeys;
teaching::PageKeys pageKeys;
teaching::PageEvents pageEvents;

}  // namespace

bool installTeachingViews(const CommandLine& line, const ViewPlace& place,
                          teaching::EventSink* file, teaching::EventSink* record) {
    std::vector<std::unique_ptr<teaching::View>> views;
    // The streams first: an event is written before a view waits after it.
    if (file != nullptr) views.push_back(std::make_unique<teaching::EventStream>(*file));
    if (record != nullptr) views.push_back(std::make_unique<teaching::RecordView>(*record));
    if (line.trace && place.page)
        views.push_back(std::make_unique<teaching::EventStream>(pageEvents));
    bool stepping = line.step;
    if (line.trace) {
        // Someone waits at each step or answers its question: every line of a
        // run is shown. The budget is for a stream of lines nobody waits for.
        const bool everyLine = (line.step && (place.page || place.inputIsTerminal)) || line.quiz;
        // Each run's code is shown whole before its first step where the
        // user waits at the steps.
        const bool waits = line.step && (place.page || place.inputIsTerminal);
        auto text = std::make_unique<teaching::TextView>(
            everyLine ? teaching::TextView::kNoBudget : kLineBudget, place.page, line.code, waits);
        const teaching::TextView& lines = *text;
        views.push_back(std::move(text));
        if (line.step && (place.page || place.inputIsTerminal)) {
            teaching::StepSource& keys =
                place.page ? static_cast<teaching::StepSource&>(pageKeys) : typedKeys;
            // The quiz shows a question's picture itself.
            views.push_back(std::make_unique<teaching::StepView>(keys, lines, !line.quiz));
        } else if (line.step) {
            console::platform::writeErrorLine(std::string("sqstack: --step waits only on a ") +
                                              console::platform::helpTexts().terminal +
                                              "; the trace runs on");
            stepping = false;
        }
        if (line.quiz)
            views.push_back(std::make_unique<teaching::QuizView>(line.wholeRuns, line.code));
    }
    teaching::installViews(std::move(views));
    return stepping == line.step;
}

void removeTeachingViews() {
    teaching::installViews({});
}

}  // namespace program
