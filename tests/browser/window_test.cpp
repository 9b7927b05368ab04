// The chart browser as a window: activation, caption, zodiac animal, the
// painted chart, the bases, the sex, "返回", the close box and the link strip.
#include "tests/browser/browser_test_support.h"
#include "platform/dialogs.h"

namespace {

using BrowserWindow = BrowserTest;

// No showing takes place here, so these are the values before the first activation: no Body, no
// birth time, and SpeStart still at 0 instead of a birth year.
TEST_F(BrowserWindow, StartsWithItsLayout) {
  EXPECT_EQ(F().Caption(), "四柱命盘浏览器");
  EXPECT_EQ(F().OuterWidth(), 531);
  EXPECT_EQ(F().OuterHeight(), 325);
  EXPECT_EQ(F().Panel1->Width(), 96);
  EXPECT_EQ(F().PageControl1->ActivePageIndex(), 0);
  EXPECT_EQ(F().PageControl1->PageCount(), 4);
  EXPECT_EQ(F().TabSheet3->Caption(), "时运");
  EXPECT_EQ(F().cmbSex->Text(), "女");
  EXPECT_EQ(F().cmbShuXiang->Items[11], "猪 ");
  EXPECT_TRUE(F().RMZ->Checked());
  EXPECT_TRUE(F().RD->Checked());
  EXPECT_EQ(F().RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(F().SpeStart->Value(), 0);
  EXPECT_EQ(F().ScrWin->Height(), 265);
  EXPECT_EQ(F().Sex, 0);
  EXPECT_FALSE(F().HasBirthTime);
  EXPECT_EQ(F().Body, nullptr);
}

TEST_F(BrowserWindow, ActivationChartsTheHandedMoment) {
  // The charted year takes its hundreds from century and its last two digits from birthTime: 2071
  // with century 19 gives 1971, and 2000 with 18 gives 1800. The two moments in 1800 have
  // different animals because the animal does not change on 1 January: that day still belongs to
  // 羊, while July has 猴.
  struct Case {
    TDateTime birthTime;
    int32_t century;
    int32_t year;
    const char* caption;
    const char* animal;
  } const cases[] = {
      {At(1971, 3, 5, 8, 0, 1), 19, 1971, "四柱命盘[出生时间(公元):1971年3月5日8点0分]", "猪 "},
      {At(2071, 3, 5, 8, 0, 1), 19, 1971, "四柱命盘[出生时间(公元):1971年3月5日8点0分]", "猪 "},
      {At(2000, 7, 1, 23, 59, 1), 18, 1800, "四柱命盘[出生时间(公元):1800年7月1日23点59分]", "猴"},
      {At(1800, 1, 1, 0, 0, 1), 18, 1800, "四柱命盘[出生时间(公元):1800年1月1日0点0分]", "羊"},
      {At(2024, 12, 31, 12, 5, 1), 20, 2024, "四柱命盘[出生时间(公元):2024年12月31日12点5分]", "龙"},
      {At(3000, 12, 31, 23, 0, 1), 30, 3000, "四柱命盘[出生时间(公元):3000年12月31日23点0分]", "猴"},
  };
  for (const Case& c : cases) {
    Show(c.birthTime, c.century, [&] {
      EXPECT_EQ(F().Caption(), c.caption);
      EXPECT_EQ(F().cmbShuXiang->Text(), c.animal) << c.caption;
      EXPECT_EQ(F().Birth.Year, c.year);
      EXPECT_EQ(F().CurDate.Year, c.year);
      EXPECT_NE(F().Body, nullptr);
      // The fortune tab's years start at the birth year; the month list's
      // year is today's, held to birth year .. birth year + 100.
      EXPECT_EQ(F().SpeStart->Value(), c.year);
      EXPECT_EQ(F().SpeEnd->Value(), c.year);
      EXPECT_EQ(F().SpeCur->MinValue(), c.year);
      EXPECT_EQ(F().SpeCur->MaxValue(), c.year + 100);
      // The test clock stands in 2024. Birth year 1971 allows 1971 to 2071 and keeps 2024, 1800
      // ends at 1900, and 3000 starts at 3000.
      EXPECT_EQ(F().SpeCur->Value(), std::clamp(2024, c.year, c.year + 100));
    });
    EXPECT_EQ(F().Body, nullptr) << "freed at deactivation";
  }
}

TEST_F(BrowserWindow, WithoutAHandOffTheBrowserChartsThePresentMoment) {
  // ShowAsIs passes neither moment nor century, so the caption and the two fields checked after
  // the showing come from the test clock, 2024-06-15 09:30.
  ShowAsIs([&] { EXPECT_EQ(F().Caption(), "四柱命盘[出生时间(公元):2024年6月15日9点30分]"); });
  EXPECT_EQ(F().BirthCentury, 20);
  EXPECT_EQ(F().BirthTime, At(2024, 6, 15, 9, 30));
}

TEST_F(BrowserWindow, ChartImageHasItsColumnsAndLegend) {
  // 1971-03-05 08:00: year 辛亥, whose stem box is white (metal) and whose
  // branch box is black (water).
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
    EXPECT_EQ(F().Img->Width(), 630);
    EXPECT_EQ(F().Img->Height(), 243);
    // TColor keeps blue in the high byte and red in the low one, so 0xFFFF00 is aqua, not yellow.
    struct {
      int32_t x, y;
      TColor colour;
      const char* what;
    } const pixels[] = {
        {0, 0, clWhite, "the top-left corner is never drawn"},
        {629, 242, clWhite, "nor the bottom-right one"},
        {1, 1, clBlack, "the background's outline"},
        {3, 3, 0xFFFF00, "the aqua background"},
        {104, 100, 0xFFFF00, "between two columns"},
        {414, 100, 0xFFFF00, "the wider gap before the life palace"},
        {8, 10, clBlack, "the title bar's outline"},
        {12, 12, clNavy, "the title bar of 年柱"},
        {114, 12, clNavy, "the title bar of 月柱"},
        {427, 12, clNavy, "the title bar of 命宫"},
        {529, 12, clNavy, "the title bar of 胎元"},
        {612, 12, clNavy, "the last title bar ends at 617"},
        {618, 12, 0xFFFF00, "and the background follows"},
        {98, 130, clSilver, "the silver ground of 年柱"},
        {42, 122, clWhite, "the stem box of 辛"},
        {76, 122, clBlack, "the branch box of 亥"},
        {3, 220, clBlack, "the legend bar"},
        {1, 218, clBlack, "the legend bar's outline"},
        {3, 217, 0xFFFF00, "above the legend bar"},
    };
    for (const auto& p : pixels) EXPECT_EQ(ChartPixel(p.x, p.y), p.colour) << p.what;
    // The legend's lime text on its black bar (its edges blend into the black).
    int lime = 0;
    for (int y = 221; y < 240; ++y)
      for (int x = 3; x < 200; ++x) {
        const TColor c = ChartPixel(x, y);
        // Counts a pixel without red or blue whose green is at least half strength. A blended edge
        // such as 0x00C000 counts; 0x004000 and the black bar do not.
        lime += (c & 0xFF00FF) == 0 && (c & 0x00FF00) >= 0x008000;
      }
    EXPECT_GT(lime, 50);
  });
}

TEST_F(BrowserWindow, BasisButtonsRepaintTheChartAndAreResetAtTheNextShowing) {
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
    const std::vector<TColor> byMonth = ChartPixels();
    // This year and the typed line below are marks that a repaint has to remove. With no reading
    // file the memo holds two lines, so the typed one makes three, and a count of 2 after the
    // click proves the rebuild.
    F().SpeStart->SetValue(1990);
    F().memJX->Lines.Add("typed");
    td::Click(F().RHZ, 6, 8);
    EXPECT_EQ(F().WSBasis, 4);
    EXPECT_TRUE(F().RHZ->Checked());
    EXPECT_NE(ChartPixels(), byMonth) << "the stages read at the hour branch";
    EXPECT_EQ(F().SpeStart->Value(), 1971) << "the painting puts the years back";
    EXPECT_EQ(F().memJX->Lines.Count(), 2) << "and rebuilds the short reading";
    td::Click(F().RMZ, 6, 8);
    EXPECT_EQ(F().WSBasis, 2);
    // Going back to the month basis must give the first picture pixel for pixel, so nothing of the
    // hour basis may remain on the image.
    EXPECT_EQ(ChartPixels(), byMonth);

    td::Click(F().RY, 6, 8);
    EXPECT_EQ(F().KWBasis, 1);
    // A click on the button already selected runs no handler: nothing is painted.
    td::WatchCanvas(F().Img->Canvas());
    td::Click(F().RY, 6, 8);
    EXPECT_EQ(F().KWBasis, 1);
    EXPECT_EQ(td::WatchedDrawCount(), 0);
    td::Click(F().RH, 6, 8);
    EXPECT_EQ(F().KWBasis, 4);
    // The watch begun before the second click on RY is still running. It stood at 0 just before
    // this click, so what it counts now was drawn for RH.
    EXPECT_GT(td::WatchedDrawCount(), 0) << "a new basis paints";
    td::Click(F().RYZ, 6, 8);
    EXPECT_EQ(F().WSBasis, 1);
    // The watch has to start afresh here, because RH and RYZ have painted since the last one and
    // the check below expects 0.
    td::WatchCanvas(F().Img->Canvas());
    td::Click(F().RYZ, 6, 8);
    EXPECT_EQ(F().WSBasis, 1);
    EXPECT_EQ(td::WatchedDrawCount(), 0);
  });
  // The first showing ended with KWBasis 4 and WSBasis 1, with RH and RYZ selected. Activation
  // must put back both the numbers and the buttons, or the chart and the selection would disagree.
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
    EXPECT_EQ(F().KWBasis, 3);
    EXPECT_EQ(F().WSBasis, 2);
    EXPECT_TRUE(F().RD->Checked());
    EXPECT_TRUE(F().RMZ->Checked());
    EXPECT_FALSE(F().RH->Checked());
    EXPECT_FALSE(F().RYZ->Checked());
  });
}

TEST_F(BrowserWindow, SexChoicePaintsNothingAndLastsFromShowingToShowing) {
  // Declared outside the callbacks so that the picture of the first showing can be compared in the
  // second.
  std::vector<TColor> asWoman;
  Show(At(1990, 5, 20, 14, 30, 1), 19, [&] {
    asWoman = ChartPixels();
    F().memJX->Lines.Add("typed");
    td::WatchCanvas(F().Img->Canvas());
    td::Focus(F().cmbSex);
    td::KeyPress(F().cmbSex, "Down");
    EXPECT_EQ(F().Sex, 1);
    EXPECT_EQ(td::WatchedDrawCount(), 0) << "nothing is painted";
    // Two key lines and the typed one; a rebuild would have dropped the typed line and left 2.
    EXPECT_EQ(F().memJX->Lines.Count(), 3) << "nor is the short reading rebuilt";
  });
  Show(At(1990, 5, 20, 14, 30, 1), 19, [&] {
    EXPECT_EQ(F().cmbSex->Text(), "男");
    // No luck has begun at the birth moment itself, so both sexes look alike.
    EXPECT_EQ(ChartPixels(), asWoman);
  });
  EXPECT_EQ(F().Sex, 1);
}

TEST_F(BrowserWindow, ReturnAndCloseBoxHideTheBrowser) {
  // Show hands back the modal result, which tells the two ways out apart: btReturn gives mrOk and
  // the close box mrCancel. Body has to be gone after either.
  EXPECT_EQ(Show(At(1971, 3, 5, 8, 0, 1), 19, [&] { td::Click(F().btReturn); }), mrOk);
  EXPECT_FALSE(F().Visible());
  EXPECT_EQ(F().Body, nullptr);
  EXPECT_EQ(Show(At(1971, 3, 5, 8, 0, 1), 19, [&] { F().CloseByUser(); }), mrCancel);
  EXPECT_FALSE(F().Visible());
  EXPECT_EQ(F().Body, nullptr);
}

// Unlike the two bases, the active page is not reset by a new showing. The caption check makes
// sure that the second moment was charted all the same.
TEST_F(BrowserWindow, TheTabLastChosenStaysChosen) {
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] { F().PageControl1->SetActivePageIndex(2); });
  Show(At(1980, 1, 1, 8, 0, 1), 19, [&] {
    EXPECT_EQ(F().PageControl1->ActivePageIndex(), 2);
    EXPECT_EQ(F().Caption(), "四柱命盘[出生时间(公元):1980年1月1日8点0分]");
  });
}

TEST_F(BrowserWindow, LinkStripOpensTheFixedAddress) {
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
    F().PageControl1->SetActivePageIndex(3);
    td::ProcessEvents();
    // Clicks are judged by the difference from this count, so the test does not depend on links
    // opened earlier.
    const int32_t opened = td::OpenUrlCount();
    td::Click(F().Label25);  // the strip above it does nothing
    EXPECT_EQ(td::OpenUrlCount(), opened);
    td::Click(F().Label1);
    EXPECT_EQ(td::OpenUrlCount(), opened + 1);
    EXPECT_EQ(td::LastOpenedUrl(), "https://velmora.invalid/");
  });
}

TEST_F(BrowserWindow, ExplanationParagraphsStandOneUnderTheOther) {
  // Listed from top to bottom, which is not the order of the numbers: Label21 stands between
  // Label24 and Label25. Each label must begin exactly where the one before it ends, with neither
  // gap nor overlap.
  const TLabel* labels[] = {F().Label22, F().Label23, F().Label24, F().Label21, F().Label25, F().Label1};
  for (int i = 1; i < 6; ++i) EXPECT_EQ(labels[i]->Top(), labels[i - 1]->Top() + labels[i - 1]->Height()) << i;
  EXPECT_EQ(F().Label22->Caption().substr(0, 3), "   ");
  EXPECT_EQ(F().Label24->Caption().substr(0, 6), "    风");
  EXPECT_NE(F().Label23->Caption().find("\"一靠命、二靠运、三靠风水、四靠名、五读书\""), std::string::npos);
  EXPECT_GT(F().Label22->Height(), 13) << "word-wrapped";
}

}  // namespace

namespace {

TEST_F(BrowserWindow, ResizingLeavesTheChartAndTheScrollBoxReachesItsRightPart) {
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
    const std::vector<TColor> before = ChartPixels();
    F().SetOuterSize(700, 400);
    // Lets the resize take effect before the sizes and pixels are read.
    td::ProcessEvents();
    EXPECT_EQ(F().Img->Width(), 630);
    EXPECT_EQ(F().Img->Height(), 243);
    EXPECT_EQ(F().ScrWin->Height(), 265);
    EXPECT_EQ(ChartPixels(), before);
    F().SetOuterSize(531, 325);
    td::ProcessEvents();
    // At the starting size the scroll box is narrower than the 630-pixel image, so its range must
    // span at least the image's width, or the right-hand columns could not be scrolled into view.
    EXPECT_LT(F().ScrWin->Width(), 630);
    EXPECT_GE(F().ScrWin->RangeWidth(), 630);
  });
}

}  // namespace

namespace {

TEST_F(BrowserWindow, ACenturyFarOutIsHeldToTheEnginesYears) {
  // The last two digits of 2071 are added to century * 100: 60 gives 6071 and -20 gives -1929,
  // both kept. 61 would give 6171 and is held to 6082. The two INT32 limits, whose product would
  // not fit in 32 bits, must end at 6082 and -2084.
  struct {
    int32_t century, year;
  } const cases[] = {{INT32_MAX, 6082}, {61, 6082}, {60, 6071}, {-20, -1929}, {INT32_MIN, -2084}};
  for (const auto& c : cases) {
    Show(At(2071, 3, 5, 8, 0, 1), c.century, [&] {
      EXPECT_EQ(F().Birth.Year, c.year) << c.century;
      // The upper end of SpeCur is not held to the same limit: for birth year 6082 it is 6182.
      EXPECT_EQ(F().SpeCur->MaxValue(), c.year + 100);
    });
  }
}

}  // namespace
