// The rules behind the platforms' start-up decisions, apart from the calls
// that gather their inputs, so that every platform applies the same ones and
// tests can check them. A null pointer is an unset variable.
#pragma once

#include <string>

namespace console {

// Colours only when NO_COLOR is unset or empty, and either CLICOLOR_FORCE is
// set to something other than empty or "0", or the output is a terminal whose
// TERM is set and not "dumb".
bool coloursWanted(const char* noColor, const char* cliColorForce, const char* term,
                   bool isTerminal);
// Whether a locale's codeset holds GBK text: GBK, GB2312, GB18030, EUC-CN,
// CP936.
bool isGbkCodeset(const char* codeset);

// UTF-8 to GBK, by the platform's converter; characters without a GBK form
// become '?'.
std::string utf8ToGbk(const std::string& utf8);
// GBK to UTF-8; a byte that is part of no GBK character becomes '?'.
std::string gbkToUtf8(const std::string& gbk);

}  // namespace console
