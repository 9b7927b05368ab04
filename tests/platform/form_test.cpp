// A window sized by its outer size, with or without a minimise box.
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

TEST(PlatformForm, OuterSizeLeavesTheFrameOutOfTheClientArea) {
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

TEST(PlatformForm, SizeableFormWithoutAMinimizeBoxStaysSizeable) {
  td::EnsureApplication();
  TForm form;
  EXPECT_TRUE(form.MinimizeBox());
  form.SetMinimizeBox(false);
  form.SetOuterSize(531, 325);
  form.Show();
  td::ProcessEvents();
  EXPECT_FALSE(form.MinimizeBox());
  EXPECT_TRUE(form.Widget() != nullptr);
  form.SetOuterSize(600, 400);
  EXPECT_EQ(form.ClientWidth(), 592);
  EXPECT_EQ(form.ClientHeight(), 373);
  form.Hide();
}

}  // namespace
