#pragma once

// Internals of the window layer, shared by its source files. Includes Qt, so
// it is never included by the layer's public headers.

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <vector>

#include "platform/vcl_types.h"

class QMessageBox;
class QWidget;
class TCanvas;
class TForm;
class TControl;
class TWinControl;

namespace platform_internal {

// Creates the Qt application object on first use, with the settings that keep
// every pixel size fixed (no high-dpi scaling, fixed palette and style).
void EnsureQtApplication();

// GB2312 bytes <-> Unicode. Bytes that are no valid GB2312 become U+FFFD;
// characters outside GB2312 become '?'.
QString ToQString(const AnsiString& Text);
AnsiString FromQString(const QString& Text);

QColor ToQColor(TColor Color);
TColor FromQRgb(unsigned int Rgb);

// The installed face that stands in for a face name used by the windows.
QString MapFontFace(const AnsiString& Name);
QFont MakeFont(const AnsiString& Name, int32_t PixelHeight, uint8_t Style);
void ApplyFont(QWidget* Widget, const TFont& Font);

// A message loop of its own (a modal form or dialog) is an outermost level of
// event dispatch: handlers run inside it catch their exceptions there.
class ModalLoopScope {
 public:
  ModalLoopScope();
  ~ModalLoopScope();
  ModalLoopScope(const ModalLoopScope&) = delete;
  ModalLoopScope& operator=(const ModalLoopScope&) = delete;

 private:
  int savedDepth_;
};

// The stack of modal showings, innermost last: a form or a message box.
struct ModalEntry {
  TForm* Form = nullptr;
  QMessageBox* Box = nullptr;
  int FirstButtonResult = 0;  // for a box
};
void PushModal(const ModalEntry& Entry);
void PopModal();
const ModalEntry* InnermostModal();
// Ends the innermost modal showing with the given modal result.
void EndInnermostModal(int32_t ModalResult);

// Hooks for the test driver. ModalShown runs from inside a modal loop, once
// the form or box has been shown (and a form activated). DialogText records
// every message box's text; IsExceptionBox tells the exception box apart.
struct TestHooks {
  std::function<void(TForm* Form)> ModalShown;
  std::function<void(const AnsiString& Text, bool IsExceptionBox)> DialogText;
  // The test tool's own static devices outlive the program's exit handlers,
  // so under the driver the Qt application object is left to the system.
  bool KeepQtApplicationAtExit = false;
  // Under the driver the beep and the opening of a web address are recorded
  // instead of done, so that no test makes a sound or starts a browser.
  std::function<void()> Beep;
  std::function<void(const AnsiString& Url)> OpenUrl;
  // Every drawing call on a canvas (rectangle, ellipse, text, line), and
  // every text with the canvas's settings as it is drawn, so that the driver
  // can tell what was painted and whether anything was.
  std::function<void(const TCanvas& Canvas)> CanvasDrawn;
  std::function<void(const TCanvas& Canvas, int32_t X, int32_t Y, const AnsiString& Text)> CanvasTextOut;
};
TestHooks& Hooks();

// Shows a message box modally (or lets the test driver answer it) and returns
// the modal result of the button pressed.
int32_t RunMessageBox(QMessageBox* Box, int FirstButtonResult, bool IsExceptionBox);

// Lays out the aligned children of a container again.
void Realign(TWinControl* Parent);

// Tab and Shift+Tab on a form: the focus goes to the next or the previous
// control by the tab orders of the controls and their containers.
bool MoveFocus(TWinControl* Form, bool Forward);

}  // namespace platform_internal

namespace platform_internal {
// Every form alive, in the order they were made.
std::vector<TForm*>& LiveForms();
// The form that CreateForm made first, if any.
TForm*& AdoptedMainForm();
}  // namespace platform_internal
