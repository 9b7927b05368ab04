#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "base/ansistring.h"

// Basic types of the window layer: colours, fonts, events and the typed
// exceptions that event dispatch shows in the exception box.

// A 24-bit colour, blue in the high byte: 0x00BBGGRR.
using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// The system colours, as fixed values: the layer does not follow the
// desktop's colour scheme, so that every window looks the same everywhere.
constexpr TColor clBtnFace = 0xF0F0F0;
constexpr TColor clBtnText = 0x000000;
constexpr TColor clWindow = 0xFFFFFF;
constexpr TColor clWindowText = 0x000000;
constexpr TColor clInfoText = 0x000000;

enum TFontStyle : uint8_t { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// The two faces the windows are set in: the system's sans-serif, and the
// Song face of Chinese text.
inline constexpr const char* kSystemFace = "MS Sans Serif";
inline constexpr const char* kSongFace = "宋体";

// A font by face and pixel height (the character height, not scaled with the
// desktop's font settings).
struct TFont {
  AnsiString Name = kSystemFace;
  int32_t Height = 11;  // pixels
  TColor Color = clWindowText;
  uint8_t Style = fsNone;  // TFontStyle bits
};

inline TFont MakeFont(const char* Face, int32_t Height, TColor Color = clWindowText, uint8_t Style = fsNone) {
  TFont f;
  f.Name = Face;
  f.Height = Height;
  f.Color = Color;
  f.Style = Style;
  return f;
}

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Shift state bits of a mouse or key event.
using TShiftState = uint32_t;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64;

enum class TCursor { crDefault, crHandPoint, crDrag };

enum TModalResult : int32_t { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;

// Failures are typed exceptions. They are caught in exactly one place, where
// the layer dispatches an event, and shown in the exception box.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const AnsiString& Msg) : std::runtime_error(Msg), Message(Msg) {}
  AnsiString Message;  // GB2312
};

// A value that cannot be converted: a date or time out of range.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A file that exists but cannot be opened or read; Message carries the system's reason.
class EInOutError : public Exception {
 public:
  EInOutError(const AnsiString& Msg, int32_t Code) : Exception(Msg), ErrorCode(Code) {}
  int32_t ErrorCode;
};
