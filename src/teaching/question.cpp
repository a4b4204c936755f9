#include "teaching/question.h"

#include <cstddef>

#include "teaching/words.h"

namespace teaching {

namespace {

// The digits of the bases up to 62, in order of their values.
const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The index in kDigits is the value: '7' gives 7, 'a' 10, 'A' 36 and 'Z' 61. The loop stops before
// the terminating null, so a null character gives -1 like any other stranger.
int digitValue(char c) {
    for (int v = 0; v < 62; ++v)
        if (kDigits[v] == c) return v;
    return -1;
}

// Changes ASCII letters only. The bytes of longer UTF-8 characters are outside A to Z and pass
// through, so Chinese words survive lowering.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(const std::string& text) {
    std::string result;
    for (char c : text) result += lower(c);
    return result;
}

// `text` after width folding: the full-width forms of ASCII's letters,
// digits and signs (U+FF01 to U+FF5E, which a Chinese input method types)
// as those, the ideographic blank (U+3000) as a blank.
std::string widthFolded(const std::string& text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if ((b0 == 0xEF || b0 == 0xE3) && i + 2 < text.size()) {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            const auto b2 = static_cast<unsigned char>(text[i + 2]);
            // U+FF01-U+FF3F are EF BC 81-BF; U+FF40-U+FF5E are EF BD 80-9E.
            if (b0 == 0xEF && b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) {
                folded += static_cast<char>(b2 - 0x60);
                i += 2;
                continue;
            }
            if (b0 == 0xEF && b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E) {
                folded += static_cast<char>(b2 - 0x20);
                i += 2;
                continue;
            }
            if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {
                folded += ' ';
                i += 2;
                continue;
            }
        }
        folded += text[i];
    }
    return folded;
}

// `text` without blanks at its ends (an ideographic blank counts too).
std::string trimmed(const std::string& text) {
    static const std::string kIdeographicSpace = "\xe3\x80\x80";
    std::size_t start = 0;
    std::size_t end = text.size();
    // Each turn removes one blank of either kind, so mixed runs go too. The bounds keep start from
    // passing end; a reply of blanks alone comes out empty.
    for (;;) {
        if (start < end && (text[start] == ' ' || text[start] == '\t')) {
            ++start;
        } else if (text.compare(start, 3, kIdeographicSpace) == 0 && start + 3 <= end) {
            start += 3;
        } else {
            break;
        }
    }
    for (;;) {
        if (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t')) {
            // The size test in the next branch comes before the compare, as end - 3 would wrap
            // around near the start of the text.
            --end;
        } else if (end >= start + 3 && text.compare(end - 3, 3, kIdeographicSpace) == 0) {
            end -= 3;
        } else {
            break;
        }
    }
    return text.substr(start, end - start);
}

// Whether `reply` (lowered) is one of the words of `word` in some language:
// each table gives them separated by '|'.
bool isWord(const std::string& reply, Word word) {
    for (const console::Language language : console::kLanguages) {
        const std::string words = text(word, language);
        std::size_t start = 0;
        while (start <= words.size()) {
            std::size_t bar = words.find('|', start);
            if (bar == std::string::npos) bar = words.size();
            if (bar > start && lowered(words.substr(start, bar - start)) == reply) return true;
            start = bar + 1;
        }
    }
    return false;
}

// The one of `answers` whose symbol or words `reply` is.
struct Way {
    // Serves both as a way to type the answer and as its normal form. It is compared with the
    // lowered reply, so a letter here must be lower case.
    const char* symbol;
    Word words;
};

// The array is taken by reference so that its length N is deduced. "Push" is lowered to "push",
// found among the words of "<", and comes back as "<".
template <std::size_t N>
std::optional<std::string> oneOf(const std::string& reply, const Way (&ways)[N]) {
    const std::string low = lowered(reply);
    for (const Way& way : ways)
        if (low == way.symbol || isWord(low, way.words)) return std::string(way.symbol);
    return std::nullopt;
}

// A whole number of at most 18 digits, with an optional sign.
std::optional<long long> wholeNumber(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Refuses an empty text or a lone sign. Eighteen digits stay below 10^18, which a long long
    // holds, so the sum below cannot overflow; leading zeros count towards the limit.
    if (i == text.size() || text.size() - i > 18) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// The number of UTF-8 characters of `text` is one.
bool oneCharacter(const std::string& text) {
    if (text.empty()) return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells how many bytes the character takes, and the reply must have exactly that
    // size: 是 starts with 0xE6, which means 3, and has 3 bytes; "ab" means 1 but has 2.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return text.size() == length;
}

// The pegs of a move: the letters A, B and C in `reply`, once the words
// and marks between them (to, ->, 到, ...) are taken away.
std::optional<std::string> pegs(const std::string& reply) {
    // Pegs are kept and everything accepted between them becomes a blank, so "A to B" is lowered,
    // cleaned to a and b with blanks between, and returned as "AB". "A->B" and "ab" end the same
    // way.
    std::string letters;
    std::string rest = lowered(reply);
    // Words of the languages that may stand between or before the pegs.
    std::string cleaned;
    std::size_t i = 0;
    while (i < rest.size()) {
        const char c = rest[i];
        if (c == 'a' || c == 'b' || c == 'c') {
            // A peg, unless it starts a word ("back", "to" have none).
            cleaned += c;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '-' || c == '>' || c == ',' || c == '.') {
            cleaned += ' ';
            ++i;
            continue;
        }
        // Any other run of bytes up to the next peg or blank: a word.
        std::size_t end = i;
        while (end < rest.size() && rest[end] != ' ' && rest[end] != 'a' && rest[end] != 'b' &&
               rest[end] != 'c' && rest[end] != '-' && rest[end] != '>' && rest[end] != ',')
            ++end;
        const std::string word = rest.substr(i, end - i);
        // One unknown word refuses the whole reply, so that pegs are not picked out of an
        // unrelated sentence.
        if (!isWord(word, Word::kRepliesTo) && !isWord(word, Word::kRepliesFrom) &&
            word != "\xe2\x86\x92" && word != "\xef\xbc\x8c")  // → and ，
            return std::nullopt;
        cleaned += ' ';
        i = end;
    }
    for (char c : cleaned)
        if (c != ' ') letters += static_cast<char>(c - 'a' + 'A');
    // A move needs exactly two different pegs: "a", "abc" and "aa" are all refused.
    if (letters.size() != 2 || letters[0] == letters[1]) return std::nullopt;
    return letters;
}

}  // namespace

std::optional<std::string> normalReply(const Question& question, const std::string& typed) {
    // A character that is itself the answer is taken as typed, full-width or
    // not (a line may hold full-width letters).
    if (question.form == AnswerForm::kCharacter) {
        const std::string asTyped = trimmed(typed);
        if (oneCharacter(asTyped) && asTyped == question.expected) return asTyped;
    }
    const std::string reply = trimmed(widthFolded(typed));
    if (reply.empty()) {
        // A blank typed as the answer (the line editor keeps it, as a
        // page's field does).
        if (!typed.empty() && question.form == AnswerForm::kCharacter) return std::string("\\x20");
        return std::nullopt;
    }
    switch (question.form) {
        case AnswerForm::kNumber: {
            const std::optional<long long> n = wholeNumber(reply);
            if (!n) return std::nullopt;
            return std::to_string(*n);
        }
        case AnswerForm::kColumn: {
            const std::optional<long long> n = wholeNumber(reply);
            if (!n || *n < 1 || *n > question.limit) return std::nullopt;
            return std::to_string(*n);
        }
        case AnswerForm::kCharacter: {
            if (isWord(lowered(reply), Word::kRepliesSpace)) return std::string("\\x20");
            // As the trace shows a character it cannot show as itself.
            if (reply.size() == 4 && reply[0] == '\\' && reply[1] == 'x') return reply;
            if (reply == "\\n") return reply;
            if (!oneCharacter(reply)) return std::nullopt;
            return reply;
        }
        case AnswerForm::kDigit: {
            const int base = question.limit;
            if (reply.size() == 1) {
                // Up to base 36 a letter's case does not matter.
                const char c = base <= 36 ? lower(reply[0]) : reply[0];
                const int v = digitValue(c);
                if (v >= 0 && v < base) return std::string(1, kDigits[v]);
            }
            const std::optional<long long> n = wholeNumber(reply);
            if (n && *n >= 0 && *n < base) return std::string(1, kDigits[*n]);
            return std::nullopt;
        }
        case AnswerForm::kYesNo: {
            static const Way kWays[] = {{"y", Word::kRepliesYes}, {"n", Word::kRepliesNo}};
            return oneOf(reply, kWays);
        }
        case AnswerForm::kRelation: {
            static const Way kWays[] = {{"<", Word::kRepliesPush},
                                        {">", Word::kRepliesReduce},
                                        {"=", Word::kRepliesPair}};
            return oneOf(reply, kWays);
        }
        case AnswerForm::kPushSkip: {
            static const Way kWays[] = {{"p", Word::kRepliesPushItem},
                                        {"s", Word::kRepliesSkip}};
            return oneOf(reply, kWays);
        }
        case AnswerForm::kWay: {
            static const Way kWays[] = {{"r", Word::kRepliesRight},
                                        {"d", Word::kRepliesDown},
                                        {"l", Word::kRepliesLeft},
                                        {"u", Word::kRepliesUp},
                                        {"b", Word::kRepliesBack}};
            return oneOf(reply, kWays);
        }
        case AnswerForm::kPegs:
            return pegs(reply);
        case AnswerForm::kSymbols: {
            // The reply is trimmed: each run of blanks inside it is one.
            std::string symbols;
            for (const char c : reply) {
                const bool blank = c == ' ' || c == '\t';
                if (blank && !symbols.empty() && symbols.back() == ' ') continue;
                symbols += blank ? ' ' : c;
            }
            return symbols;
        }
    }
    return std::nullopt;
}

const char* formName(AnswerForm form) {
    switch (form) {
        case AnswerForm::kNumber:
            return "number";
        case AnswerForm::kCharacter:
            return "character";
        case AnswerForm::kDigit:
            return "digit";
        case AnswerForm::kYesNo:
            return "yes-no";
        case AnswerForm::kRelation:
            return "relation";
        case AnswerForm::kPegs:
            return "pegs";
        case AnswerForm::kPushSkip:
            return "push-or-skip";
        case AnswerForm::kColumn:
            return "column";
        case AnswerForm::kWay:
            return "way";
        case AnswerForm::kSymbols:
            return "symbols";
    }
    return "";
}

bool showMe(const Question& question, const std::string& reply) {
    return trimmed(reply).empty() && !normalReply(question, reply);
}

const std::vector<std::string>& Question::reasonAfter(const std::string& answer) const {
    for (const auto& words : reasonsFor)
        if (words.first == answer) return words.second;
    return reason;
}

std::vector<std::string> Question::choices() const {
    switch (form) {
        case AnswerForm::kYesNo:
            return {"y", "n"};
        case AnswerForm::kRelation:
            return {"<", ">", "="};
        case AnswerForm::kPushSkip:
            return {"p", "s"};
        case AnswerForm::kWay:
            return {"r", "d", "l", "u", "b"};
        case AnswerForm::kPegs:
            return {"AB", "AC", "BA", "BC", "CA", "CB"};
        case AnswerForm::kColumn: {
            std::vector<std::string> columns;
            for (int c = 1; c <= limit; ++c) columns.push_back(std::to_string(c));
            return columns;
        }
        case AnswerForm::kDigit: {
            // Buttons for the few digits of a small base.
            if (limit > 12) return {};
            std::vector<std::string> digits;
            for (int v = 0; v < limit; ++v) digits.emplace_back(1, kDigits[v]);
            return digits;
        }
        case AnswerForm::kNumber:
        case AnswerForm::kCharacter:
        case AnswerForm::kSymbols:
            break;
    }
    return {};
}

std::string Question::forms() const {
    switch (form) {
        case AnswerForm::kNumber:
            return say(Word::kFormsNumber);
        case AnswerForm::kCharacter:
            return say(Word::kFormsCharacter);
        case AnswerForm::kDigit:
            return say(Word::kFormsDigit, limit, std::string(1, kDigits[limit - 1]));
        case AnswerForm::kYesNo:
            return say(Word::kFormsYesNo);
        case AnswerForm::kRelation:
            return say(Word::kFormsRelation);
        case AnswerForm::kPegs:
            return say(Word::kFormsPegs);
        case AnswerForm::kPushSkip:
            return say(Word::kFormsPushSkip);
        case AnswerForm::kColumn:
            return say(Word::kFormsColumn, limit);
        case AnswerForm::kWay:
            return say(Word::kFormsWay);
        case AnswerForm::kSymbols:
            return say(Word::kFormsSymbols);
    }
    return "";
}

}  // namespace teaching
