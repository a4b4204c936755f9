// The progress line of a long search: while a search runs on a terminal and
// has written nothing for more than a second, one line on standard error
// shows how many solutions it has found and how long it has run, updated at
// most four times a second and erased before the next output. Nothing is
// shown on pipes and files. It is driven by the pulses, so the search itself
// pays nothing for it.
#pragma once

namespace console {

// Shows progress for the search that runs while it lives. `solutions` tells
// how many have been found so far.
class ProgressScope {
   public:
    explicit ProgressScope(long long (*solutions)());
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
};

}  // namespace console
