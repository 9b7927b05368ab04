// A small reader of the reading file for the tests: the records as the
// browser takes them apart, the lookup by key, and GB2312 checks. It writes
// the offsets and the 18 keys out afresh rather than take them from
// formats/, so that a slip in the shared layout or key table shows as a
// difference here instead of passing on both sides.
#pragma once

#include <iconv.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace bmsdtest {

inline constexpr std::size_t kRecordSize = 1560;
inline constexpr std::size_t kKeyAt = 16;
inline constexpr std::array<std::size_t, 6> kTextAt = {21, 277, 533, 789, 1045, 1301};
inline constexpr std::array<const char*, 6> kTextName = {"events", "health", "character",
                                                         "spouse", "children", "career"};

// The 18 keys as GB2312 bytes: the ten QiYi keys, then the eight gate keys.
inline const std::array<std::string, 18> kKeys = {
    "甲尊", "乙奇", "丙奇", "丁奇", "戊仪", "己仪", "庚仪", "辛仪", "壬仪", "癸仪",
    "休门", "死门", "伤门", "杜门", "开门", "惊门", "生门", "景门",
};

struct Record {
  std::vector<unsigned char> Raw;  // the 1560 bytes as read
  int Used = 0;
  std::int32_t CareerScore = 0;
  std::int32_t OverallScore = 0;
  std::int32_t WealthScore = 0;
  std::string Key;                 // as stored, not trimmed
  std::array<std::string, 6> Text;  // events, health, character, spouse, children, career
};

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ShippedFile() { return std::string(VELMORA_DATA_DIR) + "/bmsd.dat"; }
inline std::string ShippedSource() { return std::string(VELMORA_DATA_DIR) + "/bmsd.txt"; }

inline std::int32_t Int32At(const std::vector<unsigned char>& r, std::size_t at) {
  std::uint32_t v = 0;
  for (int b = 3; b >= 0; --b) v = (v << 8) | r[at + b];
  return static_cast<std::int32_t>(v);
}

inline std::string TextAt(const std::vector<unsigned char>& r, std::size_t at) {
  return {reinterpret_cast<const char*>(r.data() + at + 1), r[at]};
}

// Whole records only, as the browser counts them.
inline std::vector<Record> ParseRecords(const std::vector<unsigned char>& bytes) {
  std::vector<Record> out;
  for (std::size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
    Record r;
    r.Raw.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                 bytes.begin() + static_cast<std::ptrdiff_t>(at + kRecordSize));
    r.Used = r.Raw[0];
    r.CareerScore = Int32At(r.Raw, 4);
    r.OverallScore = Int32At(r.Raw, 8);
    r.WealthScore = Int32At(r.Raw, 12);
    r.Key = TextAt(r.Raw, kKeyAt);
    for (std::size_t t = 0; t < kTextAt.size(); ++t) r.Text[t] = TextAt(r.Raw, kTextAt[t]);
    out.push_back(std::move(r));
  }
  return out;
}

inline std::string TrimControls(const std::string& s) {
  std::size_t first = 0, last = s.size();
  while (first < last && static_cast<unsigned char>(s[first]) <= 0x20) ++first;
  while (last > first && static_cast<unsigned char>(s[last - 1]) <= 0x20) --last;
  return s.substr(first, last - first);
}

// The browser's lookup: the first used record whose trimmed key is the
// wanted key, or nullptr.
inline const Record* Find(const std::vector<Record>& records, const std::string& key) {
  for (const Record& r : records)
    if (r.Used != 0 && TrimControls(r.Key) == key) return &r;
  return nullptr;
}

// Every byte pair is a GB2312 character (rows 1..9 and 16..87) that glibc's
// iconv decodes; no single-byte characters.
inline bool IsWholeGb2312(const std::string& s) {
  if (s.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < s.size(); i += 2) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const auto trail = static_cast<unsigned char>(s[i + 1]);
    if (lead < 0xA1 || lead > 0xF7 || (lead >= 0xAA && lead <= 0xAF)) return false;
    if (trail < 0xA1 || trail > 0xFE) return false;
  }
  iconv_t cd = iconv_open("UTF-8", "GB2312");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string out(s.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(s.data());
  std::size_t inLeft = s.size();
  char* dst = out.data();
  std::size_t dstLeft = out.size();
  const std::size_t rc = iconv(cd, &in, &inLeft, &dst, &dstLeft);
  iconv_close(cd);
  return rc == 0 && inLeft == 0;
}

}  // namespace bmsdtest
