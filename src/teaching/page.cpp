/*
 * Hands joined event text and step waits to the platform's hooks; write returns true whatever
 * happens there.
 */
#include "teaching/page.h"

#include "console/platform/platform.h"

namespace teaching {

bool PageEvents::write(std::string_view head, std::string_view rest) {
    std::string json(head);
    json += rest;
    console::platform::sendPageEvent(json);
    return true;
}

std::string PageKeys::waitForStep() {
    return console::platform::waitForPageStep();
}

}  // namespace teaching
