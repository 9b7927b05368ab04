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
//
// Coordinates may lie anywhere in 64 bits: what falls off the surface is
// clipped before any work is done for it, so a shape or a line far larger
// than the surface costs what its visible part costs.
class TCanvas {
 public:
  explicit TCanvas(QImage* Surface);

  TBrush Brush;
  TPen Pen;
  TCanvasFont Font;

  void Rectangle(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom);
  void Ellipse(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom);
  void TextOut(int64_t X, int64_t Y, const AnsiString& Text);  // top-left corner of the text
  void MoveTo(int64_t X, int64_t Y);
  void LineTo(int64_t X, int64_t Y);  // the end pixel itself is not drawn
  int32_t TextWidth(const AnsiString& Text);
  int32_t TextHeight(const AnsiString& Text);  // one character cell

  TColor Pixel(int32_t X, int32_t Y) const;  // for tests and pictures

  // Called after drawing so that the image on screen shows it.
  std::function<void()> OnChange;

 private:
  void Drawn();  // after every drawing call

  QImage* surface_;
  int64_t penX_ = 0, penY_ = 0;
};
