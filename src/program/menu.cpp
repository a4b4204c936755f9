/*
 * Draws the two boxed menus through one shared routine and runs a loop that reads a number, runs
 * the demonstration it selects and pauses before the next menu. A caller may pass a driver, which
 * is asked before each menu whether to go on and is told when a demonstration was interrupted.
 * Ctrl-C arrives as an exception, and where it is caught decides its effect: at the prompt it ends
 * the loop, in a demonstration it leads back to the menu.
 */
#include "program/menu.h"

#include "console/console.h"
#include "console/console_colors.h"
#include "console/interrupt.h"
#include "console/notice.h"
#include "program/demonstrations.h"
#include "program/farewell.h"

using console::endl;

namespace {

const char kBanner[] = "\t========================疏影横斜水清浅========================";
const char kBorder[] = "\t$                                                            $";

// The array reference lets only tables of exactly eight rows compile. A border precedes each row
// and one more closes the box, so 8 rows give 9 borders.
void writeMenu(const char* lead, const char* title, const char* const (&rows)[8],
               const char* owner) {
    console::Output& out = console::out();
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

void showMenu() {
    // Two items a row, 1 to 16; the last number has to agree with kExitChoice, which the loop
    // compares with.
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

// A demonstration stopped by Ctrl-C (each leaves its shared state as its
// normal end would): a word to the user before the usual pause.
void reportInterrupted() {
    setCayonon5f();
    console::out() << "\n\tInterrupted.";
    setWhiteon5f();
}

}  // namespace

MenuEnd menuLoop(bool& EnglishMenu, MenuDriver* driver) {
    console::Input& in = console::in();
    for (;;) {
        if (driver != nullptr && !driver->goOn()) return MenuEnd::kStopped;
        // Set on each turn, so that the switch made by choice 0 also reaches code that asks for
        // console::menuLanguage().
        console::setMenuLanguage(EnglishMenu ? console::Language::kEnglish
                                             : console::Language::kChinese);
        if (EnglishMenu)
            showEnglishMenu();
        else
            showMenu();
        console::out() << "\n\tPlease choose:";
        in.discard();
        int choice = 0;
        // The range is tested only after a successful read: 17 or -1 brings the notice and another
        // read, 0 and 16 pass.
        try {
            while (!in.readInt(choice) || choice < 0 || choice > kExitChoice) showNotice();
        } catch (const console::Interrupted&) {
            // Ctrl-C at the menu ends the program, as the end of input does.
            console::out().handBack(true);
            return MenuEnd::kInterrupted;
        }
        in.discard();
        if (choice == 0) {
            EnglishMenu = !EnglishMenu;
            continue;
        }
        if (choice == kExitChoice) {
            byebye();
            return MenuEnd::kExited;
        }
        try {
            // The pointer may be null, in which case nothing runs and the turn goes on to the
            // pause.
            if (const teaching::MenuChoice* item = program::chosen(choice).choice) item->run();
            // A Ctrl-C that came as the demonstration finished has nothing left to stop.
            console::takeInterrupt();
        } catch (const console::Interrupted&) {
            reportInterrupted();
            // Practice's driver marks itself stopped here, so after the pause goOn gives false and
            // the loop ends with kStopped.
            if (driver != nullptr) driver->interrupted();
        }
        selection();
    }
}

int runSqstack() {
    console::out().recolourWindow();
    bool EnglishMenu = false;
    if (menuLoop(EnglishMenu) == MenuEnd::kInterrupted) return kInterruptedStatus;
    try {
        console::in().getChar();
    } catch (const console::Interrupted&) {
        console::out().handBack(true);
        return kInterruptedStatus;
    }
    console::out().handBack();
    return 0;
}
