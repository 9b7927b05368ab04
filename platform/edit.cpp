/*
 * Wraps a QLineEdit as a TEdit: SetText and Text convert between GB2312 and Unicode, and text
 * changes reach OnChange through DispatchEvent.
 */
#include "platform/edit.h"

#include <QLineEdit>

#include "platform/application.h"
#include "platform/internal/codec.h"
#include "platform/internal/colors.h"

namespace {
class EditWidget : public QLineEdit {
 public:
  explicit EditWidget(TEdit* Edit) {
    setFrame(true);
    setTextMargins(0, 0, 0, 0);
    // textChanged fires for SetText as well as for typing, so a handler that sets a different text
    // is entered again. OnChange is read at each change and may be assigned later.
    connect(this, &QLineEdit::textChanged, this, [Edit] { DispatchEvent([Edit] { if (Edit->OnChange) Edit->OnChange(Edit); }); });
  }
};
QLineEdit* W(const TEdit* e) { return static_cast<QLineEdit*>(e->Widget()); }
}  // namespace

TEdit::TEdit(TWinControl* Parent) : TWinControl(Parent) {
  AttachWidget(new EditWidget(this));
  platform_internal::MarkAsTextField(Widget());
}

void TEdit::SetText(const AnsiString& Text) { W(this)->setText(platform_internal::ToQString(Text)); }
AnsiString TEdit::Text() const { return platform_internal::FromQString(W(this)->text()); }
void TEdit::SetReadOnly(bool ReadOnly) { W(this)->setReadOnly(ReadOnly); }
