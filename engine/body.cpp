#include "engine/body.h"

namespace {

// The moments of the 24 solar terms in 1999, China Standard Time,
// indexed 1..24; the month of term n is (n + 1) div 2.
struct TermBase {
  int32_t Day, Hour, Minute;
};
static constexpr TermBase kJQBase1999[25] = {
    {0, 0, 0},     // unused
    {6, 3, 17},    //  1 小寒 01-06 03:17
    {20, 20, 37},  //  2 大寒 01-20 20:37
    {4, 14, 57},   //  3 立春 02-04 14:57
    {19, 10, 47},  //  4 雨水 02-19 10:47
    {6, 8, 58},    //  5 惊蛰 03-06 08:58
    {21, 9, 46},   //  6 春分 03-21 09:46
    {5, 13, 45},   //  7 清明 04-05 13:45
    {20, 20, 46},  //  8 谷雨 04-20 20:46
    {6, 7, 1},     //  9 立夏 05-06 07:01
    {21, 19, 52},  // 10 小满 05-21 19:52
    {6, 11, 9},    // 11 芒种 06-06 11:09
    {22, 3, 49},   // 12 夏至 06-22 03:49
    {7, 21, 25},   // 13 小暑 07-07 21:25
    {23, 14, 44},  // 14 大暑 07-23 14:44
    {8, 7, 14},    // 15 立秋 08-08 07:14
    {23, 21, 51},  // 16 处暑 08-23 21:51
    {8, 10, 10},   // 17 白露 09-08 10:10
    {23, 19, 32},  // 18 秋分 09-23 19:32
    {9, 1, 48},    // 19 寒露 10-09 01:48
    {24, 4, 52},   // 20 霜降 10-24 04:52
    {8, 4, 58},    // 21 立冬 11-08 04:58
    {23, 2, 25},   // 22 小雪 11-23 02:25
    {7, 21, 47},   // 23 大雪 12-07 21:47
    {22, 15, 44},  // 24 冬至 12-22 15:44
};

static constexpr const char* kJQName[25] = {
    "",
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分",
    "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分",
    "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
};

static constexpr const char* kGanName[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
static constexpr const char* kZhiName[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                             "午", "未", "申", "酉", "戌", "亥"};

static constexpr int32_t kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

GBody::GBody() { InitTables(); }

void GBody::InitTables() {
  for (int m = 1; m <= 12; ++m) MonthDays[m] = kMonthDays[m];
  for (int n = 1; n <= 24; ++n) {
    JQBase[n] = TDateRec{1999, (n + 1) / 2, kJQBase1999[n].Day, kJQBase1999[n].Hour, kJQBase1999[n].Minute};
    JQName[n] = kJQName[n];
  }
  for (int g = 0; g < 10; ++g) GanName[g] = kGanName[g];
  for (int z = 0; z < 12; ++z) ZhiName[z] = kZhiName[z];
}
