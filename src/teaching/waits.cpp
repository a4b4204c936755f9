/*
 * Adds the lifetime of each WaitForUser, as it ends, to one program-wide total, from which
 * SearchClock takes the part added since its own start.
 */
#include "teaching/waits.h"

namespace teaching {

namespace {

Clock::duration waited{};

}  // namespace

Clock::duration timeWaited() {
    return waited;
}

WaitForUser::~WaitForUser() {
    waited += Clock::now() - start_;
}

SearchClock::SearchClock()
    : start_(std::time(nullptr)), steadyStart_(Clock::now()), waitedBefore_(timeWaited()) {}

long long SearchClock::seconds() const {
    const Clock::duration waits = timeWaited() - waitedBefore_;
    // With no waits the calendar seconds count: from 10.9 to 11.1 gives 1, where the steady clock
    // would give 0.
    if (waits == Clock::duration::zero()) return static_cast<long long>(std::time(nullptr) - start_);
    const Clock::duration searched = Clock::now() - steadyStart_ - waits;
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(searched).count();
    return whole > 0 ? static_cast<long long>(whole) : 0;
}

}  // namespace teaching
