#include "platform/internal/message_box.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "platform/internal/codec.h"
#include "platform/internal/modal_stack.h"
#include "platform/internal/test_hooks.h"

namespace platform_internal {

int32_t RunMessageBox(QMessageBox* Box, int FirstButtonResult, bool IsExceptionBox) {
  if (Hooks().DialogText) Hooks().DialogText(FromQString(Box->text()), IsExceptionBox);
  ModalLoopScope scope;
  PushModal(ModalEntry{nullptr, Box, FirstButtonResult});
  if (Hooks().ModalShown) {
    QPointer<QMessageBox> box(Box);
    QTimer::singleShot(0, Box, [box] {
      if (box && Hooks().ModalShown) Hooks().ModalShown(nullptr);
    });
  }
  const int r = Box->exec();
  PopModal();
  switch (r) {
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Cancel: return mrCancel;
    default: return mrCancel;
  }
}

}  // namespace platform_internal
