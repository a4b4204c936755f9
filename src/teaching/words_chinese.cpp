// The teaching floor's words in Chinese.
#include "teaching/words.h"

namespace teaching {

// Builds the Chinese table on the first call and returns that same object from then on. A Word
// without an entry here, such as kHeading, stays null, which makes text() look it up in the
// English table.
const WordTable& chineseWords() {
    static const WordTable table = wordTable({
        {Word::kRight, "答对了"},
        {Word::kAnswerWas, "答案是 {1}"},
        {Word::kAskPopValue, "出栈：弹出的是哪个值？"},
        {Word::kAskPopCharacter, "出栈：弹出的是哪个字符？"},
        {Word::kAskPairs, "读到 {1}：与栈顶配对吗？(y/n)"},
        {Word::kAskRemainder, "{1} / {2}：余数是哪个数字？"},
        {Word::kAskHanoiMove, "第 {1} 号盘：从哪根柱移到哪根柱？(如 AC)"},
        {Word::kAskRelation, "栈顶 {1}，读到 {2}：入栈、归约还是配对？(< > =)"},
        {Word::kAskPushOrSkip, "物品 {1}，已装 {2}，容量 {3}：装入还是跳过？(p/s)"},
        {Word::kAskColumn, "第 {1} 行：皇后放在第几列？(1-{2})"},
        {Word::kAskWay, "在 {1}：往哪走？(r d l u，死路答 b)"},
    });
    return table;
}

}  // namespace teaching
