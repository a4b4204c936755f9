// The words of the maze: the trace's lines, the quiz's questions and reasons,
// the runs' titles, each language's in maze_words.cpp.
#pragma once

#include "teaching/words.h"

enum class MazeWord {
    kName,       // the demonstration as the menu names it
    kSeparator,  // between the parts of a list
    kTitleMaze,
    kStartAt,  // {1} cell
    kWayRight,
    kWayDown,
    kWayLeft,
    kWayUp,
    kWentTo,       // {1} way, {2} cell
    kDeadEnd,      // {1} cell
    kGoalReached,  // {1} cell
    kRoadCell,     // {1} number, {2} cell
    kMazeLegend,
    kAskWay,               // {1} cell
    kWhyWayOrder,          // the rule, when a way is open
    kWhyDeadEnd,           // the rule, when none is
    kWayWall,              // {1} way
    kWayVisited,           // {1} way
    kWayOutside,           // {1} way
    kWayOpen,              // {1} way, {2} the cell it leads to
    kExerciseMaze,         // the heading of an assignment's maze
    kRuleFirstOpenWay,     // the rule first-open-way
    kRuleDeadEndGoesBack,  // the rule dead-end-goes-back
    kCount
};

// Their book, which teaching::say() finds by the word's type.
const teaching::WordBook& wordsOf(MazeWord);
