// GB2312 <-> Unicode through iconv.

#include <iconv.h>

#include <cerrno>
#include <string>

#include "platform/internal/codec.h"

namespace platform_internal {
namespace {

// One iconv descriptor per direction, opened on first use. The layer runs on
// the one GUI thread.
iconv_t Descriptor(const char* To, const char* From) {
  iconv_t cd = iconv_open(To, From);
  return cd;
}

iconv_t Decoder() {
  // Opened once and kept for the life of the program. A failed open is kept too, as -1, which the
  // callers test for.
  static iconv_t cd = Descriptor("UTF-16LE", "GB2312");
  return cd;
}

iconv_t Encoder() {
  static iconv_t cd = Descriptor("GB2312", "UTF-16LE");
  return cd;
}

}  // namespace

// Converts ASCII bytes directly and the others in pairs through iconv: B0 A1 becomes U+554A. Bytes
// that cannot be converted become U+FFFD, so bad input does not stop the conversion.
QString ToQString(const AnsiString& Text) {
  QString out;
  out.reserve(static_cast<qsizetype>(Text.size()));
  iconv_t cd = Decoder();
  const bool usable = cd != reinterpret_cast<iconv_t>(-1);
  size_t i = 0;
  while (i < Text.size()) {
    const unsigned char c = static_cast<unsigned char>(Text[i]);
    if (c < 0x80) {
      out.append(QChar(c));
      ++i;
      continue;
    }
    // A two-byte character: both bytes in A1..FE.
    if (usable && i + 1 < Text.size()) {
      char in[2] = {Text[i], Text[i + 1]};
      char16_t buf[2] = {0, 0};
      // iconv moves the pointers and lowers the counts it is given, so it works on copies.
      char* inPtr = in;
      size_t inLeft = 2;
      char* outPtr = reinterpret_cast<char*>(buf);
      size_t outLeft = sizeof buf;
      // Returns the shared descriptor to its initial state, so a failed call leaves nothing behind
      // for this one.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
      // Accepts the pair only if both bytes were used and something was written.
      if (r != static_cast<size_t>(-1) && inLeft == 0 && outLeft < sizeof buf) {
        out.append(QChar(buf[0]));
        i += 2;
        continue;
      }
    }
    out.append(QChar(0xFFFD));
    // Skips one byte, not two: in B0 41 the first byte becomes U+FFFD and the 41 is still read as
    // "A".
    ++i;
  }
  return out;
}

// The reverse of ToQString; a character GB2312 lacks becomes "?", so such text does not survive a
// round trip.
AnsiString FromQString(const QString& Text) {
  AnsiString out;
  out.reserve(static_cast<size_t>(Text.size()));
  iconv_t cd = Encoder();
  const bool usable = cd != reinterpret_cast<iconv_t>(-1);
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const char16_t u = Text[i].unicode();
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
      continue;
    }
    if (QChar::isHighSurrogate(u)) {  // outside GB2312 in any case
      // Steps over the second half, so a surrogate pair gives one "?" and not two.
      if (i + 1 < Text.size() && Text[i + 1].isLowSurrogate()) ++i;
      out.push_back('?');
      continue;
    }
    if (usable) {
      char16_t in = u;
      char buf[4];
      char* inPtr = reinterpret_cast<char*>(&in);
      size_t inLeft = sizeof in;
      char* outPtr = buf;
      size_t outLeft = sizeof buf;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
      if (r != static_cast<size_t>(-1) && inLeft == 0) {
        // Appends the bytes written: a Chinese character leaves outLeft at 2 of 4, so 2 bytes are
        // added.
        out.append(buf, sizeof buf - outLeft);
        continue;
      }
    }
    out.push_back('?');
  }
  return out;
}

}  // namespace platform_internal
