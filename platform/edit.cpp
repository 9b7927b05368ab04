/*
 * Backs a text box with a Qt line edit that holds the text itself, converting between GB2312 and
 * Unicode on the way in and out.
 */
#include "platform/edit.h"

#include <QLineEdit>

#include "platform/application.h"
#include "platform/internal/codec.h"
#include "platform/internal/colors.h"
#include "platform/internal/qt_call.h"

namespace {
class EditWidget : public QLineEdit {
 public:
  explicit EditWidget(TEdit* Edit) {
    setFrame(true);
    setTextMargins(0, 0, 0, 0);
    // Qt emits textChanged for SetText too, not just typing, but not when the text stays the same.
    connect(this, &QLineEdit::textChanged, this, [Edit] { DispatchEvent([Edit] { if (Edit->OnChange) Edit->OnChange(Edit); }); });
  }
};
// The cast holds because the constructor attaches an EditWidget.
QLineEdit* W(const TEdit* e) { return static_cast<QLineEdit*>(e->Widget()); }
}  // namespace

TEdit::TEdit(TWinControl* Parent) : TWinControl(Parent) {
  AttachWidget(new EditWidget(this));
  platform_internal::MarkAsTextField(Widget());
}

void TEdit::SetText(const AnsiString& Text) {
  const QString text = platform_internal::ToQString(Text);
  platform_internal::CallQt([&] { W(this)->setText(text); });
}
// A typed character outside GB2312 comes back as '?'.
AnsiString TEdit::Text() const { return platform_internal::FromQString(W(this)->text()); }
void TEdit::SetReadOnly(bool ReadOnly) { W(this)->setReadOnly(ReadOnly); }
