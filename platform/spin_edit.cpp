/*
 * Builds the number box on a Qt spin box whose line edit holds the only copy of the value: Value()
 * parses the text anew at each call and SetValue writes it back as digits. Arrow steps arrive from
 * the widget through StepBy and lost focus through FocusLeft, and both go on to SetValue when the
 * value must change, where the range is applied. A change of text, typed or assigned, reaches
 * OnChange through the line edit's textChanged signal. Typed text may therefore stand outside the
 * range until the focus leaves.
 */
#include "platform/spin_edit.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/application.h"
#include "platform/internal/codec.h"
#include "platform/internal/colors.h"
#include "platform/internal/qt_call.h"

struct TSpinEdit::Impl {
  TSpinEdit* self = nullptr;
  int32_t minValue = 0;
  int32_t maxValue = 0;
  int32_t increment = 1;

  // With no range set (both ends 0) nothing is held.
  int32_t Hold(int64_t v) const {
    // Without a range the 64-bit argument is still brought into int32_t before the cast, so a step
    // up from 2147483647 stays there instead of wrapping.
    if (minValue == 0 && maxValue == 0) return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    return static_cast<int32_t>(std::clamp<int64_t>(v, minValue, maxValue));
  }
  // Lets FocusLeft leave a text alone when its value is in range, so "007" is not rewritten as
  // "7".
  bool Outside(int32_t v) const {
    if (minValue == 0 && maxValue == 0) return false;
    return v < minValue || v > maxValue;
  }
};

namespace {

// The text as an integer: optional blanks, an optional sign, digits.
bool ParseInteger(const AnsiString& Text, int32_t& Value) {
  size_t i = 0, n = Text.size();
  while (i < n && Text[i] == ' ') ++i;
  while (n > i && Text[n - 1] == ' ') --n;
  bool negative = false;
  if (i < n && (Text[i] == '+' || Text[i] == '-')) {
    negative = Text[i] == '-';
    ++i;
  }
  if (i == n) return false;
  int64_t v = 0;
  for (; i < n; ++i) {
    if (Text[i] < '0' || Text[i] > '9') return false;
    v = v * 10 + (Text[i] - '0');
    // Checked after each digit so that v cannot overflow however long the text is. One above
    // INT32_MAX passes here because "-2147483648" has those digits; the check after the sign
    // refuses the same number without a minus.
    if (v > static_cast<int64_t>(INT32_MAX) + 1) return false;
  }
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  Value = static_cast<int32_t>(v);
  return true;
}

class SpinWidget : public QAbstractSpinBox {
 public:
  explicit SpinWidget(TSpinEdit* Spin) : spin_(Spin) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    setAccelerated(false);
    setFrame(true);
    lineEdit()->setTextMargins(0, 0, 0, 0);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
      DispatchEvent([this] {
        if (spin_->OnChange) spin_->OnChange(spin_);
      });
    });
  }

  QLineEdit* Line() const { return lineEdit(); }

  void stepBy(int Steps) override { spin_->StepBy(Steps); }
  // Both directions stay enabled at the ends of the range; the stop comes from Hold, which gives
  // the end value again.
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

  // Only signs and digits may be typed; anything else is refused.
  QValidator::State validate(QString& Input, int&) const override {
    for (QChar c : Input)
      if (!(c.isDigit() && c.unicode() < 0x80) && c != u'+' && c != u'-') return QValidator::Invalid;
    // Unfinished or odd texts such as "" or "1-2" pass here, so typing is not blocked halfway;
    // ParseInteger decides later whether they are a number.
    return QValidator::Acceptable;
  }
  void fixup(QString&) const override {}

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    // Page keys are no steps of a number box.
    if (Event->key() == Qt::Key_PageUp || Event->key() == Qt::Key_PageDown) {
      // An ignored key is offered by Qt to the parent widget.
      Event->ignore();
      return;
    }
    QAbstractSpinBox::keyPressEvent(Event);
  }
  void focusOutEvent(QFocusEvent* Event) override {
    QAbstractSpinBox::focusOutEvent(Event);
    // Only a move to another control of the window counts; a dialog or
    // another program taking the focus leaves the text as typed.
    const Qt::FocusReason r = Event->reason();
    if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return;
    DispatchEvent([this] { spin_->FocusLeft(); });
  }

 private:
  TSpinEdit* spin_;
};

SpinWidget* W(const TSpinEdit* s) { return static_cast<SpinWidget*>(s->Widget()); }

}  // namespace

TSpinEdit::TSpinEdit(TWinControl* Parent) : TWinControl(Parent), impl_(std::make_unique<Impl>()) {
  impl_->self = this;
  AttachWidget(new SpinWidget(this));
  platform_internal::MarkAsTextField(Widget());
  // OnChange has no handler yet, so this first text notifies nobody.
  W(this)->Line()->setText(QStringLiteral("0"));
}

TSpinEdit::~TSpinEdit() = default;

// MinValue must not exceed MaxValue, as std::clamp in Hold requires. The text shown is not touched
// here; a new range takes effect at the next assignment, step or loss of focus.
void TSpinEdit::SetRange(int32_t MinValue, int32_t MaxValue) {
  impl_->minValue = MinValue;
  impl_->maxValue = MaxValue;
}
int32_t TSpinEdit::MinValue() const { return impl_->minValue; }
int32_t TSpinEdit::MaxValue() const { return impl_->maxValue; }

void TSpinEdit::SetMaxLength(int32_t MaxLength) {
  // Zero or less restores 32767, QLineEdit's own default limit.
  W(this)->Line()->setMaxLength(MaxLength > 0 ? MaxLength : 32767);
}

void TSpinEdit::SetIncrement(int32_t Increment) { impl_->increment = Increment; }

void TSpinEdit::SetValue(int32_t Value) {
  const QString text = QString::number(impl_->Hold(Value));
  // Setting an equal text raises no change.
  if (W(this)->Line()->text() != text) platform_internal::CallQt([&] { W(this)->Line()->setText(text); });
}

int32_t TSpinEdit::Value() const {
  int32_t v = 0;
  // With a range of 5 to 10 an empty box reads as 5, so FocusLeft sees a value in range and leaves
  // the box empty.
  if (!ParseInteger(Text(), v)) return impl_->minValue;
  return v;
}

void TSpinEdit::SetText(const AnsiString& Text) {
  const QString text = platform_internal::ToQString(Text);
  platform_internal::CallQt([&] { W(this)->Line()->setText(text); });
}
AnsiString TSpinEdit::Text() const { return platform_internal::FromQString(W(this)->Line()->text()); }

void TSpinEdit::StepBy(int32_t Steps) {
  // The sum is made in 64 bits and held afterwards. The start is the typed value, not a held one:
  // with a range of 0 to 10 and 50 typed, one step down by 1 gives 49, which is held to 10.
  SetValue(impl_->Hold(static_cast<int64_t>(Value()) + static_cast<int64_t>(Steps) * impl_->increment));
}

void TSpinEdit::FocusLeft() {
  const int32_t v = Value();
  if (impl_->Outside(v)) SetValue(v);
}
