#include <gtest/gtest.h>

#include <string>

#include "platform/forms.h"
#include "platform/memo.h"
#include "platform/testing.h"
#include "tests/platform/control_form.h"

namespace td = testing_driver;

namespace {

using PlatformMemo = ControlFormTest;

TEST_F(PlatformMemo, MemoLinesAddAppendsTextAndLineBreak) {
  auto* memo = new TMemo(form_.get());
  memo->SetBounds(0, 0, 200, 100);
  // The rows build on each other, so count and text are running totals. An added text with a break
  // inside counts as two lines (2 to 4), and one ending in a break leaves an empty line after it
  // (4 to 6).
  struct {
    const char* add;
    int32_t count;
    const char* text;
  } const steps[] = {
      {"甲子", 1, "甲子\r\n"},
      {"", 2, "甲子\r\n\r\n"},
      {"乙丑\r\n丙寅", 4, "甲子\r\n\r\n乙丑\r\n丙寅\r\n"},
      {"丁卯\r\n", 6, "甲子\r\n\r\n乙丑\r\n丙寅\r\n丁卯\r\n\r\n"},
  };
  for (const auto& s : steps) {
    memo->Lines.Add(s.add);
    EXPECT_EQ(memo->Lines.Count(), s.count) << s.add;
    EXPECT_EQ(memo->Text(), s.text) << s.add;
  }
  EXPECT_EQ(memo->Lines[0], "甲子");
  EXPECT_EQ(memo->Lines[1], "");
  EXPECT_EQ(memo->Lines->Strings(3), "丙寅");
  memo->Lines.Clear();
  EXPECT_EQ(memo->Lines.Count(), 0);
  EXPECT_EQ(memo->Text(), "");
}

TEST_F(PlatformMemo, MemoWordWrapBreaksLongLinesOnScreenOnly) {
  auto* memo = new TMemo(form_.get());
  memo->SetBounds(0, 0, 120, 200);
  memo->SetScrollBars(TScrollStyle::ssVertical);
  memo->SetWordWrap(true);
  // Sixty characters in a memo 120 pixels wide would leave 2 pixels each, so the line has to wrap.
  const std::string long_line(60, 'x');
  memo->Lines.Add(long_line);
  ShowForm();
  EXPECT_EQ(memo->Lines.Count(), 1);
  // Wrapped, the second screen line has ink near the left edge.
  int ink = 0;
  for (int y = 18; y < 34; ++y)
    for (int x = 2; x < 60; ++x) ink += td::FormPixel(form_.get(), x, y) != clWhite;
  EXPECT_GT(ink, 0);
}

// Ctrl+V pastes the clipboard at the text cursor; a middle click pastes the
// selection where it is clicked, where the window system has a selection.
// A clipboard that holds nothing, as one that no program owns, pastes
// nothing and leaves the memo as it was.
TEST_F(PlatformMemo, APasteInsertsTheClipboardsTextAndNothingWhenItHoldsNone) {
  enum class Paste { CtrlV, MiddleClick };
  struct Case {
    Paste paste;
    const char* clipboard;  // "": holding nothing
    bool readOnly;
    const char* text;       // the memo's text afterwards
  } const cases[] = {
      {Paste::CtrlV, "", false, "甲子"},
      {Paste::CtrlV, "乙丑", false, "甲子乙丑"},
      {Paste::CtrlV, "", true, "甲子"},
      {Paste::CtrlV, "乙丑", true, "甲子"},
      {Paste::MiddleClick, "", false, "甲子"},
      {Paste::MiddleClick, "乙丑", false, td::HasSelectionClipboard() ? "甲子乙丑" : "甲子"},
      {Paste::MiddleClick, "", true, "甲子"},
      {Paste::MiddleClick, "乙丑", true, "甲子"},
  };
  auto* memo = new TMemo(form_.get());
  memo->SetBounds(0, 0, 200, 100);
  int32_t changes = 0;
  memo->OnChange = [&changes](TObject*) { ++changes; };
  ShowForm();
  for (const Case& c : cases) {
    const std::string what = std::string(c.paste == Paste::CtrlV ? "Ctrl+V" : "middle click") + " of \"" +
                             c.clipboard + "\"" + (c.readOnly ? " into a read-only memo" : "");
    memo->SetReadOnly(c.readOnly);
    memo->SetText("甲子");
    td::ProcessEvents();
    changes = 0;
    if (*c.clipboard == 0)
      td::EmptyClipboard();
    else
      td::SetClipboardText(c.clipboard);
    if (c.paste == Paste::CtrlV) {
      td::Focus(memo);
      td::KeyPress(memo, "End");
      td::KeyPress(memo, "Ctrl+V");
    } else {
      // Right of the end of the only line.
      td::MouseDown(memo, 180, 8, TMouseButton::mbMiddle);
    }
    td::ProcessEvents();
    EXPECT_EQ(memo->Text(), c.text) << what;
    EXPECT_EQ(changes, memo->Text() == "甲子" ? 0 : 1) << what;
  }
}

}  // namespace
