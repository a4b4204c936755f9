// The quiz's answers as people write them: each form of each kind of
// question, in symbols and in words of either language, and what is none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "teaching/question.h"

namespace {

using teaching::AnswerForm;

// Builds bare questions and checks what teaching::normalReply, teaching::showMe and
// Question::choices make of them. normalReply brings a typed reply to one normal text, or to
// nullopt when it is no answer of the question's form; showMe tells whether the reply asks to be
// shown the answer; choices lists the buttons. The form selects the rules and the limit narrows
// them, while expected stays unset except where a test needs it. The tests share no state, so
// their order does not matter.
teaching::Question question(AnswerForm form, int limit = 0) {
    teaching::Question q;
    q.form = form;
    q.limit = limit;
    return q;
}

TEST(Answers, EachFormInItsWays) {
    // An empty optional marks the rows whose reply must be refused, which differs from a reply
    // that is understood but wrong.
    const std::optional<std::string> none;
    const struct {
        AnswerForm form;
        // The base for kDigit and the highest column for kColumn, where columns count from 1; rows
        // of the other forms leave it at 0.
        int limit;
        const char* reply;
        // The single spelling that all ways of giving one answer come to. A digit may be given as
        // its character or as its decimal value: in base 16 "15" becomes f, and in base 62 "36"
        // becomes A, because a to z take 10 to 35.
        std::optional<std::string> normal;
    } kCases[] = {
        {AnswerForm::kNumber, 0, "60", "60"},
        {AnswerForm::kNumber, 0, " +007 ", "7"},
        {AnswerForm::kNumber, 0, "-3", "-3"},
        {AnswerForm::kNumber, 0, "6o", none},
        {AnswerForm::kNumber, 0, "1234567890123456789", none},  // too long to be a value
        {AnswerForm::kCharacter, 0, "a", "a"},
        {AnswerForm::kCharacter, 0, "A", "A"},  // case is kept: A is not a
        {AnswerForm::kCharacter, 0, "上", "上"},
        {AnswerForm::kCharacter, 0, "space", "\\x20"},
        {AnswerForm::kCharacter, 0, "Space", "\\x20"},
        {AnswerForm::kCharacter, 0, "空格", "\\x20"},
        {AnswerForm::kCharacter, 0, "\\xff", "\\xff"},
        {AnswerForm::kCharacter, 0, "ab", none},
        {AnswerForm::kDigit, 16, "f", "f"},
        {AnswerForm::kDigit, 16, "F", "f"},  // up to base 36 case does not matter
        {AnswerForm::kDigit, 16, "15", "f"},
        {AnswerForm::kDigit, 16, "g", none},  // no digit of base 16
        {AnswerForm::kDigit, 16, "16", none},
        {AnswerForm::kDigit, 62, "A", "A"},  // above base 36 it does
        {AnswerForm::kDigit, 62, "a", "a"},
        {AnswerForm::kDigit, 62, "36", "A"},
        {AnswerForm::kYesNo, 0, "y", "y"},
        {AnswerForm::kYesNo, 0, "YES", "y"},
        {AnswerForm::kYesNo, 0, "是", "y"},
        {AnswerForm::kYesNo, 0, "no", "n"},
        {AnswerForm::kYesNo, 0, "否", "n"},
        {AnswerForm::kYesNo, 0, "maybe", none},
        {AnswerForm::kRelation, 0, "<", "<"},
        {AnswerForm::kRelation, 0, "push", "<"},
        {AnswerForm::kRelation, 0, "入栈", "<"},
        {AnswerForm::kRelation, 0, "Reduce", ">"},
        {AnswerForm::kRelation, 0, "归约", ">"},
        {AnswerForm::kRelation, 0, "pair", "="},
        {AnswerForm::kRelation, 0, "配对", "="},
        {AnswerForm::kRelation, 0, "<>", none},
        {AnswerForm::kPegs, 0, "AB", "AB"},
        {AnswerForm::kPegs, 0, "a to b", "AB"},
        {AnswerForm::kPegs, 0, "A->C", "AC"},
        {AnswerForm::kPegs, 0, "c b", "CB"},
        {AnswerForm::kPegs, 0, "from B to A", "BA"},
        {AnswerForm::kPegs, 0, "从A到B", "AB"},
        {AnswerForm::kPegs, 0, "A→C", "AC"},
        {AnswerForm::kPegs, 0, "AA", none},
        {AnswerForm::kPegs, 0, "AD", none},
        {AnswerForm::kPegs, 0, "A up B", none},
        {AnswerForm::kPushSkip, 0, "p", "p"},
        {AnswerForm::kPushSkip, 0, "push", "p"},
        {AnswerForm::kPushSkip, 0, "装入", "p"},
        {AnswerForm::kPushSkip, 0, "skip", "s"},
        {AnswerForm::kPushSkip, 0, "跳过", "s"},
        {AnswerForm::kColumn, 4, "3", "3"},
        {AnswerForm::kColumn, 4, "5", none},
        {AnswerForm::kColumn, 4, "0", none},
        {AnswerForm::kWay, 0, "d", "d"},
        {AnswerForm::kWay, 0, "down", "d"},
        {AnswerForm::kWay, 0, "下", "d"},
        {AnswerForm::kWay, 0, "Right", "r"},
        {AnswerForm::kWay, 0, "back", "b"},
        {AnswerForm::kWay, 0, "回退", "b"},
        {AnswerForm::kWay, 0, "north", none},
        // Full-width letters, digits and signs, as a Chinese input method
        // types them, read as their ASCII forms; the ideographic blank as a
        // blank.
        {AnswerForm::kNumber, 0, "６０", "60"},
        {AnswerForm::kNumber, 0, "－３", "-3"},
        {AnswerForm::kNumber, 0, "\xe3\x80\x80＋７\xe3\x80\x80", "7"},
        {AnswerForm::kNumber, 0, "６o", none},
        {AnswerForm::kDigit, 16, "ｆ", "f"},
        {AnswerForm::kDigit, 16, "Ｆ", "f"},
        {AnswerForm::kDigit, 16, "１５", "f"},
        {AnswerForm::kDigit, 62, "Ａ", "A"},
        {AnswerForm::kColumn, 4, "３", "3"},
        {AnswerForm::kYesNo, 0, "ＹＥＳ", "y"},
        {AnswerForm::kRelation, 0, "＜", "<"},
        {AnswerForm::kRelation, 0, "＝", "="},
        {AnswerForm::kRelation, 0, "ｐｕｓｈ", "<"},
        {AnswerForm::kPegs, 0, "ＡＢ", "AB"},
        {AnswerForm::kPegs, 0, "Ａ－＞Ｃ", "AC"},
        {AnswerForm::kPegs, 0, "ａ\xe3\x80\x80ｔｏ\xe3\x80\x80ｂ", "AB"},
        {AnswerForm::kPushSkip, 0, "ｐ", "p"},
        {AnswerForm::kWay, 0, "ｄ", "d"},
        {AnswerForm::kCharacter, 0, "ａ", "a"},
        {AnswerForm::kCharacter, 0, "？", "?"},
        // Other wide characters stay as they are.
        {AnswerForm::kCharacter, 0, "。", "。"},
        {AnswerForm::kNumber, 0, "〇", none},
    };
    // One assertion serves all rows, so the reply is printed to tell which row failed; EXPECT_EQ
    // lets the remaining rows run.
    for (const auto& c : kCases)
        EXPECT_EQ(c.normal, teaching::normalReply(question(c.form, c.limit), c.reply)) << c.reply;
}

TEST(Answers, AFullWidthCharacterThatIsTheAnswerStaysItself) {
    // The line held the full-width form: typed as it is, it is right; its
    // ASCII form is another character.
    teaching::Question wide = question(AnswerForm::kCharacter);
    // Setting expected is what keeps the wide letter: the table above, which leaves it unset,
    // brings the same reply to the ASCII a.
    wide.expected = "ａ";
    EXPECT_EQ(std::optional<std::string>("ａ"), teaching::normalReply(wide, "ａ"));
    // Blanks around the reply are dropped before it is matched with expected, so they do not force
    // the ASCII form.
    EXPECT_EQ(std::optional<std::string>("ａ"), teaching::normalReply(wide, " ａ "));
    // Still an answer, so not nullopt, but it differs from expected and therefore counts as a
    // wrong one.
    EXPECT_EQ(std::optional<std::string>("a"), teaching::normalReply(wide, "a"));
    teaching::Question narrow = question(AnswerForm::kCharacter);
    // The other way round: with the ASCII letter expected, a reply typed in full width comes to
    // that letter and is right.
    narrow.expected = "a";
    EXPECT_EQ(std::optional<std::string>("a"), teaching::normalReply(narrow, "ａ"));
}

TEST(Answers, AnEmptyReplyIsNoAnswer) {
    for (const char* reply : {"", "   ", "\t", "\xe3\x80\x80"}) {
        // For forms other than kCharacter, blanks carry nothing: once they are dropped no reply is
        // left. The last entry of the list is the ideographic blank in UTF-8.
        EXPECT_EQ(std::nullopt, teaching::normalReply(question(AnswerForm::kYesNo), reply));
        EXPECT_TRUE(teaching::showMe(question(AnswerForm::kNumber), reply)) << reply;
    }
    // Where the answer is a character, only a reply without any character asks to be shown the
    // answer; blanks are covered by the next test.
    EXPECT_TRUE(teaching::showMe(question(AnswerForm::kCharacter), ""));
    EXPECT_FALSE(teaching::showMe(question(AnswerForm::kCharacter), "x"));
    EXPECT_FALSE(teaching::showMe(question(AnswerForm::kNumber), "x"));  // asked again
}

TEST(Answers, BlanksAloneAreTheBlankWhereTheAnswerIsACharacter) {
    // As typed on a page's field: the blank is the answer, not "show me".
    for (const char* reply : {" ", "   ", "\t", " \xe3\x80\x80"}) {
        // The result is the four characters \x20, the same text that "space" gives. The number and
        // kind of blanks do not count: three blanks, a tab, or a blank with an ideographic one all
        // come to a single \x20.
        EXPECT_EQ(std::optional<std::string>("\\x20"),
                  teaching::normalReply(question(AnswerForm::kCharacter), reply))
            << reply;
        // Both functions must agree on a reply: if showMe were true here, a blank could never be
        // given as the answer.
        EXPECT_FALSE(teaching::showMe(question(AnswerForm::kCharacter), reply)) << reply;
    }
}

TEST(Answers, ButtonsForTheFewAnswers) {
    using Choices = std::vector<std::string>;
    // Vectors compare element by element, so the order of the buttons is checked as well as their
    // texts.
    EXPECT_EQ((Choices{"<", ">", "="}), question(AnswerForm::kRelation).choices());
    EXPECT_EQ((Choices{"1", "2", "3", "4"}), question(AnswerForm::kColumn, 4).choices());
    // Base 12 has twelve digits, 0 to 9 and then a and b for 10 and 11, each in the form
    // normalReply gives.
    EXPECT_EQ((Choices{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b"}),
              question(AnswerForm::kDigit, 12).choices());
    // An empty list means the answer has to be typed. The two bases tested show that the cut lies
    // above 12 and no higher than 16.
    EXPECT_EQ(Choices{}, question(AnswerForm::kDigit, 16).choices());
    EXPECT_EQ(Choices{}, question(AnswerForm::kNumber).choices());
}

}  // namespace
