// UTF-8 to GBK through the C library's iconv (Linux, other Unix systems and
// the web build's C library).
#include <errno.h>
#include <iconv.h>

#include "console/platform/start_up.h"

namespace console {

namespace {

// `text` converted by `cd`; what it cannot convert becomes '?', one byte at
// a time.
std::string convert(iconv_t cd, const std::string& text) {
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // GBK never takes more bytes than UTF-8 here, UTF-8 at most 1.5 times GBK.
    std::string out(text.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) break;  // cannot happen: the buffer is large enough
        // A character the other side cannot hold, or a broken sequence.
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

}  // namespace

std::string utf8ToGbk(const std::string& utf8) {
    static iconv_t cd = iconv_open("GBK", "UTF-8");
    return convert(cd, utf8);
}

std::string gbkToUtf8(const std::string& gbk) {
    static iconv_t cd = iconv_open("UTF-8", "GBK");
    return convert(cd, gbk);
}

}  // namespace console
