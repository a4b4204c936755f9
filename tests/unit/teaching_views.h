// The teaching floor's views for a test: each helper turns one view on for
// its lifetime, and together they install what is on, in the order the
// program installs them (the event sink, the text, the waits, the quiz).
// While a helper lives the menu is in English, whose words the tests check.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "console/console.h"
#include "teaching/event_stream.h"
#include "teaching/quiz_view.h"
#include "teaching/step_view.h"
#include "teaching/text_view.h"
#include "teaching/view.h"

namespace test_views {

struct Config {
    bool text = false;
    bool stepped = false;
    teaching::StepSource* keys = nullptr;  // null: the typed keys
    bool quiz = false;
    teaching::EventSink* sink = nullptr;
    bool marks = false;
};

inline Config& config() {
    static Config current;
    return current;
}

inline void install() {
    static teaching::TypedKeys typed;
    const Config& c = config();
    std::vector<std::unique_ptr<teaching::View>> views;
    if (c.sink != nullptr) views.push_back(std::make_unique<teaching::EventStream>(*c.sink));
    if (c.text) {
        auto text = std::make_unique<teaching::TextView>(
            c.stepped || c.quiz ? teaching::TextView::kNoBudget : 400, c.marks);
        const teaching::TextView& lines = *text;
        views.push_back(std::move(text));
        if (c.stepped)
            views.push_back(std::make_unique<teaching::StepView>(
                c.keys != nullptr ? *c.keys : static_cast<teaching::StepSource&>(typed), lines,
                !c.quiz));
        if (c.quiz) views.push_back(std::make_unique<teaching::QuizView>());
    }
    teaching::installViews(std::move(views));
}

// Sets one part of the configuration for the object's lifetime.
template <typename Set>
class Scoped {
   public:
    explicit Scoped(Set set) : saved_(config()), language_(console::menuLanguage()) {
        set(config());
        install();
        console::setMenuLanguage(console::Language::kEnglish);
    }
    ~Scoped() {
        config() = saved_;
        install();
        console::setMenuLanguage(language_);
    }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

   private:
    Config saved_;
    console::Language language_;
};

}  // namespace test_views

// The text trace on.
class TraceModeOn {
   public:
    TraceModeOn() : on_([](test_views::Config& c) { c.text = true; }) {}

   private:
    test_views::Scoped<void (*)(test_views::Config&)> on_;
};

// The text trace with its waits, the keys from `keys` (null: typed).
class StepModeOn {
   public:
    explicit StepModeOn(teaching::StepSource* keys = nullptr)
        : keys_(keys), on_([this](test_views::Config& c) {
              c.text = true;
              c.stepped = true;
              c.keys = keys_;
          }) {}

   private:
    teaching::StepSource* keys_;
    test_views::Scoped<std::function<void(test_views::Config&)>> on_;
};

// The quiz (with the text trace).
class QuizOn {
   public:
    QuizOn() : on_([](test_views::Config& c) { c.text = c.quiz = true; }) {}

   private:
    test_views::Scoped<void (*)(test_views::Config&)> on_;
};

// Events go to `sink` while it lives.
class EventsTo {
   public:
    explicit EventsTo(teaching::EventSink& sink)
        : sink_(&sink), on_([this](test_views::Config& c) { c.sink = sink_; }) {}

   private:
    teaching::EventSink* sink_;
    test_views::Scoped<std::function<void(test_views::Config&)>> on_;
};

// The text trace with the page's marks before each step's line.
class MarkedTraceOn {
   public:
    MarkedTraceOn() : on_([](test_views::Config& c) { c.text = c.marks = true; }) {}

   private:
    test_views::Scoped<void (*)(test_views::Config&)> on_;
};
