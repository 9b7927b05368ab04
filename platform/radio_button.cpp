/*
 * Wraps a Qt radio button and reports only selections made by the user. The toggled signal passes
 * through two tests, for switching on and for settingFromCode_, before it reaches UserSelected and
 * OnClick.
 */
#include "platform/radio_button.h"

#include <QRadioButton>

#include "platform/application.h"
#include "platform/internal/codec.h"

namespace {
class RadioWidget : public QRadioButton {
 public:
  explicit RadioWidget(TRadioButton* Radio) {
    setAutoExclusive(true);
    connect(this, &QRadioButton::toggled, this, [Radio](bool On) {
      // The button that loses the selection signals as well, with On false. That test also covers
      // SetChecked(true) on one button: its flag is not set on the sibling being switched off.
      if (!On || Radio->settingFromCode_) return;
      DispatchEvent([Radio] { Radio->UserSelected(); });
    });
  }
};
QRadioButton* W(const TRadioButton* r) { return static_cast<QRadioButton*>(r->Widget()); }
}  // namespace

TRadioButton::TRadioButton(TWinControl* Parent) : TWinControl(Parent) { AttachWidget(new RadioWidget(this)); }

void TRadioButton::SetCaption(const AnsiString& Caption) { W(this)->setText(platform_internal::ToQString(Caption)); }
AnsiString TRadioButton::Caption() const { return platform_internal::FromQString(W(this)->text()); }

void TRadioButton::SetChecked(bool Checked) {
  settingFromCode_ = true;
  if (Checked) {
    W(this)->setChecked(true);
  } else {
    // An exclusive button cannot be unchecked by itself.
    W(this)->setAutoExclusive(false);
    W(this)->setChecked(false);
    // Restored at once, so that the button takes part in its group again.
    W(this)->setAutoExclusive(true);
  }
  settingFromCode_ = false;
}

bool TRadioButton::Checked() const { return W(this)->isChecked(); }

void TRadioButton::UserSelected() {
  if (OnClick) OnClick(this);
}
