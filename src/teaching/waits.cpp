/*
 * Adds the lifetime of each destroyed WaitForUser to one running total, which SearchClock reads
 * when it starts and again in seconds(), so that the difference is the waits that ended in
 * between. The rest turns dates into day numbers and back by integer arithmetic alone, and
 * utcText() builds on that.
 */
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
    // Without waits the calendar seconds are subtracted as whole numbers, so a search from 10.9 to
    // 11.1 counts 1 second; the steady clock below would give 0.
    if (waits == Clock::duration::zero()) return static_cast<long long>(std::time(nullptr) - start_);
    const Clock::duration searched = Clock::now() - steadyStart_ - waits;
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(searched).count();
    return whole > 0 ? static_cast<long long>(whole) : 0;
}

long long daysSinceEpoch(long long year, long long month, long long day) {
    // The civil calendar's rule (the proleptic Gregorian calendar), so that
    // no library's time zone or its thread safety comes into it.
    year -= month <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are shifted first: year -1 gives -400 /
    // 400 = -1, and yearOfEra stays in 0 to 399 (here 399).
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    // The year starts in March, which puts the leap day last: April is month 1, and (153 + 2) / 5
    // = 31 days come before it.
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string dateOfDay(long long days) {
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing: the era's last day, 146096, becomes 146096 - 100 +
    // 4 - 1 = 145999, which gives year 399 and not 400.
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", year, month, day);
    return text;
}

std::string utcText(std::time_t when) {
    const auto seconds = static_cast<long long>(when);
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // A moment before 1970 leaves a negative remainder: -1 becomes day -1 and second 86399, that
    // is 1969-12-31T23:59:59Z.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    char time[64];
    std::snprintf(time, sizeof time, "T%02lld:%02lld:%02lldZ", rest / 3600, rest / 60 % 60,
                  rest % 60);
    return dateOfDay(days) + time;
}

std::string utcNow() {
    return utcText(std::time(nullptr));
}

}  // namespace teaching
