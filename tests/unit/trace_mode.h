// Trace mode on for the lifetime of the object, off again afterwards.
#pragma once

#include "console/trace.h"

class TraceModeOn {
   public:
    TraceModeOn() { console::setTraceMode(true); }
    ~TraceModeOn() { console::setTraceMode(false); }
    TraceModeOn(const TraceModeOn&) = delete;
    TraceModeOn& operator=(const TraceModeOn&) = delete;
};
