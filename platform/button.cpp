/*
 * Turns a Qt click into the control's Click by way of DispatchEvent, so an exception from a
 * handler reaches the application's exception box. Click hands a set modal result to the form
 * before it runs OnClick. The caption lives in the Qt widget alone, the modal result in the
 * control.
 */
#include "platform/button.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/internal/codec.h"

namespace {
class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(TButton* Button) {
    // Keeps a button on a dialog from becoming the Enter button merely by having the focus; that
    // is left to SetDefault.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [Button] { DispatchEvent([Button] { Button->Click(); }); });
  }
};
QPushButton* W(const TButton* b) { return static_cast<QPushButton*>(b->Widget()); }
}  // namespace

TButton::TButton(TWinControl* Parent) : TWinControl(Parent) { AttachWidget(new ButtonWidget(this)); }

void TButton::SetCaption(const AnsiString& Caption) { W(this)->setText(platform_internal::ToQString(Caption)); }
AnsiString TButton::Caption() const { return platform_internal::FromQString(W(this)->text()); }
void TButton::SetDefault(bool Default) { W(this)->setDefault(Default); }
void TButton::SetModalResult(int32_t Result) { modalResult_ = Result; }
int32_t TButton::ModalResult() const { return modalResult_; }

void TButton::Click() {
  // A button with a modal result ends its form's modal showing with it.
  if (modalResult_ != mrNone) {
    TWinControl* p = Parent();
    while (p != nullptr && p->Parent() != nullptr) p = p->Parent();
    // The walk ends at the topmost parent, so a button on nested panels still finds its form.
    if (auto* form = dynamic_cast<TForm*>(p)) form->SetModalResult(modalResult_);
  }
  if (OnClick) OnClick(this);
}

TBitBtn::TBitBtn(TWinControl* Parent) : TButton(Parent) {}

void TBitBtn::SetGlyph(const char* ResourcePath) {
  QPixmap pm(QString::fromLatin1(ResourcePath));
  W(this)->setIcon(QIcon(pm));
  // A picture that did not load is null and leaves the icon size unchanged.
  if (!pm.isNull()) W(this)->setIconSize(pm.size());
}
