// A window sized by its outer size, with or without a minimise box.
#include <gtest/gtest.h>

#include "platform/edit.h"
#include "platform/forms.h"
#include "platform/list_box.h"
#include "platform/memo.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

// The frame takes 8 pixels of the width and 27 of the height: 531 - 8 = 523 and 325 - 27 = 298.
// Both border styles must give the same client area.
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

// Taking away the minimise box must not change the frame: after the second resize the client area
// is still 8 narrower and 27 lower, 600 - 8 = 592 and 400 - 27 = 373.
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
  // Resized while shown, so the size must also hold for a window that already exists.
  form.SetOuterSize(600, 400);
  EXPECT_EQ(form.ClientWidth(), 592);
  EXPECT_EQ(form.ClientHeight(), 373);
  form.Hide();
}

TEST(PlatformForm, AColouredFormOrPanelLeavesItsFieldsTheWindowColour) {
  td::EnsureApplication();
  constexpr TColor kMoneyGreen = 0x00C0DCC0, kInfoBack = 0x00E1FFFF;
  TForm form;
  form.SetClientSize(400, 200);
  form.SetColor(kMoneyGreen);
  auto* panel = new TPanel(&form);
  panel->SetBounds(200, 0, 200, 200);
  // Unlike the form's colour, so a field that took its parent's colour would fail on either
  // parent.
  panel->SetColor(clBtnFace);
  auto* memo = new TMemo(&form);
  memo->SetBounds(10, 10, 80, 60);
  auto* edit = new TEdit(&form);
  edit->SetBounds(10, 80, 80, 21);
  auto* spin = new TSpinEdit(&form);
  spin->SetBounds(10, 110, 60, 22);
  auto* list = new TListBox(&form);
  list->SetBounds(100, 10, 80, 60);
  auto* panelEdit = new TEdit(panel);
  panelEdit->SetBounds(10, 10, 80, 21);
  auto* ownColour = new TMemo(panel);
  ownColour->SetBounds(10, 40, 80, 60);
  // The one field given a colour, which must win over both the panel's colour and the window
  // colour.
  ownColour->SetColor(kInfoBack);
  form.Show();
  td::ProcessEvents();
  // Points are in form coordinates, so a control on the panel is shifted right by the panel's 200
  // pixels. The panel's edit covers x 210 to 289 and y 10 to 30, and 270, 20 falls inside it.
  struct {
    const char* what;
    int32_t x, y;
    TColor colour;
  } const cases[] = {
      {"form", 150, 150, kMoneyGreen},   {"panel", 350, 150, clBtnFace},    {"memo", 50, 55, clWindow},
      {"edit", 70, 90, clWindow},        {"spin edit", 40, 121, clWindow},  {"list box", 140, 55, clWindow},
      {"edit on the panel", 270, 20, clWindow}, {"memo of its own colour", 250, 85, kInfoBack},
  };
  for (const auto& c : cases) EXPECT_EQ(td::FormPixel(&form, c.x, c.y), c.colour) << c.what;
}

}  // namespace

