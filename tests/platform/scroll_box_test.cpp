/*
 * Checks that a scroll box takes its scrolling range from the labels inside it. Both tests put a
 * box on the fixture's form, fill it and show the form, then read back the range, a pixel or the
 * label positions.
 */
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/label.h"
#include "platform/scroll_box.h"
#include "platform/testing.h"
#include "tests/platform/control_form.h"

namespace td = testing_driver;

namespace {

using PlatformScrollBox = ControlFormTest;

TEST_F(PlatformScrollBox, ScrollBoxGrowsToItsControlsAndTakesItsColour) {
  auto* box = new TScrollBox(form_.get());
  box->SetBounds(0, 0, 200, 100);
  box->SetColor(0x00C0DCC0);
  auto* label = new TLabel(box);
  label->SetAutoSize(false);
  label->SetBounds(0, 250, 50, 13);
  ShowForm();
  // The label ends at 250 + 13 = 263, far below the box's own height of 100, so the range has to
  // come from the content.
  EXPECT_GE(box->RangeHeight(), 263);
  EXPECT_EQ(td::FormPixel(form_.get(), 100, 50), 0x00C0DCC0u);
}

TEST_F(PlatformScrollBox, LabelsAlongTheTopSpanTheVisiblePartAndFollowItsWidth) {
  auto* box = new TScrollBox(form_.get());
  box->SetBounds(0, 0, 200, 100);
  const auto label = [box](const char* Text) {
    auto* l = new TLabel(box);
    l->SetWordWrap(true);
    l->SetAutoSize(true);
    l->SetCaption(Text);
    l->SetAlign(TAlign::alTop);
    return l;
  };
  TLabel* first = label("   一段较长的文字，在窄的滚动框里要折成好几行，在宽的滚动框里行数就少了。");
  TLabel* second = label("第二段");
  ShowForm();
  // The width grows and then shrinks, so the wrapped text has to be laid out again in both
  // directions.
  for (int32_t width : {200, 380, 150}) {
    box->SetBounds(0, 0, width, 100);
    td::ProcessEvents();
    SCOPED_TRACE(width);
    EXPECT_LE(box->RangeWidth(), width - 2);
    EXPECT_EQ(first->Width(), box->RangeWidth());
    EXPECT_EQ(second->Width(), box->RangeWidth());
    EXPECT_EQ(first->Top(), 0);
    EXPECT_EQ(second->Top(), first->Height());
  }
}

}  // namespace

