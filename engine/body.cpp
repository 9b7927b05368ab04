#include "body.h"

namespace {

// The moments of the 24 solar terms in 1999, China Standard Time: day, hour, minute.
// The month of term n is (n + 1) div 2.
struct TermBase {
  int32_t Day, Hour, Minute;
};
static constexpr TermBase kJQBase1999[25] = {
    {0, 0, 0},  // unused
    {6, 3, 17},   {20, 20, 37},  // 小寒 大寒
    {4, 14, 57},  {19, 10, 47},  // 立春 雨水
    {6, 8, 58},   {21, 9, 46},   // 惊蛰 春分
    {5, 13, 45},  {20, 20, 46},  // 清明 谷雨
    {6, 7, 1},    {21, 19, 52},  // 立夏 小满
    {6, 11, 9},   {22, 3, 49},   // 芒种 夏至
    {7, 21, 25},  {23, 14, 44},  // 小暑 大暑
    {8, 7, 14},   {23, 21, 51},  // 立秋 处暑
    {8, 10, 10},  {23, 19, 32},  // 白露 秋分
    {9, 1, 48},   {24, 4, 52},   // 寒露 霜降
    {8, 4, 58},   {23, 2, 25},   // 立冬 小雪
    {7, 21, 47},  {22, 15, 44},  // 大雪 冬至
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
