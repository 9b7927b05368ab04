// What the chart browser needs of the layer beyond its controls: a window
// sized by its outer size, and a beep and a web address that the test driver
// records instead of sounding or opening.
#include <gtest/gtest.h>

#include "dialogs.h"
#include "forms.h"
#include "testing.h"

namespace td = testing_driver;

TEST(platformBrowserSupport, OuterSizeLeavesTheFrameOutOfTheClientArea) {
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

TEST(platformBrowserSupport, DriverRecordsBeepsAndOpenedAddresses) {
  td::EnsureApplication();
  const int32_t beeps = td::BeepCount();
  const int32_t opened = td::OpenUrlCount();
  Beep();
  Beep();
  OpenUrl("https://velmora.invalid/");
  EXPECT_EQ(td::BeepCount(), beeps + 2);
  EXPECT_EQ(td::OpenUrlCount(), opened + 1);
  EXPECT_EQ(td::LastOpenedUrl(), "https://velmora.invalid/");
}
