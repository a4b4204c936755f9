/*
 * Finds the bases in which a number is a palindrome and runs the dialogue around that search.
 * palindromeNumber reads a number and hands it to palindromeBases; examine then converts it with
 * NS_Trans, tests the digits with isPalindrom and reports each base to an observer. The observer
 * is either Unobserved, which ignores the report, or BaseTrace, which makes it a step of a
 * teaching run. Both overloads share this one loop, so tracing doesn't change the result.
 */
#include "apps/palindrome_number/palindrome_number.h"

#include "apps/digit_alphabet.h"
#include "apps/palindrome_number/code.h"
#include "apps/palindrome_number/palindrome_number_words.h"
#include "console/console.h"
#include "console/console_colors.h"
#include "console/notice.h"
#include "teaching/trace.h"

using console::endl;

bool isPalindrom(std::string str) {
    // Without this return an empty string would give j = -1 in the first round and index outside
    // the string.
    if (str.empty()) return true;
    const int length = static_cast<int>(str.size());
    int flag = 0;
    // Going up to length / 2 inclusive compares the middle once more than needed but stays in
    // range: for "10001" i runs 0 to 2 against j 4 to 2, and for one character both are 0.
    for (int i = 0; i <= length / 2; ++i) {
        const int j = length - 1 - i;
        if (str[static_cast<std::size_t>(i)] != str[static_cast<std::size_t>(j)]) {
            flag = 1;
            break;
        }
    }
    return flag == 0;
}

namespace {

// The bases, told nothing.
struct Unobserved final : BaseObserver {};

// A template, so that with the final type Unobserved the compiler can resolve the empty examined
// call directly.
template <typename Observer>
std::vector<PalindromeBase> examine(long long number, Observer& observer) {
    std::vector<PalindromeBase> found;
    // A base larger than the number gives a single digit, which is a palindrome: 17 qualifies in
    // bases 18 to 62 as well as in base 2 (10001) and base 16 (11).
    for (int j = 2; j <= 62; ++j) {
        std::string numStr = NS_Trans(j, number);
        const bool palindrome = isPalindrom(numStr);
        // Must come before the push_back below, which moves numStr away.
        observer.examined(j, numStr, palindrome);
        if (palindrome) found.push_back({j, std::move(numStr)});
    }
    return found;
}

// One run per number: its digits in each base, and whether they read the
// same backwards.
class BaseTrace : public BaseObserver {
   public:
    // Starts the run and looks up the two listing lines once, rather than at each of the 61 bases.
    BaseTrace(teaching::Visit& visit, long long number)
        : run_(
              visit, teaching::title(PalindromeNumberWord::kTitlePalindromeNumber, number), {},
              [number](teaching::JsonWriter& json) {
                  // Handed over as text: a double holds every integer exactly only up to 2^53,
                  // while number may be far larger.
                  json.key("number").value(std::to_string(number));
              },
              &palindromeNumberCode()),
          testLine_(palindromeNumberCode().line("test")),
          printLine_(palindromeNumberCode().line("print")) {}
    void done() { run_.done(); }
    // Whether a view takes the steps (else the run is only started and ended).
    bool followed() const { return run_.followed(); }

    void examined(int base, const std::string& digits, bool palindrome) override {
        run_.step("note", [&](teaching::Event& e) {
            e.field("base", base).field("digits", digits).field("palindrome", palindrome);
            // A palindrome is printed; the other bases end at the test.
            e.code(palindrome ? printLine_ : testLine_);
            // The arguments fill {1} and {2} of the phrase, so base has to come before digits.
            e.line(teaching::say(palindrome ? PalindromeNumberWord::kBasePalindrome
                                            : PalindromeNumberWord::kBaseNotPalindrome,
                                 base, digits));
        });
    }

   private:
    teaching::Run run_;
    int testLine_;
    int printLine_;
};

}  // namespace

std::vector<PalindromeBase> palindromeBases(long long number) {
    Unobserved none;
    return examine(number, none);
}

std::vector<PalindromeBase> palindromeBases(long long number, BaseObserver& observer) {
    return examine(number, observer);
}

void palindromeNumber() {
    console::Output& out = console::out();
    out << "\n\t=======================Palindrom Number=======================" << endl;
    setCayonon5f();
    out << "\nA palindrome number reads the same backward as forward, such as 121 and 232. Of "
           "course, the property depends on the basis in which the number is represented. "
        << endl;
    out << "\nFor example, the number 75457 is a palindrome. The number 17 is not a palindrome "
           "in base 10, but its representation in base 2 (10001) is a palindrome."
        << endl;
    out << "\nThe objective of this program is to verify if a given number is palindrome in any "
           "base from 2 to 62."
        << endl;
    setWhiteon5f();
    setGreenon5f();
    out << "\n\t  ================Press 888 to return to MENU===============  " << endl;
    setWhiteon5f();
    teaching::Visit visit(9);
    for (;;) {
        out << "\n\tPlease input a number: ";
        setGreenon5f();
        // Input that can't be read as a number, or a negative one, brings the notice and another
        // read; 0 is accepted.
        long long number = 0;
        while (!console::in().readLongLong(number) || number < 0) showNotice();
        setWhiteon5f();
        std::vector<PalindromeBase> bases;
        // The 888 that leaves the item is examined, but it is no run.
        if (visit.on() && number != 888) {
            visit.afterEntry();
            BaseTrace trace(visit, number);
            // When no view follows the run, the bases are found without building any step; the run
            // is still closed by done().
            bases = trace.followed() ? palindromeBases(number, trace) : palindromeBases(number);
            trace.done();
        } else {
            bases = palindromeBases(number);
        }
        if (!bases.empty()) out << "\n\t" << number << " is a palindtrom nubmer at base: ";
        for (const PalindromeBase& found : bases) {
            setCayonon5f();
            out << found.digits;
            setYellowon5f();
            out << "(" << found.base << ")  ";
            setWhiteon5f();
        }
        // Reached only by numbers of 64 or more, since n in base n - 1 is "11" for n from 3 to 63
        // and smaller numbers are single digits in some base.
        if (bases.empty()) {
            setYellowon5f();
            out << "\n\t" << number << " is not a palindtrom at base 2 to base 62.";
            setWhiteon5f();
        }
        out << endl;
        // Tested last, so 888 gets its own result printed before the menu returns.
        if (number == 888) return;
    }
}
