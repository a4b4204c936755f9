/*
 * Holds the maze's texts in English and Chinese and hands them out as one word book. Texts with
 * {1} or {2} are patterns whose numbers name the arguments, so both languages must give a number
 * the same meaning, as listed in maze_words.h. The answer letters r, d, l, u and b and the
 * legend's signs are the same in both languages, so a change to one of them has to be made twice.
 */
#include "puzzles/maze/maze_words.h"

// The parameter has no name because only its type counts: it selects this overload, and whichever
// MazeWord is passed, the same book comes back.
const teaching::WordBook& wordsOf(MazeWord) {
    using console::Language;
    // Built on the first call and kept until the program ends, which is what makes returning a
    // reference valid. As an example of a pattern, kWayRight's text as {1} of the English kWentTo
    // gives "right to", followed by the cell.
    static const teaching::Words<MazeWord> words(
        "maze",
        {
            {Language::kEnglish,
             {
                 {MazeWord::kName, "the maze"},
                 {MazeWord::kSeparator, "; "},
                 {MazeWord::kTitleMaze, "maze"},
                 {MazeWord::kStartAt, "start at {1}"},
                 {MazeWord::kWayRight, "right"},
                 {MazeWord::kWayDown, "down"},
                 {MazeWord::kWayLeft, "left"},
                 {MazeWord::kWayUp, "up"},
                 {MazeWord::kWentTo, "{1} to {2}"},
                 {MazeWord::kDeadEnd, "dead end at {1}: back"},
                 {MazeWord::kGoalReached, "goal {1} reached; the road is on the stack"},
                 {MazeWord::kRoadCell, "road cell {1}: {2}"},
                 {MazeWord::kMazeLegend,
                  "# wall, o the road on the stack, x visited, @ here, G the goal"},
                 {MazeWord::kAskWay, "at {1}: which way? (r d l u, or b for back)"},
                 {MazeWord::kWhyWayOrder,
                  "the search goes the first open way of right, down, left, up"},
                 {MazeWord::kWhyDeadEnd,
                  "none of right, down, left, up is open: the search goes back"},
                 {MazeWord::kWayWall, "{1}: wall"},
                 {MazeWord::kWayVisited, "{1}: visited"},
                 {MazeWord::kWayOutside, "{1}: outside"},
                 {MazeWord::kWayOpen, "{1} to {2}: open"},
             }},
            {Language::kChinese,
             {
                 {MazeWord::kName, "迷宫问题"},
                 {MazeWord::kSeparator, "；"},
                 {MazeWord::kTitleMaze, "迷宫"},
                 {MazeWord::kStartAt, "从 {1} 出发"},
                 {MazeWord::kWayRight, "右"},
                 {MazeWord::kWayDown, "下"},
                 {MazeWord::kWayLeft, "左"},
                 {MazeWord::kWayUp, "上"},
                 {MazeWord::kWentTo, "向{1}走到 {2}"},
                 {MazeWord::kDeadEnd, "{1} 是死路：回退"},
                 {MazeWord::kGoalReached, "到达终点 {1}，路径在栈中"},
                 {MazeWord::kRoadCell, "路径第 {1} 格：{2}"},
                 {MazeWord::kMazeLegend, "# 墙，o 栈中的路，x 走过，@ 当前位置，G 终点"},
                 {MazeWord::kAskWay, "在 {1}：往哪走？(r d l u，死路答 b)"},
                 {MazeWord::kWhyWayOrder, "搜索按 右、下、左、上 的顺序，走第一个可走的方向"},
                 {MazeWord::kWhyDeadEnd, "右、下、左、上 都不可走：搜索回退"},
                 {MazeWord::kWayWall, "{1}：墙"},
                 {MazeWord::kWayVisited, "{1}：已走过"},
                 {MazeWord::kWayOutside, "{1}：出界"},
                 {MazeWord::kWayOpen, "向{1}到 {2}：可走"},
             }},
        });
    return words;
}
