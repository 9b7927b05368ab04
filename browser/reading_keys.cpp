// The two kinds of reading key and the lookup of their records in bmsd.dat.
#include <utility>

#include "browser/SZTSFrm.h"
#include "formats/bmsd_layout.h"
#include "formats/reading_keys.h"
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

// The key without the blanks and control bytes (0x20 and below) at its ends.
AnsiString TrimKey(const AnsiString& Key) {
  size_t first = 0, last = Key.size();
  while (first < last && static_cast<uint8_t>(Key[first]) <= 0x20) ++first;
  while (last > first && static_cast<uint8_t>(Key[last - 1]) <= 0x20) --last;
  return Key.substr(first, last - first);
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
  TBmsdRecordBytes bytes{};
  TBmsdRec found;  // the empty record until a used one carries the key
  while (!f.Eof()) {
    f.Read(bytes.data());
    if (bytes[kBmsdUsedAt] == 0 || TrimKey(DecodeBmsdKey(bytes)) != Key) continue;
    found = DecodeBmsdRecord(bytes);
    break;
  }
  f.Close();
  R = std::move(found);
}

AnsiString TFormSZTS::QiYiKey(int32_t GanA, int32_t GanB) { return QiYiName[GetQiYi(GanA, GanB)]; }

AnsiString TFormSZTS::BaMenKey(int32_t ZhiA, int32_t ZhiB) { return GateKey(GetBaMen(ZhiA, ZhiB)); }
