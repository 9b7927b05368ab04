// The clock: the platform's long time text, once a second, in the fixed
// field at the window's top left.
#include "mainwindow/frmZel.h"
#include "platform/text_width.h"

namespace {
// Below this the digits are no longer readable at a glance.
constexpr int32_t kSmallestClockHeight = 9;
}  // namespace

void TZelForm::Timer1Timer(TObject*) { ShowClockText(TimeToStr(Time())); }

// A 24-hour time fits the field at the clock's height. A 12-hour one, with
// its morning or afternoon mark ("12:59:59 PM", "下午12:59:59"), can be
// wider than the field in any face of that height; it is then set a pixel
// smaller at a time until it shows whole, so the mark is never cut.
void TZelForm::ShowClockText(const AnsiString& Text) {
  TFont font = txtTime->Font();
  font.Height = kClockHeight;
  while (font.Height > kSmallestClockHeight && TextWidth(font, Text) > txtTime->ClientWidth()) --font.Height;
  if (font.Height != txtTime->Font().Height) txtTime->SetFont(font);
  txtTime->SetCaption(Text);
}
