#include "apps/number_conversion.h"

#include <climits>

#include "apps/digit_alphabet.h"
#include "apps/exact_conversion.h"
#include "shell/console.h"
#include "shell/console_colors.h"
#include "shell/notice.h"

using shell::endl;

const char* rejectionEnding(char ch, int srcBase) {
    // Compare codes as signed bytes, whatever the signedness of char.
    const int c = static_cast<signed char>(ch);
    const int sBase = static_cast<signed char>(digitChar(srcBase - 1));
    const char* const kOne = ". ";
    const char* const kTwo = ".  ";
    if (srcBase <= 10) return (c >= '0' && c <= sBase) ? nullptr : kOne;
    if (srcBase <= 36) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= sBase)) return nullptr;
        if (c >= 58 && c <= 96) return kTwo;
        return kOne;
    }
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= sBase))
        return nullptr;
    if ((c >= 58 && c <= 64) || (c >= 91 && c <= 96)) return kTwo;
    return kOne;
}

const char* rejectionStem(int srcBase) {
    if (srcBase <= 10) return " can only be 0-";
    if (srcBase <= 36) return " can only be 0-9 and a-";
    return " can only be 0-9, a-z and A-";
}

bool termsFit32(const std::string& numStr, int srcBase) {
    const std::size_t length = numStr.size();
    for (std::size_t i = 0; i < length; ++i) {
        const long long d = digitValue(numStr[i]);
        if (d <= 0) continue;
        long long term = d;
        for (std::size_t k = i + 1; k < length && term <= INT_MAX; ++k) term *= srcBase;
        if (term > INT_MAX) return false;
    }
    return true;
}

Conversion convertNumber(const std::string& numStr, int srcBase, int objBase) {
    Conversion result;
    if (!termsFit32(numStr, srcBase)) {
        const ExactNumber number(numStr, srcBase);
        result.digits = number.digits(objBase);
        result.decimal = number.digits(10);
        if (result.decimal.empty()) result.decimal = "0";
        return result;
    }
    // Every term fits 32 bits: the sum of the terms is exact in 64 bits.
    const int length = static_cast<int>(numStr.size());
    long long decNum = 0;
    for (int i = 0; i < length; ++i) {
        const int d = digitValue(numStr[static_cast<std::size_t>(i)]);
        if (d > 0) decNum += d * static_cast<long long>(pow(srcBase, length - i - 1));
    }
    result.decimal = std::to_string(decNum);
    result.digits = NS_Trans(objBase, decNum);
    return result;
}

namespace {

// Reads a base until one from 2 to 62 arrives; `rejected` answers the others.
int readBase(void (*rejected)()) {
    int base = 0;
    while (!shell::in().readInt(base) || base < 2 || base > 62) {
        shell::in().discard();
        rejected();
    }
    return base;
}

void rejectObjectiveBase() {
    shell::out() << "\n\tThe objective base must between 2 and 62." << endl;
    showNotice();
}

}  // namespace

void NumberConversion() {
    shell::Output& out = shell::out();
    shell::Input& in = shell::in();
    out << "\n\t=====================Number System Conversion=====================" << endl;
    setCayonon5f();
    out << "\nTo convert a number from source base to objective base. Each base of a number is "
           "between 2 and 62. Characters a-z stand for 10-35 and A-Z stand for 36-61."
        << endl;
    setWhiteon5f();
    out << "\n\tPlease input the source base(2-62):";
    in.discard();
    const int srcBase = readBase(showNotice);
    in.discard();
    out << "\n\tPlease input the objective base(2-62):";
    const int objBase = readBase(rejectObjectiveBase);
    setGreenon5f();
    out << "\n\tPlease input a number of Base " << srcBase << ": ";
    setWhiteon5f();
    in.discard();
    const char sBase = convertToChar(srcBase - 1);
    in.discard();
    std::string numStr;
    int flag = 0;
    do {
        in.readWord(numStr);
        flag = 0;
        for (char ch : numStr) {
            const char* ending = rejectionEnding(ch, srcBase);
            if (ending == nullptr) continue;
            setYellowon5f();
            out << "\n\tThe characters for BASE " << srcBase << rejectionStem(srcBase) << sBase
                << ending << endl;
            setWhiteon5f();
            out << "\n\tPlease input again:";
            flag = 1;
            break;
        }
        if (flag == 1) in.discard();
    } while (flag == 1);
    const Conversion result = convertNumber(numStr, srcBase, objBase);
    out << "\n\tThe decimal number of " << numStr << "(" << srcBase << ") is " << result.decimal
        << "(10)." << endl;
    out << "\n\tThe number " << numStr << "(" << srcBase << ") in base " << objBase
        << " is: " << result.digits << "(" << objBase << ")" << endl;
}
