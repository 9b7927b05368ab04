/*
 * Joins the windows to Qt: it sets up the application object with a fixed look, converts colours
 * and fonts, and runs message boxes modally. Modal showings share one stack. RunMessageBox pushes
 * its box before entering Qt's loop and pops it after, while EndInnermostModal, called from inside
 * that loop, only asks the top entry to finish. EnsureQtApplication has to run before any widget
 * is made.
 */
#include "platform/internal/qt_bridge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/forms.h"

namespace platform_internal {

int& DispatchDepth();  // application.cpp

namespace {

int g_argc = 1;
char g_arg0[] = "velmora";
char* g_argv[] = {g_arg0, nullptr};

void ApplyFixedLook(QApplication* app) {
  app->setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QPalette pal;
  const QColor face = ToQColor(clBtnFace);
  pal.setColor(QPalette::Window, face);
  pal.setColor(QPalette::Button, face);
  pal.setColor(QPalette::Base, ToQColor(clWindow));
  pal.setColor(QPalette::AlternateBase, face);
  pal.setColor(QPalette::WindowText, ToQColor(clWindowText));
  pal.setColor(QPalette::Text, ToQColor(clWindowText));
  pal.setColor(QPalette::ButtonText, ToQColor(clBtnText));
  pal.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
  pal.setColor(QPalette::ToolTipText, ToQColor(clInfoText));
  pal.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
  pal.setColor(QPalette::HighlightedText, Qt::white);
  pal.setColor(QPalette::Light, Qt::white);
  pal.setColor(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
  pal.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
  pal.setColor(QPalette::Dark, ToQColor(clGray));
  pal.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
  // The calls above set a role for all groups, so the disabled greys come after them or would be
  // overwritten.
  pal.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGray));
  pal.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGray));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clGray));
  app->setPalette(pal);
  app->setFont(MakeFont("MS Sans Serif", 12, fsNone));
  QApplication::setQuitOnLastWindowClosed(false);
}

std::vector<ModalEntry>& ModalStack() {
  static std::vector<ModalEntry> stack;
  return stack;
}

}  // namespace

void EnsureQtApplication() {
  if (QApplication::instance() != nullptr) return;
  // Pixel sizes are fixed: no scaling by the screen's resolution.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // A scale factor inherited from the user's environment would enlarge the pixel sizes, so these
  // are removed before Qt reads them.
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
  qputenv("QT_FONT_DPI", "96");
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  auto* app = new QApplication(g_argc, g_argv);
  ApplyFixedLook(app);
}

QColor ToQColor(TColor Color) {
  return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                static_cast<int>((Color >> 16) & 0xFF));
}

// Qt holds red in the high byte of the low 24 bits, so 0xFF996633 becomes 0x00336699 and the alpha
// is dropped.
TColor FromQRgb(unsigned int Rgb) {
  return static_cast<TColor>(qRed(Rgb)) | (static_cast<TColor>(qGreen(Rgb)) << 8) |
         (static_cast<TColor>(qBlue(Rgb)) << 16);
}

QString MapFontFace(const AnsiString& Name) {
  // Faces the windows name, mapped to installed faces that carry every GB2312
  // character: a sans-serif for the system font, a Ming (Song) face for 宋体.
  if (Name == "MS Sans Serif" || Name == "System" || Name == "Tahoma" || Name == "Arial" || Name.empty())
    return QStringLiteral("WenQuanYi Zen Hei");
  if (Name == "宋体" || Name == "SimSun" || Name == "新宋体" || Name == "NSimSun")
    return QStringLiteral("AR PL UMing CN");
  if (Name == "黑体" || Name == "SimHei") return QStringLiteral("WenQuanYi Zen Hei");
  return ToQString(Name);
}

QFont MakeFont(const AnsiString& Name, int32_t PixelHeight, uint8_t Style) {
  QFont f(MapFontFace(Name));
  // Qt needs a pixel size above zero: -16 and 16 both give 16, and 0 gives 12.
  f.setPixelSize(PixelHeight > 0 ? PixelHeight : (PixelHeight < 0 ? -PixelHeight : 12));
  f.setBold((Style & fsBold) != 0);
  f.setItalic((Style & fsItalic) != 0);
  f.setUnderline((Style & fsUnderline) != 0);
  f.setStyleHint(QFont::SansSerif);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

void ApplyFont(QWidget* Widget, const TFont& Font) {
  Widget->setFont(MakeFont(Font.Name, Font.Height, Font.Style));
  // Starts from the widget's own palette so that its background roles survive. Three text roles
  // are set because labels, fields and buttons draw their text with different ones.
  QPalette pal = Widget->palette();
  const QColor c = ToQColor(Font.Color);
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::Text, c);
  pal.setColor(QPalette::ButtonText, c);
  Widget->setPalette(pal);
}

// Handlers inside the new loop count from zero, as if nothing were being dispatched outside it;
// the destructor puts the outer count back, also when an exception leaves the scope.
ModalLoopScope::ModalLoopScope() : savedDepth_(DispatchDepth()) { DispatchDepth() = 0; }
ModalLoopScope::~ModalLoopScope() { DispatchDepth() = savedDepth_; }

void PushModal(const ModalEntry& Entry) { ModalStack().push_back(Entry); }
void PopModal() {
  if (!ModalStack().empty()) ModalStack().pop_back();
}
// The pointer goes into a vector, so a later PushModal or PopModal can invalidate it.
const ModalEntry* InnermostModal() { return ModalStack().empty() ? nullptr : &ModalStack().back(); }

namespace {
QMessageBox::StandardButton ButtonOfResult(int32_t Result) {
  switch (Result) {
    case mrYes: return QMessageBox::Yes;
    case mrNo: return QMessageBox::No;
    case mrOk: return QMessageBox::Ok;
    case mrCancel: return QMessageBox::Cancel;
    default: return QMessageBox::Cancel;
  }
}
}  // namespace

void EndInnermostModal(int32_t ModalResult) {
  const ModalEntry* e = InnermostModal();
  if (e == nullptr) return;
  if (e->Box != nullptr) {
    // done makes exec return the button's code, which RunMessageBox turns back into a modal
    // result: mrNo to No to mrNo. The entry stays on the stack until exec has returned.
    e->Box->done(ButtonOfResult(ModalResult));
  } else if (e->Form != nullptr) {
    // mrNone would mean no result, so it is replaced with mrCancel.
    e->Form->SetModalResult(ModalResult == mrNone ? mrCancel : ModalResult);
  }
}

TestHooks& Hooks() {
  static TestHooks hooks;
  return hooks;
}

namespace {

QWidget* BoxCaller(const QMessageBox* Box) {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active != Box) return active;
  // A box's own entry has no form and is passed over, so a box above another box reaches the form
  // beneath both.
  for (auto e = ModalStack().rbegin(); e != ModalStack().rend(); ++e)
    if (e->Form != nullptr) return e->Form->Widget();
  if (Application != nullptr && Application->MainForm() != nullptr) return Application->MainForm()->Widget();
  return nullptr;
}

}  // namespace

int32_t RunMessageBox(QMessageBox* Box, int FirstButtonResult, bool IsExceptionBox) {
  if (Hooks().DialogText) Hooks().DialogText(FromQString(Box->text()), IsExceptionBox);
  ModalLoopScope scope;
  // Pushed before exec so that a hook or handler running in the box's loop can end it through
  // EndInnermostModal.
  PushModal(ModalEntry{nullptr, Box, FirstButtonResult});
  if (Hooks().ModalShown) {
    QPointer<QMessageBox> box(Box);
    // The timer cannot fire until exec processes events, so the hook finds the box shown. Both
    // conditions are tested again then, as the box or the hook may have gone in between.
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
  // The guarded pointer is null if the window was destroyed during the loop.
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
