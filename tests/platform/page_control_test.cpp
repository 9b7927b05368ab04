/*
 * Builds a page control with four pages and checks which page is active after a change by code and
 * after a key press. Only the key press may run the change handler.
 */
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/memo.h"
#include "platform/page_control.h"
#include "platform/testing.h"
#include "tests/platform/control_form.h"

namespace td = testing_driver;

namespace {

using PlatformPageControl = ControlFormTest;

TEST_F(PlatformPageControl, PageControlPagesAndTabs) {
  auto* pages = new TPageControl(form_.get());
  pages->SetBounds(0, 0, 300, 250);
  TTabSheet* sheets[4];
  const char* captions[] = {"四柱命盘", "简析", "时运", "说明"};
  for (int i = 0; i < 4; ++i) {
    sheets[i] = new TTabSheet(pages);
    sheets[i]->SetCaption(captions[i]);
  }
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  auto* memo = new TMemo(sheets[1]);
  memo->SetAlign(TAlign::alClient);
  EXPECT_EQ(pages->PageCount(), 4);
  // The first page is active without having been chosen.
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_EQ(sheets[2]->Caption(), "时运");
  pages->SetActivePage(sheets[1]);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_EQ(changes, 0);
  ShowForm();
  // The limits lie below the control's 300 by 250 to leave room for the tabs and the frame.
  EXPECT_GT(memo->Width(), 250);  // fills its page
  EXPECT_GT(memo->Height(), 180);
  td::Focus(pages);
  // Moves from page 1, set by code above, to page 2.
  td::KeyPress(pages, "Right");
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_EQ(changes, 1);
}

}  // namespace
