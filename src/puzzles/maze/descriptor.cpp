/*
 * Describes the maze item to the teaching code: its menu entry, question kind, rules, words,
 * exercise generator and listings, gathered in one object built on the first call.
 */
#include "puzzles/maze/code.h"
#include "puzzles/maze/generator.h"
#include "puzzles/maze/maze.h"
#include "puzzles/maze/maze_words.h"
#include "teaching/demonstration.h"

const teaching::Demonstration& mazeDemonstration() {
    using teaching::AnswerForm;
    // Static because the demonstration keeps its address.
    static const teaching::Assignable assignable{"15", mazeExercise, 1, true, {}, false};
    // The ids "maze-way", "first-open-way" and "dead-end-goes-back" must match the kind and
    // explanation that MazeTrace::which puts in its questions.
    static const teaching::Demonstration demonstration{
        "maze",
        [](console::Language language) { return teaching::text(MazeWord::kName, language); },
        {
            {15, Maze, "15. 迷宫问题", "15.Maze Problem"},
        },
        "the search for the road and the numbering of the road",
        {
            {"maze-way",
             AnswerForm::kWay,
             {teaching::rule("first-open-way", MazeWord::kRuleFirstOpenWay),
              teaching::rule("dead-end-goes-back", MazeWord::kRuleDeadEndGoesBack)}},
        },
        {&wordsOf(MazeWord{})},
        "maze",
        &assignable,
        {},  // no questions about whole runs
        {&mazeSearchCode(), &mazeRoadCode()},
    };
    return demonstration;
}
