// The layout of one record of the lunar-year file yyl.dat: 88 bytes, 22
// signed 32-bit little-endian fields, one record per lunar year. The program's
// reader and the generator that writes the file both take the layout from here,
// so that they cannot drift apart. Plain data only: no window, no file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/little_endian.h"
#include "engine/body.h"

// One record: one lunar year. The fields lie at the same offsets as in the
// file, but the file is decoded field by field from its little-endian bytes,
// never copied over the struct.
struct TYylRec {
  int32_t Year = 0;        // 0: the Gregorian year in which the lunar year begins
  int32_t Reserved1 = 0;   // 4: not read
  int32_t Reserved2 = 0;   // 8: not read
  TDateRec NewYear{};      // 12: 正月初一; Hour -100 marks a year without a record
  int32_t LeapMonth = 0;   // 32: the leap month follows this regular month; 1..12, else none
  int32_t LeapDays = 0;    // 36
  int32_t NlMonthDays[12]{};  // 40: regular month k at [k - 1]
};
static_assert(sizeof(TYylRec) == 88);

inline constexpr int32_t kYylRecordSize = 88;
inline constexpr int32_t kNotFoundHour = -100;

using TYylRecordBytes = std::array<uint8_t, kYylRecordSize>;

// Every field of a record with its offset in the file, in file order: the one
// list that decoding and encoding both walk. Rec is TYylRec or const TYylRec.
template <class Rec, class Visit>
void ForEachYylField(Rec& R, Visit&& Field) {
  Field(R.Year, 0);
  Field(R.Reserved1, 4);
  Field(R.Reserved2, 8);
  Field(R.NewYear.Year, 12);
  Field(R.NewYear.Month, 16);
  Field(R.NewYear.Day, 20);
  Field(R.NewYear.Hour, 24);
  Field(R.NewYear.Minute, 28);
  Field(R.LeapMonth, 32);
  Field(R.LeapDays, 36);
  for (size_t k = 0; k < 12; ++k) Field(R.NlMonthDays[k], 40 + 4 * k);
}

inline TYylRec DecodeYylRecord(const TYylRecordBytes& Bytes) {
  TYylRec r;
  ForEachYylField(r, [&Bytes](int32_t& v, size_t at) { v = little_endian::ReadInt32(Bytes.data() + at); });
  return r;
}

inline TYylRecordBytes EncodeYylRecord(const TYylRec& R) {
  TYylRecordBytes out{};
  ForEachYylField(R, [&out](const int32_t& v, size_t at) { little_endian::WriteInt32(out.data() + at, v); });
  return out;
}
