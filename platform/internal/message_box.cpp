#include "platform/internal/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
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

// A window manager sets a box's title beside the icon and the three buttons
// of its title bar, and cuts the title where the box is narrower than that:
// the exception box of a short message showed "V... a" for "Velmora". Like
// a Windows message box, a box is made wide enough for its title: the title
// in the bold face of title bars, and room for the icon and buttons, taken
// as this many lines of that face.
constexpr int kTitleBarExtrasInLines = 8;

void MakeRoomForTitle(QMessageBox* Box) {
  auto* grid = qobject_cast<QGridLayout*>(Box->layout());
  if (grid == nullptr) return;
  QFont titleFont = Box->font();
  titleFont.setBold(true);
  const QFontMetrics metrics(titleFont);
  const int room = metrics.horizontalAdvance(Box->windowTitle()) + kTitleBarExtrasInLines * metrics.height();
  grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

int32_t RunMessageBox(QMessageBox* Box, int FirstButtonResult, bool IsExceptionBox) {
  MakeRoomForTitle(Box);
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
