// The chart browser belongs to the window that shows it, the main window,
// whatever ends its showing; its title bar still asks for the close box only.
#include "tests/browser/browser_test_support.h"

namespace {

using BrowserModalOwner = BrowserTest;

TEST_F(BrowserModalOwner, TheBrowserBelongsToTheMainWindowWhileItShows) {
  // The main window: the first form made, before the browser.
  form_.reset();
  TForm main;
  main.SetClientSize(504, 315);
  main.Show();
  td::ProcessEvents();
  form_ = std::make_unique<TFormSZTS>();
  FormSZTS = form_.get();
  ASSERT_EQ(Application->MainForm(), &main);
  struct Case {
    const char* ending;
    std::function<void()> end;
  } const cases[] = {
      {"返回", [this] { td::Click(F().btReturn); }},
      {"the close box", [this] { F().CloseByUser(); }},
  };
  for (const Case& c : cases) {
    TForm* owner = nullptr;
    td::TTitleBarBoxes boxes;
    Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
      owner = td::OwnerForm(&F());
      boxes = td::TitleBarBoxes(&F());
      c.end();
    });
    EXPECT_EQ(owner, &main) << c.ending;
    EXPECT_FALSE(boxes.Minimize) << c.ending;
    EXPECT_FALSE(boxes.Maximize) << c.ending;
    EXPECT_TRUE(boxes.Close) << c.ending;
    EXPECT_FALSE(F().Visible()) << c.ending;
    EXPECT_EQ(td::OwnerForm(&F()), nullptr) << c.ending;
  }
  FormSZTS = nullptr;
  form_.reset();
}

}  // namespace
