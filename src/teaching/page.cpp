/*
 * Both methods forward straight to the platform hooks; write reports success whatever the hook
 * did.
 */
#include "teaching/page.h"

#include "console/platform/platform.h"

namespace teaching {

bool PageEvents::write(const std::string& json) {
    console::platform::sendPageEvent(json);
    return true;
}

std::string PageKeys::waitForStep() {
    return console::platform::waitForPageStep();
}

}  // namespace teaching
