// The two kinds of reading key and the lookup of their records in bmsd.dat.
#include <array>
#include <cstring>

#include "browser/SZTSFrm.h"
#include "platform/record_file.h"

namespace {

// The gate of two branches, by branch number 1..12 (row and column 0 unused);
// symmetric. 1 休, 2 死, 3 伤, 4 杜, 5 开, 6 惊, 7 生, 8 景.
static constexpr uint8_t kBaMen[13][13] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    //  子 丑 寅 卯 辰 巳 午 未 申 酉 戌 亥
    {0, 8, 1, 7, 2, 5, 6, 3, 6, 5, 7, 6, 4},  // 子
    {0, 1, 8, 6, 6, 8, 5, 7, 2, 7, 5, 2, 6},  // 丑
    {0, 7, 6, 8, 4, 6, 2, 5, 6, 2, 6, 5, 1},  // 寅
    {0, 2, 6, 4, 8, 6, 7, 7, 5, 6, 3, 1, 5},  // 卯
    {0, 5, 8, 6, 6, 2, 7, 7, 4, 5, 1, 3, 6},  // 辰
    {0, 6, 5, 2, 7, 7, 8, 4, 7, 2, 5, 7, 3},  // 巳
    {0, 3, 7, 5, 7, 7, 4, 2, 1, 6, 6, 5, 6},  // 午
    {0, 6, 2, 6, 5, 4, 7, 1, 8, 7, 7, 2, 5},  // 未
    {0, 5, 7, 2, 6, 5, 2, 6, 7, 8, 4, 7, 7},  // 申
    {0, 7, 5, 6, 3, 1, 5, 6, 7, 4, 2, 7, 7},  // 酉
    {0, 6, 2, 5, 1, 3, 7, 5, 2, 7, 7, 8, 6},  // 戌
    {0, 4, 6, 1, 5, 6, 3, 6, 5, 7, 7, 6, 2},  // 亥
};

// Field offsets within a record of bmsd.dat.
constexpr size_t kUsedAt = 0;
constexpr size_t kCareerScoreAt = 4;
constexpr size_t kOverallScoreAt = 8;
constexpr size_t kWealthScoreAt = 12;
constexpr size_t kKeyAt = 16;
constexpr size_t kKeySize = 4;
constexpr size_t kEventTextAt = 21;
constexpr size_t kHealthTextAt = 277;
constexpr size_t kCharacterTextAt = 533;
constexpr size_t kSpouseTextAt = 789;
constexpr size_t kChildrenTextAt = 1045;
constexpr size_t kCareerTextAt = 1301;
constexpr size_t kTextSize = 255;

using RecordBytes = std::array<uint8_t, kBmsdRecordSize>;

int32_t Int32At(const RecordBytes& B, size_t At) {
  const uint32_t u = static_cast<uint32_t>(B[At]) | static_cast<uint32_t>(B[At + 1]) << 8 |
                     static_cast<uint32_t>(B[At + 2]) << 16 | static_cast<uint32_t>(B[At + 3]) << 24;
  return static_cast<int32_t>(u);
}

// A length byte and its text; a length beyond the field's room is held to it,
// so that no length byte reads past its field.
AnsiString TextAt(const RecordBytes& B, size_t At, size_t Room) {
  size_t n = B[At];
  if (n > Room) n = Room;
  return AnsiString(reinterpret_cast<const char*>(B.data() + At + 1), n);
}

// The key without the blanks and control bytes (0x20 and below) at its ends.
AnsiString TrimKey(const AnsiString& Key) {
  size_t first = 0, last = Key.size();
  while (first < last && static_cast<uint8_t>(Key[first]) <= 0x20) ++first;
  while (last > first && static_cast<uint8_t>(Key[last - 1]) <= 0x20) --last;
  return Key.substr(first, last - first);
}

void Decode(const RecordBytes& B, TBmsdRec& R) {
  R.Used = B[kUsedAt];
  R.CareerScore = Int32At(B, kCareerScoreAt);
  R.OverallScore = Int32At(B, kOverallScoreAt);
  R.WealthScore = Int32At(B, kWealthScoreAt);
  R.Key = TextAt(B, kKeyAt, kKeySize);
  R.EventText = TextAt(B, kEventTextAt, kTextSize);
  R.HealthText = TextAt(B, kHealthTextAt, kTextSize);
  R.CharacterText = TextAt(B, kCharacterTextAt, kTextSize);
  R.SpouseText = TextAt(B, kSpouseTextAt, kTextSize);
  R.ChildrenText = TextAt(B, kChildrenTextAt, kTextSize);
  R.CareerText = TextAt(B, kCareerTextAt, kTextSize);
}

// A number held to 1..Count by wrapping around, as a stem or branch number
// taken modulo its cycle.
int32_t Wrap(int32_t N, int32_t Count) {
  const int64_t r = (static_cast<int64_t>(N) - 1) % Count;  // 64 bits: N may be INT32_MIN
  return static_cast<int32_t>(r < 0 ? r + Count : r) + 1;
}

}  // namespace

int32_t TFormSZTS::GetQiYi(int32_t GanA, int32_t GanB) {
  // Stem numbers 1..10; the sum is formed in 64 bits so that no pair overflows.
  const int64_t sum = static_cast<int64_t>(GanA) + GanB;
  int32_t r = static_cast<int32_t>(sum % 10);
  if (r < 0) r += 10;
  return r == 0 ? 10 : r;  // 1..10
}

int32_t TFormSZTS::GetBaMen(int32_t ZhiA, int32_t ZhiB) {
  // The callers pass branch numbers 1..12; anything else is taken round the
  // cycle of twelve rather than read beside the table.
  return kBaMen[Wrap(ZhiA, 12)][Wrap(ZhiB, 12)];  // 1..8
}

void TFormSZTS::ReadBmsd(const AnsiString& Key, TBmsdRec& R) {
  TRecordFile f;
  f.Open(kBmsdFileName, kBmsdRecordSize);
  RecordBytes bytes{};
  bool found = false;
  while (!f.Eof()) {
    f.Read(bytes.data());
    if (bytes[kUsedAt] == 0) continue;
    if (TrimKey(TextAt(bytes, kKeyAt, kKeySize)) == Key) {
      found = true;
      break;
    }
  }
  f.Close();
  R = TBmsdRec{};
  if (found) Decode(bytes, R);
}

AnsiString TFormSZTS::QiYiKey(int32_t GanA, int32_t GanB) { return QiYiName[GetQiYi(GanA, GanB)]; }

AnsiString TFormSZTS::BaMenKey(int32_t ZhiA, int32_t ZhiB) {
  return AnsiString(BaMenName[GetBaMen(ZhiA, ZhiB)]) + "门";
}
