// The layout of one record of the reading file bmsd.dat: 1560 bytes,
// little-endian, every text a length byte followed by the room for its bytes.
// The chart browser's lookup and the generator that writes the file both take
// the layout from here, so that they cannot drift apart. Plain data only: no
// window, no file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/ansistring.h"
#include "base/little_endian.h"

// One record of bmsd.dat, decoded field by field, never copied over the struct.
struct TBmsdRec {
  uint8_t Used = 0;            // 0: an empty record, passed over by every lookup
  int32_t CareerScore = 0;
  int32_t OverallScore = 0;
  int32_t WealthScore = 0;
  AnsiString Key;              // at most 4 bytes
  AnsiString EventText;        // each text at most 255 bytes
  AnsiString HealthText;
  AnsiString CharacterText;
  AnsiString SpouseText;
  AnsiString ChildrenText;
  AnsiString CareerText;
};

inline constexpr int32_t kBmsdRecordSize = 1560;
inline constexpr size_t kBmsdKeySize = 4;     // bytes of text after the key's length byte
inline constexpr size_t kBmsdTextSize = 255;  // bytes of text after a text's length byte
inline constexpr size_t kBmsdUsedAt = 0;
inline constexpr size_t kBmsdKeyAt = 16;

using TBmsdRecordBytes = std::array<uint8_t, kBmsdRecordSize>;

// Every field of a record with its offset in the file: the one list that
// decoding and encoding both walk. The byte `Used` lies at 0; bytes 1..3 and
// 1557..1559 are gaps that are never read. Rec is TBmsdRec or const TBmsdRec.
template <class Rec, class Score, class Text>
void ForEachBmsdField(Rec& R, Score&& ScoreField, Text&& TextField) {
  ScoreField(R.CareerScore, 4);
  ScoreField(R.OverallScore, 8);
  ScoreField(R.WealthScore, 12);
  TextField(R.Key, kBmsdKeyAt, kBmsdKeySize);
  TextField(R.EventText, 21, kBmsdTextSize);
  TextField(R.HealthText, 277, kBmsdTextSize);
  TextField(R.CharacterText, 533, kBmsdTextSize);
  TextField(R.SpouseText, 789, kBmsdTextSize);
  TextField(R.ChildrenText, 1045, kBmsdTextSize);
  TextField(R.CareerText, 1301, kBmsdTextSize);
}

// A text field: its length byte at At and its bytes after it. A length byte
// beyond the field's room is held to the room, so that no length byte of a
// damaged file reads past its field.
inline AnsiString DecodeBmsdText(const TBmsdRecordBytes& Bytes, size_t At, size_t Room) {
  const size_t n = Bytes[At] < Room ? Bytes[At] : Room;
  return AnsiString(reinterpret_cast<const char*>(Bytes.data() + At + 1), n);
}

// The key alone, for a lookup that decodes the rest only where the key matches.
inline AnsiString DecodeBmsdKey(const TBmsdRecordBytes& Bytes) {
  return DecodeBmsdText(Bytes, kBmsdKeyAt, kBmsdKeySize);
}

inline TBmsdRec DecodeBmsdRecord(const TBmsdRecordBytes& Bytes) {
  TBmsdRec r;
  r.Used = Bytes[kBmsdUsedAt];
  ForEachBmsdField(
      r,
      [&Bytes](int32_t& v, size_t at) { v = little_endian::ReadInt32(Bytes.data() + at); },
      [&Bytes](AnsiString& s, size_t at, size_t room) { s = DecodeBmsdText(Bytes, at, room); });
  return r;
}

// The gaps are written as zeros; a text longer than its room keeps what fits.
inline TBmsdRecordBytes EncodeBmsdRecord(const TBmsdRec& R) {
  TBmsdRecordBytes out{};
  out[kBmsdUsedAt] = R.Used;
  ForEachBmsdField(
      R,
      [&out](const int32_t& v, size_t at) { little_endian::WriteInt32(out.data() + at, v); },
      [&out](const AnsiString& s, size_t at, size_t room) {
        const size_t n = s.size() < room ? s.size() : room;
        out[at] = static_cast<uint8_t>(n);
        for (size_t i = 0; i < n; ++i) out[at + 1 + i] = static_cast<uint8_t>(s[i]);
      });
  return out;
}
