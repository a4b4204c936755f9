// The web page beside the terminal, as the teaching floor talks to it: the
// page's panel is an event sink and its step controls a step source, both
// over the platform's byte-level hooks (platform.h: sendPageEvent,
// waitForPageStep), which only the web platform fills.
#pragma once

#include <string>

#include "teaching/view.h"

namespace teaching {

class PageEvents : public EventSink {
   public:
    bool write(std::string_view head, std::string_view rest) override;
    std::string name() const override { return "the page's panel"; }
};

// Ctrl-C while the page's controls wait stops the demonstration at once.
class PageKeys : public StepSource {
   public:
    std::string waitForStep() override;
    // The page shows its own controls.
    bool wantsHint() const override { return false; }
};

}  // namespace teaching
