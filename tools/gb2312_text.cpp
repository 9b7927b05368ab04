#include "tools/gb2312_text.h"

#include <iconv.h>

#include <cerrno>

namespace tools {

std::string Gb2312ToUtf8(const std::string& Gb2312) {
  iconv_t cd = iconv_open("UTF-8", "GB2312");
  if (cd == reinterpret_cast<iconv_t>(-1)) return Gb2312;
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(Gb2312.data());
  size_t inLeft = Gb2312.size();
  while (inLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    const size_t rc = iconv(cd, &in, &inLeft, &dst, &dstLeft);
    const int err = errno;
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (rc != static_cast<size_t>(-1) || err == E2BIG) continue;
    // A byte that starts no GB2312 character, or a character cut at the end.
    out += '?';
    ++in;
    --inLeft;
  }
  iconv_close(cd);
  return out;
}

}  // namespace tools
