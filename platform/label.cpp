/*
 * Shows a label as a Qt label that can be clicked and can size itself to its text. The setters for
 * text, wrapping and auto size change the inner widget and then call Fit, which resizes it only
 * while autoSize is on. A left click reaches OnClick through DispatchEvent.
 */
#include "platform/label.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/application.h"

#include "platform/internal/codec.h"

namespace {
class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(TLabel* Label) : label_(Label) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }
  bool autoSize = true;
  // Sized to its text and word-wrapped, its height follows its width.
  bool hasHeightForWidth() const override { return autoSize && wordWrap(); }

 protected:
  void mousePressEvent(QMouseEvent* Event) override {
    pressed_ = Event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(Event);
  }
  void mouseReleaseEvent(QMouseEvent* Event) override {
    // A click needs the left press and the release both on the label; dragged off before the
    // release, it counts as none.
    const bool click = pressed_ && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(Event);
    // Runs last, with pressed_ already cleared, in case the handler opens a loop of its own.
    if (click) DispatchEvent([this] { if (label_->OnClick) label_->OnClick(label_); });
  }

 private:
  TLabel* label_;
  bool pressed_ = false;
};

// The cast holds because the constructor attaches a LabelWidget.
LabelWidget* W(const TLabel* l) { return static_cast<LabelWidget*>(l->Widget()); }

void Fit(LabelWidget* w) {
  if (!w->autoSize) return;
  if (w->wordWrap()) {
    w->setFixedHeight(w->heightForWidth(w->width()));
    // setFixedHeight pins both limits; releasing them lets a later width bring another height.
    w->setMinimumHeight(0);
    w->setMaximumHeight(QWIDGETSIZE_MAX);
    w->resize(w->width(), w->heightForWidth(w->width()));
  } else {
    w->resize(w->sizeHint());
  }
}
}  // namespace

TLabel::TLabel(TWinControl* Parent) : TControl(Parent) {
  auto* w = new LabelWidget(this);
  w->setAutoFillBackground(false);
  w->setTextFormat(Qt::PlainText);
  w->setContentsMargins(0, 0, 0, 0);
  w->setMargin(0);
  w->setIndent(0);
  AttachWidget(w);
}

void TLabel::SetCaption(const AnsiString& Caption) {
  W(this)->setText(platform_internal::ToQString(Caption));
  Fit(W(this));
}

AnsiString TLabel::Caption() const { return platform_internal::FromQString(W(this)->text()); }

void TLabel::SetAutoSize(bool AutoSize) {
  W(this)->autoSize = AutoSize;
  Fit(W(this));
}

void TLabel::SetTransparent(bool Transparent) {
  W(this)->setAutoFillBackground(!Transparent);
  W(this)->setAttribute(Qt::WA_TranslucentBackground, Transparent);
}

void TLabel::SetWordWrap(bool WordWrap) {
  W(this)->setWordWrap(WordWrap);
  Fit(W(this));
}

void TLabel::SetAlign(TAlign Align) { SetAlignTo(Align); }
