// The encodings of text the program reads and writes.
#pragma once

namespace console {

enum class Encoding { utf8, gbk };

}  // namespace console
