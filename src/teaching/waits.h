// The time the user takes at the trace's waits (a step wait, a question of
// the quiz), so that a search's "Time used" counts the search alone.
#pragma once

#include <chrono>
#include <ctime>
#include <string>

namespace teaching {

using Clock = std::chrono::steady_clock;

// The time spent waiting for the user at the trace's waits since the program
// started.
Clock::duration timeWaited();

// The days since 1970-01-01 of a date of the civil calendar, and the date
// of such a day ("2027-01-06").
long long daysSinceEpoch(long long year, long long month, long long day);
std::string dateOfDay(long long days);
// `when` in UTC as ISO 8601 with whole seconds: "2027-01-03T01:13:27Z".
std::string utcText(std::time_t when);
// The present moment so written.
std::string utcNow();

// Counts its lifetime as a wait for the user.
class WaitForUser {
   public:
    WaitForUser() : start_(Clock::now()) {}
    ~WaitForUser();
    WaitForUser(const WaitForUser&) = delete;
    WaitForUser& operator=(const WaitForUser&) = delete;

   private:
    Clock::time_point start_;
};

// The time a search takes, in whole seconds: the calendar clock's seconds
// from its start to its end, as the searches have always counted them, or,
// when the user was waited for in between, the time of the search without
// the waits.
class SearchClock {
   public:
    SearchClock();
    // The seconds used from the start to now.
    long long seconds() const;

   private:
    std::time_t start_;
    Clock::time_point steadyStart_;
    Clock::duration waitedBefore_;
};

}  // namespace teaching
