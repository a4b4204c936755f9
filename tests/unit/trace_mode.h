// Trace mode on for the lifetime of the object, off again afterwards.
#pragma once

#include "shell/trace.h"

class TraceModeOn {
   public:
    TraceModeOn() { shell::setTraceMode(true); }
    ~TraceModeOn() { shell::setTraceMode(false); }
    TraceModeOn(const TraceModeOn&) = delete;
    TraceModeOn& operator=(const TraceModeOn&) = delete;
};
