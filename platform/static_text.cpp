/*
 * Backs the control with a Qt label and, while the auto-size flag is on, refits it to its text
 * after a change of caption, border or flag.
 */
#include "platform/static_text.h"

#include <QLabel>

#include "platform/internal/codec.h"

namespace {
class StaticTextWidget : public QLabel {
 public:
  StaticTextWidget() { setAlignment(Qt::AlignLeft | Qt::AlignTop); }
  bool autoSize = false;
};

StaticTextWidget* W(const TStaticText* t) { return static_cast<StaticTextWidget*>(t->Widget()); }

void Fit(StaticTextWidget* w) {
  if (w->autoSize) w->resize(w->sizeHint());
}
}  // namespace

TStaticText::TStaticText(TWinControl* Parent) : TWinControl(Parent) {
  auto* w = new StaticTextWidget();
  // Plain text shows a caption with angle brackets as written, where Qt's automatic detection
  // might take it for rich text.
  w->setTextFormat(Qt::PlainText);
  w->setMargin(0);
  w->setIndent(0);
  w->setFocusPolicy(Qt::NoFocus);
  AttachWidget(w);
}

void TStaticText::SetCaption(const AnsiString& Caption) {
  W(this)->setText(platform_internal::ToQString(Caption));
  Fit(W(this));
}

AnsiString TStaticText::Caption() const { return platform_internal::FromQString(W(this)->text()); }

void TStaticText::SetBorderStyle(TStaticBorderStyle Style) {
  if (Style == TStaticBorderStyle::sbsSunken) {
    W(this)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    W(this)->setLineWidth(1);
  } else {
    W(this)->setFrameStyle(QFrame::NoFrame);
  }
  // The frame is part of the size hint, so a new border changes the fitted size.
  Fit(W(this));
}

void TStaticText::SetAutoSize(bool AutoSize) {
  W(this)->autoSize = AutoSize;
  Fit(W(this));
}

int32_t TStaticText::ClientWidth() const { return W(this)->contentsRect().width(); }
