/*
 * Builds Qt message boxes from GB2312 text and hands them to RunMessageBox, whose value MessageDlg
 * returns. Both box functions call EnsureQtApplication first, since Qt cannot create a widget
 * without an application object, and they take the active window as parent. Beep and OpenUrl ask
 * for a hook first and reach the desktop when none is set.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "platform/application.h"
#include "platform/internal/codec.h"
#include "platform/internal/message_box.h"
#include "platform/internal/qt_application.h"
#include "platform/internal/test_hooks.h"

namespace {

QString TitleOf(TMsgDlgType Type) {
  switch (Type) {
    case TMsgDlgType::mtWarning: return QStringLiteral(u"警告");
    case TMsgDlgType::mtError: return QStringLiteral(u"错误");
    case TMsgDlgType::mtInformation: return QStringLiteral(u"信息");
    case TMsgDlgType::mtConfirmation: return QStringLiteral(u"确认");
  }
  // Reached when the value is none of the four enumerators, such as one cast from an integer; the
  // title is then empty.
  return QString();
}

QMessageBox::Icon IconOf(TMsgDlgType Type) {
  switch (Type) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

int32_t MessageDlg(const AnsiString& Msg, TMsgDlgType DlgType, uint32_t Buttons) {
  platform_internal::EnsureQtApplication();
  QMessageBox box(IconOf(DlgType), TitleOf(DlgType), platform_internal::ToQString(Msg), QMessageBox::NoButton,
                  QApplication::activeWindow());
  int first = 0;
  struct B {
    uint32_t bit;
    QMessageBox::StandardButton qt;
    const char16_t* text;
    int result;
  };
  // The order of the rows sets both the order of adding and the default button. With mbNo |
  // mbCancel the Yes and OK rows are skipped, No is added first and becomes the default, and first
  // holds mrNo.
  const B all[] = {{mbYes, QMessageBox::Yes, u"是(&Y)", mrYes},
                   {mbNo, QMessageBox::No, u"否(&N)", mrNo},
                   {mbOK, QMessageBox::Ok, u"确定", mrOk},
                   {mbCancel, QMessageBox::Cancel, u"取消", mrCancel}};
  for (const B& b : all) {
    if ((Buttons & b.bit) == 0) continue;
    QPushButton* pb = box.addButton(b.qt);
    // Replaces Qt's own label for the standard button; the & marks the Alt shortcut letter.
    pb->setText(QString::fromUtf16(b.text));
    if (first == 0) {
      first = b.result;
      box.setDefaultButton(pb);
    }
  }
  if (first == 0) {  // a dialog needs a button to end it
    box.addButton(QMessageBox::Ok)->setText(QStringLiteral(u"确定"));
    first = mrOk;
  }
  return platform_internal::RunMessageBox(&box, first, false);
}

void ShowException(const AnsiString& Msg) {
  platform_internal::EnsureQtApplication();
  // An exception can be shown while there is no Application object, so a fixed title stands in.
  const AnsiString title = Application != nullptr ? Application->Title() : AnsiString("Velmora");
  QMessageBox box(QMessageBox::Critical, platform_internal::ToQString(title), platform_internal::ToQString(Msg),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.addButton(QMessageBox::Ok)->setText(QStringLiteral(u"确定"));
  platform_internal::RunMessageBox(&box, mrOk, true);
}

void Beep() {
  if (platform_internal::Hooks().Beep) {
    platform_internal::Hooks().Beep();
    return;
  }
  QApplication::beep();
}

void OpenUrl(const AnsiString& Url) {
  if (platform_internal::Hooks().OpenUrl) {
    platform_internal::Hooks().OpenUrl(Url);
    return;
  }
  // A failure (no browser, no desktop) passes silently.
  QDesktopServices::openUrl(QUrl(platform_internal::ToQString(Url)));
}
