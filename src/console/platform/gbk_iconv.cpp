// UTF-8 to GBK through the C library's iconv (Linux, other Unix systems and
// the web build's C library).
#include <errno.h>
#include <iconv.h>

#include "console/platform/start_up.h"

namespace console {

std::string utf8ToGbk(const std::string& utf8) {
    static iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return utf8;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) break;  // cannot happen: GBK is never longer than UTF-8 here
        // A character GBK cannot hold, or a broken sequence: skip one byte.
        ++in;
        --inLeft;
        if (outLeft > 0) {
            *dst++ = '?';
            --outLeft;
        }
    }
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace console
