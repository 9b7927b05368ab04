// The 18 keys of the reading file bmsd.dat, as GB2312 bytes: ten QiYi keys and
// eight gate keys. The chart browser forms them from a chart and looks its
// readings up by them; the generator writes one record for each, in the order
// of ReadingKeys(). Plain data only: no window, no file.
#pragma once

#include <array>
#include <cstdint>

#include "base/ansistring.h"

// A QiYi key is an entry of QiYiName (1..10, by the browser's GetQiYi of two
// stem numbers); a gate key is an entry of BaMenName (1..8, by its GetBaMen of
// two branch numbers) followed by "门". Entry 0 of each table is unused.
inline constexpr const char* QiYiName[11] = {
    "", "甲尊", "乙奇", "丙奇", "丁奇", "戊仪", "己仪", "庚仪", "辛仪", "壬仪", "癸仪"};
inline constexpr const char* BaMenName[9] = {"", "休", "死", "伤", "杜", "开", "惊", "生", "景"};

inline constexpr int32_t kQiYiKeyCount = 10;
inline constexpr int32_t kGateKeyCount = 8;
inline constexpr int32_t kReadingKeyCount = kQiYiKeyCount + kGateKeyCount;

// The key of gate 1..8.
inline AnsiString GateKey(int32_t Gate) { return AnsiString(BaMenName[Gate]) + "门"; }

// Every key in the file's order: the QiYi keys 1..10, then the gate keys 1..8.
inline const std::array<AnsiString, kReadingKeyCount>& ReadingKeys() {
  static const std::array<AnsiString, kReadingKeyCount> keys = [] {
    std::array<AnsiString, kReadingKeyCount> k;
    for (int32_t q = 1; q <= kQiYiKeyCount; ++q) k[q - 1] = QiYiName[q];
    for (int32_t g = 1; g <= kGateKeyCount; ++g) k[kQiYiKeyCount + g - 1] = GateKey(g);
    return k;
  }();
  return keys;
}
