// What the chart browser needs of the layer beyond its controls: a window
// sized by its outer size, and a beep and a web address that the test driver
// records instead of sounding or opening.
#include <gtest/gtest.h>

#include <array>

#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/testing.h"

namespace td = testing_driver;

// The frame takes 8 pixels of the width (531 - 523) and 27 of the height (325 - 298), the same for
// both border styles. Setting the outer size must change the client area, not the other way round.
TEST(PlatformBrowserSupport, OuterSizeLeavesTheFrameOutOfTheClientArea) {
  td::EnsureApplication();
  struct Case {
    TFormBorderStyle border;
    int32_t clientWidth, clientHeight;
  } const cases[] = {
      {TFormBorderStyle::bsSizeable, 523, 298},
      {TFormBorderStyle::bsDialog, 523, 298},
  };
  for (const Case& c : cases) {
    TForm form;
    form.SetBorderStyle(c.border);
    form.SetOuterSize(531, 325);
    EXPECT_EQ(form.ClientWidth(), c.clientWidth);
    EXPECT_EQ(form.ClientHeight(), c.clientHeight);
    EXPECT_EQ(form.OuterWidth(), 531);
    EXPECT_EQ(form.OuterHeight(), 325);
  }
}

TEST(PlatformBrowserSupport, SizeableFormWithoutAMinimizeBoxStaysSizeable) {
  td::EnsureApplication();
  TForm form;
  EXPECT_TRUE(form.MinimizeBox());
  form.SetMinimizeBox(false);
  form.SetOuterSize(531, 325);
  form.Show();
  td::ProcessEvents();
  EXPECT_FALSE(form.MinimizeBox());
  EXPECT_TRUE(form.Widget() != nullptr);
  // Resizing after the form is shown must subtract the same frame: 600 - 8 = 592 and 400 - 27 =
  // 373.
  form.SetOuterSize(600, 400);
  EXPECT_EQ(form.ClientWidth(), 592);
  EXPECT_EQ(form.ClientHeight(), 373);
  form.Hide();
}

TEST(PlatformBrowserSupport, DriverRecordsBeepsAndOpenedAddresses) {
  td::EnsureApplication();
  // The driver's counters may already hold calls from earlier tests in the same process, so the
  // test compares differences and not totals.
  const int32_t beeps = td::BeepCount();
  const int32_t opened = td::OpenUrlCount();
  Beep();
  Beep();
  OpenUrl("https://velmora.invalid/");
  EXPECT_EQ(td::BeepCount(), beeps + 2);
  EXPECT_EQ(td::OpenUrlCount(), opened + 1);
  EXPECT_EQ(td::LastOpenedUrl(), "https://velmora.invalid/");
}

// Dates before 1899-12-30 have negative values whose fraction still counts forward as time of day:
// 1899-12-29 23:59:01 is about -1.99932, day -1 plus 86341 of 86400 seconds.
TEST(PlatformBrowserSupport, DateWithTimeDecodesToItsPartsOnBothSidesOf1899) {
  struct Case {
    int32_t y, m, d, h, n, s;
  } const cases[] = {
      {1800, 1, 1, 0, 0, 1}, {1899, 12, 29, 23, 59, 1}, {1899, 12, 30, 0, 0, 1},
      {1899, 12, 31, 12, 5, 1}, {2024, 3, 15, 13, 5, 1}, {3000, 12, 31, 23, 59, 59},
  };
  for (const Case& c : cases) {
    const TDateTime v = EncodeDateTime(c.y, c.m, c.d, c.h, c.n, c.s, 0);
    uint16_t y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDate(v, y, m, d);
    DecodeTime(v, h, n, s, ms);
    // The extra parentheses keep the commas in the array types and braces from splitting the
    // macro's arguments.
    EXPECT_EQ((std::array<int32_t, 6>{y, m, d, h, n, s}), (std::array<int32_t, 6>{c.y, c.m, c.d, c.h, c.n, c.s}))
        << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_THROW(EncodeDateTime(2024, 3, 15, 24, 0, 1, 0), EConvertError);
  EXPECT_THROW(EncodeDateTime(2024, 2, 30, 8, 0, 1, 0), EConvertError);
}
