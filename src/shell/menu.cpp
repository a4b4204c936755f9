/*
 * Shows one of two boxed menus, reads a number from 0 to 16 and starts the matching demonstration,
 * round after round until 16 is chosen. runSqstack owns the loop and its two locals, the menu
 * language and the choice; the functions above it only write text or dispatch. Ctrl-C arrives as
 * shell::Interrupted, and where it lands decides its effect: inside a demonstration it leads back
 * to the menu, while at the menu prompt or the final wait it ends the run with status 130. The end
 * of input is not caught here and passes to the caller.
 */
#include "shell/menu.h"

#include "apps/bracket_matching.h"
#include "apps/expression.h"
#include "apps/number_conversion.h"
#include "apps/palindrome_number.h"
#include "apps/palindrome_string.h"
#include "puzzles/hanoi.h"
#include "puzzles/knapsack.h"
#include "puzzles/maze.h"
#include "puzzles/n_queens.h"
#include "shell/console.h"
#include "shell/console_colors.h"
#include "shell/farewell.h"
#include "shell/interrupt.h"
#include "shell/notice.h"
#include "stack/stack_commands.h"

using shell::endl;

namespace {

// The exit status of a run that Ctrl-C ended at the menu.
constexpr int kInterruptedStatus = 130;

const char kBanner[] = "\t========================疏影横斜水清浅========================";
const char kBorder[] = "\t$                                                            $";

// `rows` is a reference to an array of exactly eight, so a table of another length does not
// compile. A border goes before each row and once more after the last, which makes nine borders
// for eight rows.
void writeMenu(const char* lead, const char* title, const char* const (&rows)[8],
               const char* owner) {
    shell::Output& out = shell::out();
    out << lead;
    out << kBanner << endl;
    out << "\n";
    out << "\n";
    out << title << endl;
    for (const char* row : rows) {
        out << kBorder << endl;
        out << row << endl;
    }
    out << kBorder << endl;
    out << owner << endl;
}

}  // namespace

// The numbers in these rows are plain text, and runChoice decides what each one starts. Adding or
// moving an item means changing both menus, runChoice and the range check in runSqstack together.
void showMenu() {
    static const char* const kRows[8] = {
        "\t$       1. 创建顺序栈              2. 显示顺序栈             $",
        "\t$       3. 入栈                    4. 出栈                   $",
        "\t$       5. 返回栈顶元素            6. 置空顺序栈             $",
        "\t$       7. 回文问题                8. 数制转换问题           $",
        "\t$       9. 数字回文问题           10. 括号匹配问题           $",
        "\t$      11. 汉诺塔问题             12. 表达式求值             $",
        "\t$      13. 背包问题               14. N-皇后问题             $",
        "\t$      15. 迷宫问题               16. 退出(按0显示英文菜单)  $",
    };
    writeMenu("\n", "\t********************顺序栈基本操作演示系统********************", kRows,
              "\t******************  数据结构课程设计演示程序 *****************");
}

void showEnglishMenu() {
    static const char* const kRows[8] = {
        "\t$      1. Create Stack          2. Show Stack                $",
        "\t$      3. Push to Stack         4. Pop form Stack            $",
        "\t$      5. Get Top of Stack      6. Clear Stack               $",
        "\t$      7. Palindrome String     8. Number System Conversion  $",
        "\t$      9. Palindrome Number     10.Brackets Matching         $",
        "\t$      11.Hanoi Tower           12.Expression Values         $",
        "\t$      13.Backpack Problem      14.N Queens Problem          $",
        "\t$      15.Maze Problem          16.Exit(0 for Chinse Menu)   $",
    };
    writeMenu("\n\n", "\t*********************Sequence Stack System********************", kRows,
              "\t***************** Data Structure Course Demo *****************");
}

namespace {

// Expects a choice that runSqstack has already checked; 0 is handled there and never gets this
// far. An Interrupted thrown by a demonstration passes through to the loop.
void runChoice(int choice) {
    switch (choice) {
        case 1:
            createStack();
            break;
        case 2:
            showStack();
            break;
        case 3:
            push();
            break;
        case 4:
            pop();
            break;
        case 5:
            getTop();
            break;
        case 6:
            clear();
            break;
        case 7:
            palindromeString();
            break;
        case 8:
            NumberConversion();
            break;
        case 9:
            palindromeNumber();
            break;
        case 10:
            BracketMatching();
            break;
        case 11:
            HanoiTower();
            break;
        case 12:
            Expression();
            break;
        case 13:
            Knapsack();
            break;
        case 14:
            nQueens();
            break;
        case 15:
            Maze();
            break;
        case 16:
            byebye();
            break;
        default:
            break;
    }
}

// A demonstration stopped by Ctrl-C (each leaves its shared state as its
// normal end would): a word to the user before the usual pause.
void reportInterrupted() {
    setCayonon5f();
    shell::out() << "\n\tInterrupted.";
    setWhiteon5f();
}

}  // namespace

int runSqstack() {
    shell::Input& in = shell::in();
    shell::out().recolourWindow();
    bool EnglishMenu = false;
    int choice = 0;
    do {
        if (EnglishMenu)
            showEnglishMenu();
        else
            showMenu();
        shell::out() << "\n\tPlease choose:";
        in.discard();
        // A failed read and a number out of range are treated alike: 17 brings the notice and
        // another read, without drawing the menu again.
        try {
            while (!in.readInt(choice) || choice < 0 || choice > 16) showNotice();
        } catch (const shell::Interrupted&) {
            // Ctrl-C at the menu ends the program, as the end of input does.
            shell::out().handBack(true);
            // 130 is 128 plus 2, the number of SIGINT, as shells report a program ended by Ctrl-C.
            return kInterruptedStatus;
        }
        // Drops the rest of the entry, so that in "3 7" the 7 is not taken by push as its number.
        in.discard();
        if (choice == 0) {
            EnglishMenu = !EnglishMenu;
            // In a do-while loop this jumps to the condition, which holds for 0, so the other menu
            // appears at once without the pause.
            continue;
        }
        try {
            runChoice(choice);
            // A Ctrl-C that came as the demonstration finished has nothing left to stop.
            shell::takeInterrupt();
        } catch (const shell::Interrupted&) {
            reportInterrupted();
        }
        // Choice 16 skips the pause because the wait after the loop takes its place, even when
        // Ctrl-C interrupted the farewell.
        if (choice != 16) selection();
    } while (choice != 16);
    try {
        in.getChar();
    } catch (const shell::Interrupted&) {
        shell::out().handBack(true);
        return kInterruptedStatus;
    }
    shell::out().handBack();
    return 0;
}
