/*
 * Turns the text source into the bytes of the data file in one pass over its lines. Compile keeps
 * at most one open block: a header closes the block before it and opens the next, and field lines
 * go through ReadField into the open block's record. CheckComplete runs as a block closes, and the
 * finished block then waits in a map sorted by key index. Encoding starts only once all keys are
 * present, so a refused source yields no bytes. A fault of the source is thrown as SourceError, a
 * failing iconv as a plain runtime_error.
 */
#include "tools/bmsdgen/bmsd_source.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>

#include "tools/gb2312_text.h"

namespace bmsdgen {

namespace {

// Source names of the fields, in the order of a block; the first three are
// the scores, the others texts.
struct Field {
  const char* Name;
  int32_t TBmsdRec::*Score;   // nullptr for a text
  AnsiString TBmsdRec::*Text;  // nullptr for a score
};
// A row's position is also its slot in Block::FieldLine, which is sized from this table. A row
// added here is therefore at once accepted by ReadField and demanded by CheckComplete.
constexpr std::array<Field, 9> kFields{{
    {"career-score", &TBmsdRec::CareerScore, nullptr},
    {"overall-score", &TBmsdRec::OverallScore, nullptr},
    {"wealth-score", &TBmsdRec::WealthScore, nullptr},
    {"events", nullptr, &TBmsdRec::EventText},
    {"health", nullptr, &TBmsdRec::HealthText},
    {"character", nullptr, &TBmsdRec::CharacterText},
    {"spouse", nullptr, &TBmsdRec::SpouseText},
    {"children", nullptr, &TBmsdRec::ChildrenText},
    {"career", nullptr, &TBmsdRec::CareerText},
}};

// Strips spaces and tabs only. Other control characters stay in the string, so that ReadField can
// refuse them in a text.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// Length of the UTF-8 sequence at s[at] and its code point, or 0 when the
// bytes there are no well-formed sequence.
std::size_t DecodeUtf8(const std::string& s, std::size_t at, char32_t& cp) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(at);
  // The lead byte alone gives the length: 0xE4 starts three bytes, while a stray continuation byte
  // such as 0x80 matches no pattern and gives 0.
  std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || at + n > s.size()) return 0;
  cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(at + i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
    cp = (cp << 6) | (b(at + i) & 0x3F);
  }
  // Least code point for each length, indexed by n. It refuses overlong forms: C0 80 decodes to 0,
  // below the 0x80 that two bytes must reach. Surrogates and values past U+10FFFF are refused as
  // well.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

std::string CodePoint(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

std::optional<int> ParseScore(const std::string& text) {
  int v = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars accepts a minus sign but no plus, so the plus is skipped here to let "+7" read as
  // 7.
  if (first != last && *first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, last, v);
  // An empty text or a lone "+" leaves nothing to parse, an overflow sets ec, and trailing
  // characters as in "7x" leave end short of last.
  if (first == last || ec != std::errc() || end != last) return std::nullopt;
  return v;
}

// One block of the source while it is read.
struct Block {
  int Index = 0;  // into KeyNames()
  int Line = 0;   // of its [key] header
  std::array<int, kFields.size()> FieldLine{};  // 0 while the field is missing
  TBmsdRec Record;
};

// Reports the first missing field in table order, at the line of the block's header.
void CheckComplete(const Block& block) {
  for (std::size_t f = 0; f < kFields.size(); ++f)
    if (block.FieldLine[f] == 0)
      throw SourceError(block.Line, "block [" + KeyNames()[block.Index] + "] has no '" + kFields[f].Name + "'");
}

void ReadField(Block& block, const std::string& name, const std::string& value, int line) {
  std::size_t f = 0;
  while (f < kFields.size() && name != kFields[f].Name) ++f;
  if (f == kFields.size()) throw SourceError(line, "unknown field '" + name + "'");
  if (block.FieldLine[f] != 0)
    throw SourceError(line, "'" + name + "' given twice in this block, first on line " +
                                std::to_string(block.FieldLine[f]));
  // The line number doubles as the mark that the field was seen; lines count from 1, so it can't
  // be mistaken for the 0 of a missing field.
  block.FieldLine[f] = line;
  if (kFields[f].Score != nullptr) {
    const std::optional<int> score = ParseScore(value);
    if (!score) throw SourceError(line, "'" + name + "' is not an integer: '" + value + "'");
    if (*score < kMinScore || *score > kMaxScore)
      throw SourceError(line, "'" + name + "' is " + std::to_string(*score) + ", outside " +
                                  std::to_string(kMinScore) + ".." + std::to_string(kMaxScore));
    block.Record.*kFields[f].Score = *score;
    return;
  }
  if (value.empty()) throw SourceError(line, "'" + name + "' is empty");
  // The bytes must be compared unsigned: where char is signed, the UTF-8 bytes from 0x80 up would
  // be negative and count as control characters.
  for (unsigned char c : value)
    if (c < 0x20 || c == 0x7F) throw SourceError(line, "'" + name + "' holds a control character");
  const std::string gb = ToGb2312(value, line);
  // Measured after the conversion, because the limit counts GB2312 bytes: a Chinese character
  // takes three bytes in UTF-8 but two here.
  if (gb.size() > kBmsdTextSize)
    throw SourceError(line, "'" + name + "' is " + std::to_string(gb.size()) + " bytes of GB2312, at most " +
                                std::to_string(kBmsdTextSize));
  block.Record.*kFields[f].Text = gb;
}

}  // namespace

const std::vector<std::string>& KeyNames() {
  // Converted once, on the first call. A name's position in the list is the index that Block and
  // Compile work with.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const AnsiString& key : ReadingKeys()) out.push_back(tools::Gb2312ToUtf8(key));
    return out;
  }();
  return names;
}

std::string ToGb2312(const std::string& utf8, int line) {
  // Sequence by sequence, so that a refusal can name the character.
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t cp = 0;
    const std::size_t n = DecodeUtf8(utf8, at, cp);
    if (n == 0) throw SourceError(line, "not valid UTF-8 at byte " + std::to_string(at + 1) + " of the value");
    at += n;
  }
  iconv_t cd = iconv_open("GB2312", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert UTF-8 to GB2312");
  // GB2312 never needs more bytes than the UTF-8 it came from, so this buffer can't run out and a
  // single iconv call is enough.
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* dst = out.data();
  std::size_t dstLeft = out.size();
  const std::size_t rc = iconv(cd, &in, &inLeft, &dst, &dstLeft);
  // Saved at once, since iconv_close may change errno.
  const int err = errno;
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1)) {
    // The text is well-formed UTF-8 by now: iconv stops at a character that
    // GB2312 lacks.
    if (err != EILSEQ) throw std::runtime_error("iconv failed");
    char32_t cp = 0;
    // iconv leaves its input pointer at the character it stopped on, which gives the offset to
    // decode for the message.
    const std::size_t at = static_cast<std::size_t>(in - utf8.data());
    const std::size_t n = DecodeUtf8(utf8, at, cp);
    throw SourceError(line, "character " + utf8.substr(at, n) + " (" + CodePoint(cp) + ") is not in GB2312");
  }
  // iconv answers a character that GB2312 lacks with an error, never with a
  // substitute; rc counts irreversible conversions and must be 0.
  if (rc != 0) throw SourceError(line, "text does not convert exactly to GB2312");
  // Cuts the unused tail: a three-byte character gets a buffer of 10, fills 2 and leaves 8, so 2
  // remain.
  out.resize(out.size() - dstLeft);
  return out;
}

std::vector<unsigned char> Compile(const std::string& utf8Source) {
  std::map<int, Block> done;  // by key index
  std::optional<Block> open;
  // Does nothing when no block is open, as at the first header or in a source without blocks.
  const auto close = [&]() {
    if (!open) return;
    CheckComplete(*open);
    done.emplace(open->Index, std::move(*open));
    open.reset();
  };

  int lineNo = 0;
  std::size_t at = 0;
  if (utf8Source.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;
  while (at < utf8Source.size()) {
    std::size_t end = utf8Source.find('\n', at);
    if (end == std::string::npos) end = utf8Source.size();
    std::string raw = utf8Source.substr(at, end - at);
    at = end + 1;
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line = Trim(raw);
    // A # starts a comment only at the head of a line; after a value it belongs to the text.
    if (line.empty() || line[0] == '#') continue;

    if (line[0] == '[') {
      if (line.back() != ']') throw SourceError(lineNo, "a block header is '[key]'");
      // Closing comes before the lookup below, so that the duplicate check also sees the block
      // just ended.
      close();
      const std::string key = Trim(line.substr(1, line.size() - 2));
      const auto& names = KeyNames();
      int index = 0;
      while (index < kKeyCount && names[index] != key) ++index;
      if (index == kKeyCount) throw SourceError(lineNo, "'" + key + "' is none of the 18 keys");
      if (const auto it = done.find(index); it != done.end())
        throw SourceError(lineNo, "key " + key + " given twice, first on line " + std::to_string(it->second.Line));
      open.emplace();
      open->Index = index;
      open->Line = lineNo;
      open->Record.Used = 1;
      open->Record.Key = ToGb2312(key, lineNo);
      continue;
    }

    // Splits at the first equals sign, so a value may itself contain one.
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) throw SourceError(lineNo, "expected 'name = value', '[key]' or a # comment");
    if (!open) throw SourceError(lineNo, "a field before the first [key]");
    ReadField(*open, Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), lineNo);
  }
  close();

  // Gathers all the absent keys, so that one message names them together.
  std::string missing;
  for (int k = 0; k < kKeyCount; ++k)
    if (!done.count(k)) missing += (missing.empty() ? "" : " ") + KeyNames()[k];
  if (!missing.empty()) throw SourceError(0, "no block for " + missing);

  std::vector<unsigned char> bytes;
  bytes.reserve(kKeyCount * kBmsdRecordSize);
  // The map iterates by ascending index, which puts the records in key order.
  for (const auto& [index, block] : done) {
    const TBmsdRecordBytes record = EncodeBmsdRecord(block.Record);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

}  // namespace bmsdgen
