#include "platform/internal/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/internal/codec.h"
#include "platform/internal/modal_stack.h"
#include "platform/internal/test_hooks.h"

namespace platform_internal {

namespace {

// The window a box stands over: the active one, else the innermost modal
// form, else the main form.
QWidget* BoxCaller(const QMessageBox* Box) {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active != Box) return active;
  if (TForm* form = InnermostModalForm()) return form->Widget();
  if (Application != nullptr && Application->MainForm() != nullptr) return Application->MainForm()->Widget();
  return nullptr;
}

}  // namespace

int32_t RunMessageBox(QMessageBox* Box, int FirstButtonResult, bool IsExceptionBox) {
  if (Hooks().DialogText) Hooks().DialogText(FromQString(Box->text()), IsExceptionBox);
  if (Hooks().BoxShown) Hooks().BoxShown(*Box, IsExceptionBox);
  ModalLoopScope scope;
  PushModal(ModalEntry{nullptr, Box, FirstButtonResult});
  if (Hooks().ModalShown) {
    QPointer<QMessageBox> box(Box);
    QTimer::singleShot(0, Box, [box] {
      if (box && Hooks().ModalShown) Hooks().ModalShown(nullptr);
    });
  }
  // The window the box stands over takes the focus back when it closes, as
  // at the end of a modal form; that is no activation. Boxes may follow one
  // another before the window system has made that window active again, so
  // the window is also found from the modal forms and the main form.
  QPointer<QWidget> caller = BoxCaller(Box);
  const int r = Box->exec();
  PopModal();
  if (caller && caller->isVisible()) caller->activateWindow();
  switch (r) {
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Cancel: return mrCancel;
    default: return mrCancel;
  }
}

}  // namespace platform_internal
