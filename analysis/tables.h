#pragma once

// The fixed tables of the four-pillars analysis. Stems 0..9 甲..癸 and branches
// 0..11 子..亥; elements 0 金, 1 水, 2 木, 3 火, 4 土.

#include <cstdint>

namespace analysis_tables {

// Element of a stem, by stem 0..9.
static constexpr uint8_t kGanWuXing[10] = {
    2, 2,  // 甲 乙 木
    3, 3,  // 丙 丁 火
    4, 4,  // 戊 己 土
    0, 0,  // 庚 辛 金
    1, 1,  // 壬 癸 水
};

// Hidden stems of a branch, by branch 0..11, with the element of the branch.
// The order within a row is the order of the chart's hidden-stem columns;
// unused places are 0 and lie beyond Count.
struct CangGanRow {
  uint8_t ZhiWuXing;
  uint8_t Count;
  uint8_t Gan[3];
};
static constexpr CangGanRow kCangGan[12] = {
    {1, 1, {9, 0, 0}},  // 子 水: 癸
    {4, 3, {5, 9, 7}},  // 丑 土: 己 癸 辛
    {2, 3, {0, 2, 4}},  // 寅 木: 甲 丙 戊
    {2, 1, {1, 0, 0}},  // 卯 木: 乙
    {4, 3, {4, 1, 9}},  // 辰 土: 戊 乙 癸
    {3, 3, {2, 4, 6}},  // 巳 火: 丙 戊 庚
    {3, 2, {3, 5, 0}},  // 午 火: 丁 己
    {4, 3, {5, 1, 3}},  // 未 土: 己 乙 丁
    {0, 3, {6, 8, 4}},  // 申 金: 庚 壬 戊
    {0, 1, {7, 0, 0}},  // 酉 金: 辛
    {4, 3, {4, 7, 3}},  // 戌 土: 戊 辛 丁
    {1, 2, {8, 0, 0}},  // 亥 水: 壬 甲
};

// Stage base of a stem, by stem 0..9: a yang stem has the stage (base + branch)
// mod 12, a yin stem (base - branch) mod 12. Stage 0 (长生) falls at
//                                   亥 午 寅 酉 寅 酉 巳 子 申 卯
static constexpr uint8_t kStageBase[10] = {1, 6, 10, 9, 10, 9, 7, 0, 4, 3};

// Stage marks 0/1, by stem (rows 0..9) and branch (columns 0..11). The chart
// hatches a stage whose mark is 0.
static constexpr uint8_t kStageMark[10][12] = {
    //  子 丑 寅 卯 辰 巳 午 未 申 酉 戌 亥
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 甲
    {0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 0},  // 乙
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 丙
    {1, 1, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1},  // 丁
    {1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 1},  // 戊
    {1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1},  // 己
    {1, 0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1},  // 庚
    {0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0},  // 辛
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // 壬
    {1, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1},  // 癸
};

// Nayin by code 0..29: code n belongs to the pillars 2n and 2n + 1 of the
// sixty-pillar cycle (甲子 = 0). Every name is three characters.
struct NaYinRow {
  const char* Name;
  uint8_t WuXing;
};
static constexpr NaYinRow kNaYin[30] = {
    {"海中金", 0},  //  0 甲子 乙丑
    {"炉中火", 3},  //  1 丙寅 丁卯
    {"大林木", 2},  //  2 戊辰 己巳
    {"路旁土", 4},  //  3 庚午 辛未
    {"剑锋金", 0},  //  4 壬申 癸酉
    {"山头火", 3},  //  5 甲戌 乙亥
    {"洞下水", 1},  //  6 丙子 丁丑
    {"城墙土", 4},  //  7 戊寅 己卯
    {"白蜡金", 0},  //  8 庚辰 辛巳
    {"杨柳木", 2},  //  9 壬午 癸未
    {"泉中水", 1},  // 10 甲申 乙酉
    {"屋上土", 4},  // 11 丙戌 丁亥
    {"霹雳火", 3},  // 12 戊子 己丑
    {"松柏木", 2},  // 13 庚寅 辛卯
    {"长流水", 1},  // 14 壬辰 癸巳
    {"沙中金", 0},  // 15 甲午 乙未
    {"山中火", 3},  // 16 丙申 丁酉
    {"平地木", 2},  // 17 戊戌 己亥
    {"壁上土", 4},  // 18 庚子 辛丑
    {"金箔金", 0},  // 19 壬寅 癸卯
    {"佛灯火", 3},  // 20 甲辰 乙巳
    {"天河水", 1},  // 21 丙午 丁未
    {"大驿土", 4},  // 22 戊申 己酉
    {"钗钏金", 0},  // 23 庚戌 辛亥
    {"桑松木", 2},  // 24 壬子 癸丑
    {"大溪水", 1},  // 25 甲寅 乙卯
    {"沙中土", 4},  // 26 丙辰 丁巳
    {"天上火", 3},  // 27 戊午 己未
    {"石榴木", 2},  // 28 庚申 辛酉
    {"大海水", 1},  // 29 壬戌 癸亥
};

// Ten-god names, by ten-god code 0..9.
static constexpr const char* kShiShenName[10] = {
    "比肩", "伤官", "食神", "正财", "偏财", "正官", "偏官", "正印", "偏印", "劫财",
};

// Twelve-stage names, by stage 0..11.
static constexpr const char* kChangShengName[12] = {
    "长生", "沐浴", "冠带", "建禄", "帝旺", "衰", "病", "死", "墓", "绝", "胎", "养",
};

}  // namespace analysis_tables
