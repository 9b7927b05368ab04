/*
 * Builds one form with a control of each kind under test, shows it and renders it, to catch a
 * control that cannot live beside the others. The form's constructor does all the set-up; the test
 * then draws on the image, lets the events run and checks a caption, a pixel and the written
 * picture.
 */
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/header.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "platform/static_text.h"
#include "platform/testing.h"
#include "platform/timer.h"
#include "platform/track_bar.h"

namespace td = testing_driver;

namespace {

class AllControlsForm : public TForm {
 public:
  AllControlsForm() {
    SetClientSize(300, 200);
    SetCaption("四柱");
    label = new TLabel(this);
    label->SetBounds(0, 0, 50, 13);
    label->SetCaption("甲子");
    text = new TStaticText(this);
    text->SetBorderStyle(TStaticBorderStyle::sbsSunken);
    text->SetCaption("08:00");
    edit = new TEdit(this);
    edit->SetBounds(0, 20, 60, 21);
    spin = new TSpinEdit(this);
    spin->SetBounds(0, 50, 50, 22);
    spin->SetRange(1, 12);
    track = new TTrackBar(this);
    track->SetBounds(0, 80, 200, 20);
    panel = new TPanel(this);
    panel->SetBounds(0, 110, 100, 30);
    header = new THeader(this);
    header->SetSections({"日", "一"});
    header->SetBounds(100, 110, 100, 18);
    button = new TButton(this);
    button->SetBounds(200, 150, 75, 25);
    button->SetCaption("退出");
    image = new TImage(this);
    image->SetBounds(200, 0, 100, 100);
    timer = new TTimer(this);
  }
  // This body runs before the TForm part is destroyed, so the timer goes while the form it was
  // created with still exists.
  ~AllControlsForm() override { delete timer; }
  TLabel* label;
  TStaticText* text;
  TEdit* edit;
  TSpinEdit* spin;
  TTrackBar* track;
  TPanel* panel;
  THeader* header;
  TButton* button;
  TImage* image;
  TTimer* timer;
};

TEST(PlatformSmoke, FormWithEveryControlShowsAndRenders) {
  td::EnsureApplication();
  AllControlsForm form;
  // The drawing is done before the form is shown, so the check also covers that the canvas content
  // lasts until painting.
  form.image->Canvas()->Brush.Color = clRed;
  form.image->Canvas()->Rectangle(0, 0, 10, 10);
  form.Show();
  td::ProcessEvents();
  EXPECT_EQ(form.label->Caption(), "甲子");
  // The image starts at x = 200, so form pixel (205, 5) is image pixel (5, 5), inside the 10 by 10
  // red rectangle.
  EXPECT_EQ(td::FormPixel(&form, 205, 5), clRed);
  EXPECT_TRUE(td::RenderFormToPng(&form, "/tmp/velmora_platform_smoke.png"));
}

}  // namespace
