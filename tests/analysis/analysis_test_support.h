/*
 * Builds, prints and compares the dates and records of the analysis tests. Same and IsZero give a
 * plain answer for use in conditions, while the Expect functions report each differing field under
 * a trace of names. AllRecords and AnalysedStems let a test walk through a MyBody by pointer, and
 * SpreadMoments supplies repeatable births for the sweeps.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "analysis/InheriBody.h"

inline TDateRec D(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute) {
  return TDateRec{Year, Month, Day, Hour, Minute};
}

inline std::string Text(const TDateRec& d) {
  return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day) + " " +
         std::to_string(d.Hour) + ":" + std::to_string(d.Minute);
}

inline bool SameDate(const TDateRec& a, const TDateRec& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day && a.Hour == b.Hour && a.Minute == b.Minute;
}

// Widened to int so that a failed comparison prints numbers; gtest would show uint8_t values as
// characters.
inline std::vector<int> Slots(const uint8_t (&a)[kSlotCount]) { return std::vector<int>(a, a + kSlotCount); }

// Compares field by field, so padding between the fields cannot affect the result.
inline bool Same(const TGanInfo& a, const TGanInfo& b) {
  return a.WuXing == b.WuXing && a.Gan == b.Gan && a.ShiShen == b.ShiShen &&
         std::memcmp(a.ChangSheng, b.ChangSheng, sizeof a.ChangSheng) == 0 &&
         std::memcmp(a.StageMark, b.StageMark, sizeof a.StageMark) == 0;
}

// Compares all three items whatever Count says, so leftovers behind the last hidden stem make
// records differ.
inline bool Same(const TZhuInfo& a, const TZhuInfo& b) {
  if (!Same(a.GanInfo, b.GanInfo) || a.Zhi != b.Zhi || a.NaYin != b.NaYin || a.NaYinWuXing != b.NaYinWuXing ||
      std::memcmp(a.KongWang, b.KongWang, sizeof a.KongWang) != 0 ||
      a.CangGan.ZhiWuXing != b.CangGan.ZhiWuXing || a.CangGan.Count != b.CangGan.Count)
    return false;
  for (int i = 0; i < 3; ++i)
    if (!Same(a.CangGan.Items[i], b.CangGan.Items[i])) return false;
  return true;
}

// Zero means equal to a value-initialised record.
inline bool IsZero(const TGanInfo& g) { return Same(g, TGanInfo{}); }
inline bool IsZero(const TZhuInfo& z) { return Same(z, TZhuInfo{}); }

// Uses EXPECT throughout, so one run shows every field that differs.
inline void ExpectGanInfo(const TGanInfo& actual, const TGanInfo& expected, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(actual.WuXing, expected.WuXing);
  EXPECT_EQ(actual.Gan, expected.Gan);
  EXPECT_EQ(actual.ShiShen, expected.ShiShen);
  EXPECT_EQ(Slots(actual.ChangSheng), Slots(expected.ChangSheng));
  EXPECT_EQ(Slots(actual.StageMark), Slots(expected.StageMark));
}

inline void ExpectZhuInfo(const TZhuInfo& actual, const TZhuInfo& expected, const std::string& what) {
  SCOPED_TRACE(what);
  ExpectGanInfo(actual.GanInfo, expected.GanInfo, "GanInfo");
  EXPECT_EQ(actual.Zhi, expected.Zhi);
  EXPECT_EQ(actual.NaYin, expected.NaYin);
  EXPECT_EQ(actual.NaYinWuXing, expected.NaYinWuXing);
  EXPECT_EQ(Slots(actual.KongWang), Slots(expected.KongWang));
  EXPECT_EQ(actual.CangGan.ZhiWuXing, expected.CangGan.ZhiWuXing);
  EXPECT_EQ(actual.CangGan.Count, expected.CangGan.Count);
  // Items beyond Count are compared too and must match the expected record.
  for (int i = 0; i < 3; ++i)
    ExpectGanInfo(actual.CangGan.Items[i], expected.CangGan.Items[i], "CangGan.Items " + std::to_string(i));
}

// Every record of the object, with its name.
struct NamedRecord {
  const char* Name;
  const TZhuInfo* Record;
};

// The pointers lead into b and hold only while it lives. Both luck records are listed even when
// that luck does not exist, so callers must check the flags or test for zero.
inline std::vector<NamedRecord> AllRecords(const MyBody& b) {
  return {{"Zhu 0", &b.Zhu[0]},       {"Zhu 1", &b.Zhu[1]},       {"Zhu 2", &b.Zhu[2]},
          {"Zhu 3", &b.Zhu[3]},       {"Zhu 4", &b.Zhu[4]},       {"Zhu 5", &b.Zhu[5]},
          {"LiuZhu 0", &b.LiuZhu[0]}, {"LiuZhu 1", &b.LiuZhu[1]}, {"LiuZhu 2", &b.LiuZhu[2]},
          {"LiuZhu 3", &b.LiuZhu[3]}, {"DaYun", &b.DaYun},        {"XiaoYun", &b.XiaoYun}};
}

// The analysed stems of a record: its own stem and its hidden stems.
inline std::vector<const TGanInfo*> AnalysedStems(const TZhuInfo& z) {
  std::vector<const TGanInfo*> stems{&z.GanInfo};
  // The second bound keeps a wrong Count from reading past Items. A zero record yields just its
  // own stem.
  for (int i = 0; i < z.CangGan.Count && i < 3; ++i) stems.push_back(&z.CangGan.Items[i]);
  return stems;
}

// Birth moments spread over 1800..3000 at varying times of day.
inline std::vector<TDateRec> SpreadMoments(int Count) {
  std::vector<TDateRec> moments;
  // The fixed seed gives the same moments on every run, so a failure can be repeated.
  uint32_t x = 12345;
  for (int i = 0; i < Count; ++i) {
    x = x * 1664525u + 1013904223u;
    // Years rise evenly and stay below 3000: with Count 1500 the last index gives 1499 * 1200 /
    // 1500 = 1199, the year 2999. The product is taken in 64 bits so a large Count cannot overflow
    // it.
    const int32_t year = 1800 + static_cast<int32_t>(static_cast<int64_t>(i) * 1200 / Count);
    // Days end at 28 to be valid in every month. The shifts skip the lowest bits, which repeat
    // after short periods in such a generator.
    moments.push_back(D(year, 1 + (x >> 8) % 12, 1 + (x >> 12) % 28, (x >> 16) % 24, (x >> 20) % 60));
  }
  return moments;
}
