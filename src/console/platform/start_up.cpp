/*
 * Both decisions depend on the arguments alone: the first colour rule that applies wins, and
 * codeset names must match exactly.
 */
#include "console/platform/start_up.h"

#include <cstring>

namespace console {

bool coloursWanted(const char* noColor, const char* cliColorForce, const char* term,
                   bool isTerminal) {
    if (noColor != nullptr && noColor[0] != '\0') return false;
    // "1" gives colours even into a pipe; "0" doesn't forbid them but falls through to the
    // terminal test.
    if (cliColorForce != nullptr && cliColorForce[0] != '\0' &&
        std::strcmp(cliColorForce, "0") != 0)
        return true;
    return isTerminal && term != nullptr && term[0] != '\0' && std::strcmp(term, "dumb") != 0;
}

bool isGbkCodeset(const char* codeset) {
    if (codeset == nullptr) return false;
    static const char* const kNames[] = {"GBK", "GB2312", "GB18030", "EUC-CN", "CP936"};
    // The comparison is case-sensitive, so "gbk" is not recognised.
    for (const char* name : kNames)
        if (std::strcmp(codeset, name) == 0) return true;
    return false;
}

}  // namespace console
