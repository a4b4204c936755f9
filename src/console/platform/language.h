// The languages the program speaks: the menu's two, switched by choice 0.
#pragma once

namespace console {

enum class Language { kChinese, kEnglish };

}  // namespace console
