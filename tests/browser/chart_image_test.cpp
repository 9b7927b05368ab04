// The chart image as the browser paints it: where its six columns stand, the
// legend bar's text, and every text of a whole chart.
#include "tests/browser/browser_test_support.h"

namespace {

using BrowserChartImage = BrowserTest;

constexpr TColor kAqua = 0x00FFFF00;  // the image's background
constexpr const char* kLegend =
    "五色:木绿  火红  土黄  金白  水黑;   五行旺衰:长生、沐浴、冠带、临官、帝旺、衰、病、死、墓、绝、胎、养";

// The runs of pixels that are not background in one row of the image, as
// [first, end) pairs, between the background's outline columns 1 and 628.
std::vector<std::pair<int32_t, int32_t>> Runs(TCanvas& C, int32_t Y) {
  std::vector<std::pair<int32_t, int32_t>> runs;
  for (int32_t x = 2; x < 628; ++x) {
    const bool ink = C.Pixel(x, Y) != kAqua;
    if (ink && (runs.empty() || runs.back().second != x)) runs.push_back({x, x + 1});
    else if (ink) runs.back().second = x + 1;
  }
  return runs;
}

TEST_F(BrowserChartImage, ColumnsStandAtTheirPlaces) {
  // Each column is 92 pixels wide; the gap before the life palace is 7 wider.
  const std::vector<std::pair<int32_t, int32_t>> columns = {
      {8, 100}, {110, 202}, {212, 304}, {314, 406}, {423, 515}, {525, 617}};
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
    TCanvas& c = *F().Img->Canvas();
    // The title bars (10..34) and the silver grounds (36..209) span the whole
    // column; the rows between and around them are background.
    for (int32_t y : {10, 11, 22, 34, 36, 37, 94, 124, 150, 190, 208, 209}) EXPECT_EQ(Runs(c, y), columns) << "row " << y;
    for (int32_t y : {2, 9, 35, 210, 217}) EXPECT_TRUE(Runs(c, y).empty()) << "row " << y;
  });
}

TEST_F(BrowserChartImage, LegendIsItsTextOnTheBlackBar) {
  td::WatchCanvas(F().Img->Canvas());
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
    const std::vector<td::TTextOut> texts = td::WatchedTexts();
    ASSERT_FALSE(texts.empty());
    const td::TTextOut& legend = texts.back();
    EXPECT_EQ(legend.X, 3);
    EXPECT_EQ(legend.Y, 221);
    EXPECT_EQ(legend.Text, kLegend);
    EXPECT_EQ(legend.Text.size(), 102u);
    EXPECT_EQ(legend.FontColor, 0x0000FF00u) << "lime";
    EXPECT_EQ(legend.FontSize, 10);
    EXPECT_EQ(legend.BrushColor, clBlack);
    EXPECT_EQ(legend.BrushStyle, TBrushStyle::bsSolid) << "an opaque black background";
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const td::TTextOut& t) { return t.Text == kLegend; }), 1);
  });
}

// Which columns of rows Top..Bottom of a canvas hold lime ink, from x = 2 on
// (inside the bar's outline) up to Width.
std::vector<bool> LimeColumns(TCanvas& C, int32_t Width, int32_t Top, int32_t Bottom) {
  std::vector<bool> columns(Width - 2, false);
  for (int32_t x = 2; x < Width; ++x)
    for (int32_t y = Top; y <= Bottom && !columns[x - 2]; ++y) columns[x - 2] = ((C.Pixel(x, y) >> 8) & 0xFF) > 0x60;
  return columns;
}

// The legend fits its bar: its ink is that of the same text painted where
// there is room to spare, and it ends inside the bar's outline.
TEST_F(BrowserChartImage, TheLegendShowsWholeInsideItsBar) {
  auto* roomy = new TImage(&F());
  roomy->SetBounds(0, 0, 800, 30);
  TCanvas& r = *roomy->Canvas();
  r.Brush.Color = clBlack;
  r.Rectangle(0, 0, 800, 30);
  r.Font.Color = 0x0000FF00;
  r.Font.Size = 10;
  r.TextOut(3, 3, kLegend);
  std::vector<bool> whole = LimeColumns(r, 800, 0, 29);
  const auto last = std::find(whole.rbegin(), whole.rend(), true);
  ASSERT_NE(last, whole.rend());
  whole.resize(whole.rend() - last);
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
    TCanvas& c = *F().Img->Canvas();
    // Up to the image's last column: ink there or on the outline at 628 is a fault too.
    const std::vector<bool> shown = LimeColumns(c, F().Img->Width() - 1, 219, 240);
    ASSERT_LT(whole.size() + 2, 628u) << "the legend would reach the bar's outline";
    EXPECT_EQ(std::vector<bool>(shown.begin(), shown.begin() + whole.size()), whole);
    EXPECT_EQ(std::find(shown.begin() + whole.size(), shown.end(), true), shown.end());
  });
}

// The chart of a man born 1949-10-01 12:00 as the browser paints it with its
// starting bases (the stages read at the month branch 酉, the void against the
// day pillar, which leaves no column void).
struct ColumnTexts {
  int32_t X;
  const char* Title;
  const char* NaYin;
  const char* Gan;
  const char* Zhi;
  const char* ShiShen;
  const char* Stage;
  std::vector<const char*> Hidden, HiddenShiShen, HiddenStage;
};
const ColumnTexts kColumns1949[] = {
    {8, "年柱", "霹雳火", "己", "丑", "正财", "长生", {"己", "癸", "辛"}, {"正财", "正印", "正官"}, {"长生", "病", "建禄"}},
    {110, "月柱", "剑锋金", "癸", "酉", "正印", "病", {"辛"}, {"正官"}, {"建禄"}},
    {212, "日柱", "海中金", "甲", "子", "日元", "胎", {"癸"}, {"正印"}, {"病"}},
    {314, "时柱", "路旁土", "庚", "午", "偏官", "帝旺", {"丁", "己"}, {"伤官", "正财"}, {"长生", "长生"}},
    {423, "命宫", "炉中火", "丙", "寅", "食神", "死", {"甲", "丙", "戊"}, {"比肩", "食神", "偏财"}, {"胎", "死", "死"}},
    {525, "胎元", "海中金", "甲", "子", "比肩", "胎", {"癸"}, {"正印"}, {"病"}},
};

struct Placed {
  int32_t X, Y;
  std::string Text;
  bool operator==(const Placed&) const = default;
};
std::ostream& operator<<(std::ostream& Out, const Placed& P) {
  return Out << "(" << P.X << ", " << P.Y << ") " << P.Text;
}

// Every text in the order painted: per column its title, the boxes from the
// nayin to the stage, then each hidden stem's three boxes; last the legend.
std::vector<Placed> Texts1949() {
  std::vector<Placed> want;
  for (const ColumnTexts& c : kColumns1949) {
    want.push_back({c.X + 32, 15, c.Title});
    want.push_back({c.X + 49, 40, c.NaYin});
    want.push_back({c.X + 8, 96, c.Gan});
    want.push_back({c.X + 42, 96, c.Zhi});
    want.push_back({c.X + 8, 68, c.ShiShen});
    want.push_back({c.X + 8, 40, c.Stage});
    const int32_t hiddenX[3] = {4, 34, 64};
    for (size_t i = 0; i < c.Hidden.size(); ++i) {
      want.push_back({c.X + hiddenX[i], 140, c.Hidden[i]});
      want.push_back({c.X + hiddenX[i], 165, c.HiddenShiShen[i]});
      want.push_back({c.X + hiddenX[i], 190, c.HiddenStage[i]});
    }
  }
  want.push_back({3, 221, kLegend});
  return want;
}

// The picture is written next to the test binary for a look by eye; it is
// the image that the browser painted, pixel for pixel.
TEST_F(BrowserChartImage, Birth19491001NoonAsPainted) {
  F().Sex = 1;
  td::WatchCanvas(F().Img->Canvas());
  Show(At(1949, 10, 1, 12, 0, 1), 19, [&] {
    std::vector<Placed> painted;
    for (const td::TTextOut& t : td::WatchedTexts()) painted.push_back({t.X, t.Y, t.Text});
    const std::vector<Placed> want = Texts1949();
    EXPECT_EQ(painted.size(), want.size());
    for (size_t i = 0; i < std::min(painted.size(), want.size()); ++i) EXPECT_EQ(painted[i], want[i]) << "text " << i;

    const char* picture = CHART_PICTURE_DIR "/chart_1949-10-01.png";
    ASSERT_TRUE(td::RenderControlToPng(F().Img, picture));
    int32_t w = 0, h = 0;
    const std::vector<TColor> pixels = td::ReadPng(picture, w, h);
    ASSERT_EQ(w, 630);
    ASSERT_EQ(h, 243);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x)
        ASSERT_EQ(pixels[static_cast<size_t>(y * w + x)], ChartPixel(x, y)) << x << "," << y;
  });
}

}  // namespace
