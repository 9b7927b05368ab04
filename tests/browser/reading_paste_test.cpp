// A paste into the two readings, which stay editable: "简析" and "时运".
#include "tests/browser/browser_test_support.h"

namespace {

using BrowserReadingPaste = BrowserTest;

// The user clicks into the text and presses Ctrl+V, or clicks the middle
// button (which pastes the selection, where the window system has one).
// A clipboard that holds nothing pastes nothing, and the browser goes on.
TEST_F(BrowserReadingPaste, APasteIntoAReadingInsertsTheClipboardsTextOrNothing) {
  struct Case {
    const char* memo;
    bool middleClick;
    const char* clipboard;  // "": holding nothing
  } const cases[] = {
      {"memJX", false, ""},  {"memJX", false, "丙寅"}, {"memJX", true, ""},  {"memJX", true, "丙寅"},
      {"Memo7", false, ""},  {"Memo7", false, "丙寅"}, {"Memo7", true, ""},  {"Memo7", true, "丙寅"},
  };
  for (const Case& c : cases) {
    const std::string what =
        std::string(c.middleClick ? "middle click" : "Ctrl+V") + " into " + c.memo + " of \"" + c.clipboard + "\"";
    Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
      const bool intoShortReading = std::string(c.memo) == "memJX";
      TMemo* memo = intoShortReading ? F().memJX : F().Memo7;
      F().PageControl1->SetActivePage(intoShortReading ? F().TabSheet2 : F().TabSheet3);
      td::ProcessEvents();
      const std::string before = memo->Text();
      if (*c.clipboard == 0)
        td::EmptyClipboard();
      else
        td::SetClipboardText(c.clipboard);
      if (c.middleClick) {
        td::MouseDown(memo, 20, 8, TMouseButton::mbMiddle);
      } else {
        td::Click(memo, 20, 8);
        td::KeyPress(memo, "Ctrl+V");
      }
      td::ProcessEvents();
      const bool pasted = *c.clipboard != 0 && (!c.middleClick || td::HasSelectionClipboard());
      const std::string after = memo->Text();
      if (pasted) {
        EXPECT_EQ(after.size(), before.size() + std::strlen(c.clipboard)) << what;
        EXPECT_NE(after.find(c.clipboard), std::string::npos) << what;
      } else {
        EXPECT_EQ(after, before) << what;
      }
      memo->SetText(before);
      td::Click(F().btReturn);
    });
  }
}

}  // namespace
