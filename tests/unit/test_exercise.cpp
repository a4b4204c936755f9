// An assignment's exercise as the views see it: the fields its runs carry,
// the few questions an exercise asks spread over a run, the answers' time.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "puzzles/hanoi/hanoi.h"
#include "teaching/exercise.h"
#include "teaching/waits.h"
#include "teaching_views.h"

namespace {

// The dates sit on calendar edges. 2000 is a century that has a 29 February, while 2100 is one
// that has none: 4107585600 is noon on 1 March 2100, and a conversion that gave 2100 a leap day
// would print 29 February instead.
TEST(Exercise, TimesAreUtcInIso8601) {
    const struct {
        long long when;
        const char* text;
    } kCases[] = {
        {0, "1970-01-01T00:00:00Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {946684799, "1999-12-31T23:59:59Z"},
        {1798938807, "2027-01-03T01:13:27Z"},
        {4107585600, "2100-03-01T12:00:00Z"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.text, teaching::utcText(static_cast<std::time_t>(c.when))) << c.when;
    // The current time differs from run to run, so only the fixed width of YYYY-MM-DDThh:mm:ssZ is
    // checked.
    EXPECT_EQ(20u, teaching::utcNow().size());
}

// Candidates are numbered from 0 and cut into as many stretches as there are questions; choice k
// must fall in stretch k. For 7 candidates and 3 questions the bounds k * 7 / 3 are 0, 2, 4 and 7,
// so the stretches are 0-1, 2-3 and 4-6.
TEST(Exercise, QuestionsAreSpreadOneAStretch) {
    for (const long long candidates : {7LL, 15LL, 31LL, 100LL})
        for (const int asked : {1, 3, 5, 10}) {
            const std::vector<long long> chosen =
                teaching::spreadQuestions(candidates, asked, 12345);
            ASSERT_EQ(static_cast<std::size_t>(std::min<long long>(asked, candidates)),
                      chosen.size());
            // With more questions than candidates some stretches are empty: for 10 questions on 7
            // candidates, k = 0 would need a value from 0 up to but not including 0. Only the
            // count is checked then.
            if (asked >= candidates) continue;
            for (int k = 0; k < asked; ++k) {
                EXPECT_GE(chosen[static_cast<std::size_t>(k)], k * candidates / asked);
                EXPECT_LT(chosen[static_cast<std::size_t>(k)], (k + 1) * candidates / asked);
            }
            EXPECT_EQ(chosen, teaching::spreadQuestions(candidates, asked, 12345));
        }
    EXPECT_EQ((std::vector<long long>{0, 1, 2}), teaching::spreadQuestions(3, 5, 1));
    EXPECT_TRUE(teaching::spreadQuestions(0, 5, 1).empty());
}

// An event sink that keeps its events.
class Events : public teaching::EventSink {
   public:
    bool write(std::string_view head, std::string_view rest) override {
        lines.push_back(std::string(head) + std::string(rest));
        return true;
    }
    std::vector<std::string> lines;
};

TEST(Exercise, AnExercisesRunsNameItAndAskWhatItPlanned) {
    // Hanoi 3 has 7 moves; the exercise asks the 2nd and the 5th.
    teaching::ExerciseRuns exercise;
    exercise.assignment = "hw3";
    exercise.student = "li";
    exercise.attempt = 2;
    exercise.place = 3;
    exercise.level = 2;
    exercise.seed = 0x0123456789abcdefULL;
    exercise.questions = 10;
    // A plan counts moves from 0, so 1 and 4 are the 2nd and 5th moves. The plan, not the 10 in
    // questions, decides how many are asked: the checks below expect two answers and an asked
    // count of 2.
    exercise.plans = {{1, 4}};
    Events events;
    {
        const QuizOn quiz;
        const EventsTo to(events);
        teaching::setExercise(&exercise);
        std::istringstream in("3\n\n\n8\n");
        std::ostringstream out;
        console::ConsoleSession session(in, out);
        try {
            HanoiTower();
        } catch (const console::EndOfInput&) {
        }
        // The exercise was handed over by pointer and is a local of this test, so the setting is
        // cleared whether or not the input ran out.
        teaching::setExercise(nullptr);
    }
    ASSERT_FALSE(events.lines.empty());
    const std::string& start = events.lines.front();
    for (const char* field :
         {"\"assignment\":\"hw3\"", "\"student\":\"li\"", "\"attempt\":2", "\"place\":3",
          "\"level\":2", "\"seed\":\"0123456789abcdef\"", "\"questions\":10"})
        EXPECT_NE(std::string::npos, start.find(field)) << field << " in " << start;
    std::vector<std::string> answers;
    for (const std::string& line : events.lines)
        if (line.find("\"event\":\"answer\"") != std::string::npos) answers.push_back(line);
    ASSERT_EQ(2u, answers.size());
    // The 2nd move takes disk 2 from A to B, the 5th disk 1 from B to A.
    EXPECT_NE(std::string::npos, answers[0].find("\"expected\":\"AB\""));
    EXPECT_NE(std::string::npos, answers[1].find("\"expected\":\"BA\""));
    for (const std::string& answer : answers) EXPECT_NE(std::string::npos, answer.find("\"at\":\""));
    const std::string& end = events.lines.back();
    EXPECT_NE(std::string::npos, end.find("\"asked\":2")) << end;
}

}  // namespace
