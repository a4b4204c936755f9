#include "teaching/waits.h"

#include <cstdio>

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
    if (waits == Clock::duration::zero()) return static_cast<long long>(std::time(nullptr) - start_);
    const Clock::duration searched = Clock::now() - steadyStart_ - waits;
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(searched).count();
    return whole > 0 ? static_cast<long long>(whole) : 0;
}

std::string utcText(std::time_t when) {
    // The date from the days since 1970 (the civil calendar's rule), so that
    // no library's time zone or its thread safety comes into it.
    long long seconds = static_cast<long long>(when);
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ", year, month, day,
                  rest / 3600, rest / 60 % 60, rest % 60);
    return text;
}

std::string utcNow() {
    return utcText(std::time(nullptr));
}

}  // namespace teaching
