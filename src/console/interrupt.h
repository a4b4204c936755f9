// Ctrl-C and the pulse of a running demonstration. The platform's handlers
// only raise flags (platform/signals.h); the program looks at them where it
// is safe to act: the long loops of the demonstrations call checkpoint(),
// which costs one load of a flag while nothing is waiting, and the input layer
// looks before and while it waits for a line.
#pragma once

#include "console/platform/signals.h"

namespace console {

// Handles what is waiting: a pulse flushes output that has waited long enough
// and updates the progress line; Ctrl-C throws Interrupted; on a platform that
// needs them, the page gets its turn.
void attend();

inline void checkpoint() {
    if (attentionFlag.load(std::memory_order_relaxed) != 0) attend();
}

// What a pulse does besides flushing; installed by whoever shows progress.
// Null when nothing is shown.
using PulseHook = void (*)();
void setPulseHook(PulseHook hook);

}  // namespace console
