#include <gtest/gtest.h>

#include <algorithm>

#include "platform/forms.h"
#include "platform/list_box.h"
#include "platform/testing.h"
#include "tests/platform/control_form.h"

namespace td = testing_driver;

namespace {

using PlatformListBox = ControlFormTest;

TEST_F(PlatformListBox, ListBoxClickAndKeysRaiseClickButCodeDoesNot) {
  auto* list = new TListBox(form_.get());
  list->SetBounds(0, 0, 169, 200);
  int clicks = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  for (const char* s : {"2024:己仪/生门", "2025:庚仪/伤门", "2026:辛仪/杜门"}) list->Items.Add(s);
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(1);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 0);
  ShowForm();
  td::Click(list, 20, 5);  // the first line
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(clicks, 1);
  td::Focus(list);
  td::KeyPress(list, "Down");
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(list->Items[list->ItemIndex()], "2025:庚仪/伤门");
  list->Items.Clear();
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(clicks, 2);
}

// With no line selected, as after a fill, the first key that moves the
// selection selects a line: Home, Up and Down the first, End the last.
TEST_F(PlatformListBox, AKeyWithNoLineSelectedSelectsOne) {
  struct Case {
    const char* Key;
    int32_t Selected;
  };
  for (const Case c : {Case{"Down", 0}, Case{"Up", 0}, Case{"Home", 0}, Case{"End", 2}}) {
    SCOPED_TRACE(c.Key);
    auto* list = new TListBox(form_.get());
    list->SetBounds(0, 0, 169, 200);
    int clicks = 0;
    int32_t seen = -2;
    list->OnClick = [&](TObject*) {
      ++clicks;
      seen = list->ItemIndex();
    };
    for (const char* s : {"2024:己仪/生门", "2025:庚仪/伤门", "2026:辛仪/杜门"}) list->Items.Add(s);
    ShowForm();
    td::Focus(list);
    ASSERT_EQ(list->ItemIndex(), -1);
    td::KeyPress(list, c.Key);
    EXPECT_EQ(list->ItemIndex(), c.Selected);
    EXPECT_EQ(seen, c.Selected);
    EXPECT_EQ(clicks, 1);
    delete list;
  }
}

TEST_F(PlatformListBox, ALineTooLongShowsItsStartAndIsClippedNotRewritten) {
  // The fortune list: 169 pixels wide in Song 13, its first line longer
  // than that.
  auto* list = new TListBox(form_.get());
  list->SetBounds(0, 0, 169, 100);
  list->SetFont(MakeFont(kSongFace, 13));
  for (const char* s : {"2024年的总体情况:己仪/生门", "2024年1月:戊仪/生门", "2024年12月:己仪/伤门"}) list->Items.Add(s);
  ShowForm();
  EXPECT_EQ(list->Items[0], "2024年的总体情况:己仪/生门");
  // The first line's ink, inside the frame and above the second line, runs
  // to the list's right edge ...
  const td::InkSpan line = td::InkColumns(form_.get(), 2, 2, 166, 14, td::DarkInk);
  EXPECT_LE(line.First, 6);
  EXPECT_GE(line.Last(), 163);
  // ... where a Chinese character is cut at the edge, its ink in nearly every
  // column, not the sparse dots of a mark put in place of the rest.
  const td::InkSpan tail = td::InkColumns(form_.get(), 154, 2, 165, 14, td::DarkInk);
  EXPECT_GE(std::count(tail.Lines.begin(), tail.Lines.end(), true), 8);
}

}  // namespace
