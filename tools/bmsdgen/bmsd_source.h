// The reading file's source: blocks of UTF-8 text, one for each of the 18
// keys, compiled into the 1560-byte records of bmsd.dat (formats/bmsd_layout.h).
// A text holds at most kBmsdTextSize bytes of GB2312, two to a Chinese character.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/bmsd_layout.h"
#include "formats/reading_keys.h"

namespace bmsdgen {

inline constexpr int kKeyCount = kReadingKeyCount;
inline constexpr int kMinScore = -10;
inline constexpr int kMaxScore = 10;

// A source that cannot be compiled. Line is 1-based, 0 for the source as a whole.
class SourceError : public std::runtime_error {
 public:
  SourceError(int line, const std::string& what) : std::runtime_error(what), Line(line) {}
  int Line;
};

// The 18 keys of ReadingKeys() in UTF-8, the ten QiYi keys followed by the
// eight gate keys.
const std::vector<std::string>& KeyNames();

// Converts UTF-8 text to GB2312 (EUC-CN) with glibc's iconv; throws
// SourceError at `line` for a byte sequence that is not UTF-8 or a character
// that GB2312 lacks.
std::string ToGb2312(const std::string& utf8, int line);

// Compiles a whole source into the file's bytes: the 18 records in the order
// of KeyNames(), whatever the order of the blocks.
std::vector<unsigned char> Compile(const std::string& utf8Source);

}  // namespace bmsdgen
