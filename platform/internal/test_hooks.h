#pragma once

// Internals of the window layer: where the test driver steps in.

#include <cstdint>
#include <functional>

#include "platform/vcl_types.h"

class QMessageBox;
class TCanvas;
class TForm;

namespace platform_internal {

// Hooks for the test driver. ModalShown runs from inside a modal loop, once
// the form or box has been shown (and a form activated). DialogText records
// every message box's text; IsExceptionBox tells the exception box apart.
struct TestHooks {
  std::function<void(TForm* Form)> ModalShown;
  std::function<void(const AnsiString& Text, bool IsExceptionBox)> DialogText;
  // Under the driver the beep and the opening of a web address are recorded
  // instead of done, so that no test makes a sound or starts a browser.
  std::function<void()> Beep;
  std::function<void(const AnsiString& Url)> OpenUrl;
  // Every drawing call on a canvas (rectangle, ellipse, text, line), and
  // every text with the canvas's settings as it is drawn, so that the driver
  // can tell what was painted and whether anything was.
  std::function<void(const TCanvas& Canvas)> CanvasDrawn;
  std::function<void(const TCanvas& Canvas, int64_t X, int64_t Y, const AnsiString& Text)> CanvasTextOut;
  // Every message box, the exception box too, as it is about to show, so
  // that the driver can record what it shows beside its text (its icon).
  std::function<void(const QMessageBox& Box, bool IsExceptionBox)> BoxShown;
};
TestHooks& Hooks();

}  // namespace platform_internal
