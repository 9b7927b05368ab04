#pragma once

#include "platform/vcl_types.h"

class QImage;

enum class TBrushStyle { bsSolid, bsVertical };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TPen {
  TColor Color = clBlack;  // always 1 pixel wide
};

struct TCanvasFont {
  AnsiString Name = kSystemFace;
  TColor Color = clBlack;
  int32_t Size = 8;  // points at 96 dpi
  uint8_t Style = fsNone;
};

// A drawing surface of pixels. Brush, Pen and Font are read at each drawing
// call. Rectangles and ellipses are given by left, top, right and bottom with
// the right and bottom edges exclusive. No antialiasing: every edge is where
// the numbers say. While the brush is solid, text is drawn on an opaque
// background of the brush colour, one character cell high; while it is
// hatched, the vertical lines are in the brush colour, the pixels between them
// stay as they were, and text has no background.
class TCanvas {
 public:
  explicit TCanvas(QImage* Surface);

  TBrush Brush;
  TPen Pen;
  TCanvasFont Font;

  void Rectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
  void Ellipse(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
  void TextOut(int32_t X, int32_t Y, const AnsiString& Text);  // top-left corner of the text
  void MoveTo(int32_t X, int32_t Y);
  void LineTo(int32_t X, int32_t Y);  // the end pixel itself is not drawn
  int32_t TextWidth(const AnsiString& Text);
  int32_t TextHeight(const AnsiString& Text);  // one character cell

  TColor Pixel(int32_t X, int32_t Y) const;  // for tests and pictures

  // Called after drawing so that the image on screen shows it.
  std::function<void()> OnChange;

 private:
  void Drawn();  // after every drawing call

  QImage* surface_;
  int32_t penX_ = 0, penY_ = 0;
};
