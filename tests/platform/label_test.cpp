/*
 * Clicks a label through the test driver and checks that its handler runs exactly once.
 */
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/label.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

TEST(PlatformLabel, ClickRunsItsHandler) {
  td::EnsureApplication();
  TForm form;
  form.SetClientSize(200, 50);
  auto* link = new TLabel(&form);
  // With automatic sizing off, the label keeps its 200 by 20 box although it has no caption.
  link->SetAutoSize(false);
  link->SetBounds(0, 0, 200, 20);
  link->SetCursor(TCursor::crHandPoint);
  int clicks = 0;
  link->OnClick = [&](TObject*) { ++clicks; };
  form.Show();
  td::ProcessEvents();
  td::Click(link);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
