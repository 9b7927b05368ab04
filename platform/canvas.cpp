#include "platform/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/internal/codec.h"
#include "platform/internal/colors.h"
#include "platform/internal/fonts.h"
#include "platform/internal/test_hooks.h"

namespace {

// Hatch lines of a vertical-hatch brush: every 8th column of the surface.
constexpr int kHatchSpacing = 8;

QFont CanvasFont(const TCanvasFont& F) {
  // Sizes are points at 96 dpi, whatever the screen says.
  const int pixels = static_cast<int>(std::lround(F.Size * 96.0 / 72.0));
  return platform_internal::ToQFont(F.Name, pixels, F.Style);
}

// One character cell, the opaque background of a text: the cell of a classic
// bitmap Song face of the font's size, as tall as the font's pixels at 96 dpi
// (the points by 96 / 72, rounded: 9 pt 12 px, 10 pt 13 px, 12 pt 16 px).
// Such a face's line is its cell. The faces standing in here draw their
// characters in the same em but have a taller line, with room above and
// below the characters; the cell stands in the middle of that line, where the
// characters are, so that it holds them as they are drawn and leaves the rest
// of the line to what lies beneath (a 10-point Chinese text in the system
// font: a line of 17 px, its cell the 13 px from 2 px below the corner).
struct Cell {
  int Top = 0;  // from the text's top edge
  int Height = 0;
};

Cell CellOf(const QFont& Font, const platform_internal::LineMetrics& Line) {
  const int height = Font.pixelSize();
  return Cell{std::max(Line.Height - height, 0) / 2, height};
}

// The pixels of a shape as one span of columns per row: [x0, x1] inclusive.
struct Span {
  int x0 = 0, x1 = -1;
  bool Has(int x) const { return x >= x0 && x <= x1; }
};

}  // namespace

TCanvas::TCanvas(QImage* Surface) : surface_(Surface) {}

void TCanvas::Drawn() {
  if (platform_internal::Hooks().CanvasDrawn) platform_internal::Hooks().CanvasDrawn(*this);
  if (OnChange) OnChange();
}

namespace {

void PutPixel(QImage* s, int x, int y, QRgb c) {
  if (x >= 0 && y >= 0 && x < s->width() && y < s->height()) s->setPixel(x, y, c);
}

// Fills a shape given by its spans: the outline (pixels with a neighbour
// outside the shape) in the pen colour, the rest in the brush. Writes the
// surface's rows directly; the surface is 32 bits a pixel.
void FillSpans(QImage* s, int top, const std::vector<Span>& rows, const TBrush& brush, const TPen& pen) {
  const QRgb penRgb = platform_internal::ToQColor(pen.Color).rgb();
  const QRgb brushRgb = platform_internal::ToQColor(brush.Color).rgb();
  const bool solid = brush.Style == TBrushStyle::bsSolid;
  const int n = static_cast<int>(rows.size());
  const int width = s->width(), height = s->height();
  if (s->depth() != 32) *s = s->convertToFormat(QImage::Format_RGB32);
  for (int r = 0; r < n; ++r) {
    const int y = top + r;
    if (y < 0 || y >= height) continue;
    const Span& sp = rows[static_cast<size_t>(r)];
    if (sp.x0 > sp.x1) continue;
    auto* line = reinterpret_cast<QRgb*>(s->scanLine(y));
    const bool edgeRow = r == 0 || r == n - 1;
    const Span& above = edgeRow ? sp : rows[static_cast<size_t>(r - 1)];
    const Span& below = edgeRow ? sp : rows[static_cast<size_t>(r + 1)];
    const int from = std::max(sp.x0, 0), to = std::min(sp.x1, width - 1);
    for (int x = from; x <= to; ++x) {
      const bool edge = edgeRow || x == sp.x0 || x == sp.x1 || !above.Has(x) || !below.Has(x);
      if (edge)
        line[x] = penRgb;
      else if (solid || x % kHatchSpacing == 0)
        line[x] = brushRgb;
    }
  }
}

}  // namespace

void TCanvas::Rectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
  if (Right < Left) std::swap(Left, Right);
  if (Bottom < Top) std::swap(Top, Bottom);
  if (Right - Left < 1 || Bottom - Top < 1) return;
  std::vector<Span> rows(static_cast<size_t>(Bottom - Top), Span{Left, Right - 1});
  FillSpans(surface_, Top, rows, Brush, Pen);
  Drawn();
}

void TCanvas::Ellipse(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
  if (Right < Left) std::swap(Left, Right);
  if (Bottom < Top) std::swap(Top, Bottom);
  const int w = Right - Left, h = Bottom - Top;
  if (w < 1 || h < 1) return;
  // A pixel belongs to the ellipse when its centre lies inside the ellipse
  // inscribed in the box; so no pixel lies outside the box.
  const double cx = Left + w / 2.0, cy = Top + h / 2.0, rx = w / 2.0, ry = h / 2.0;
  std::vector<Span> rows(static_cast<size_t>(h));
  for (int r = 0; r < h; ++r) {
    const double dy = (Top + r + 0.5 - cy) / ry;
    const double t = 1.0 - dy * dy;
    if (t < 0) continue;
    const double hx = rx * std::sqrt(t);
    Span sp;
    sp.x0 = std::max(Left, static_cast<int>(std::ceil(cx - hx - 0.5)));
    sp.x1 = std::min(Right - 1, static_cast<int>(std::floor(cx + hx - 0.5)));
    if (sp.x0 > sp.x1) {  // a row that the curve only grazes: its middle pixel
      sp.x0 = sp.x1 = std::clamp(static_cast<int>(std::floor(cx)), Left, Right - 1);
    }
    rows[static_cast<size_t>(r)] = sp;
  }
  FillSpans(surface_, Top, rows, Brush, Pen);
  Drawn();
}

void TCanvas::TextOut(int32_t X, int32_t Y, const AnsiString& Text) {
  if (platform_internal::Hooks().CanvasTextOut) platform_internal::Hooks().CanvasTextOut(*this, X, Y, Text);
  const QString text = platform_internal::ToQString(Text);
  const QFont font = CanvasFont(Font);
  const platform_internal::LineMetrics line = platform_internal::LineMetricsOf(font);
  QPainter p(surface_);
  p.setRenderHint(QPainter::Antialiasing, false);
  if (Brush.Style == TBrushStyle::bsSolid) {
    const Cell cell = CellOf(font, line);
    p.fillRect(QRect(X, Y + cell.Top, QFontMetrics(font).horizontalAdvance(text), cell.Height),
               platform_internal::ToQColor(Brush.Color));
  }
  p.setFont(font);
  p.setPen(platform_internal::ToQColor(Font.Color));
  p.drawText(QPoint(X, Y + line.Ascent), text);
  p.end();
  Drawn();
}

void TCanvas::MoveTo(int32_t X, int32_t Y) {
  penX_ = X;
  penY_ = Y;
}

void TCanvas::LineTo(int32_t X, int32_t Y) {
  // Bresenham's line from the pen position, without its end pixel.
  const QRgb c = platform_internal::ToQColor(Pen.Color).rgb();
  int x = penX_, y = penY_;
  const int dx = std::abs(X - x), sx = x < X ? 1 : -1;
  const int dy = -std::abs(Y - y), sy = y < Y ? 1 : -1;
  int err = dx + dy;
  while (x != X || y != Y) {
    PutPixel(surface_, x, y, c);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  penX_ = X;
  penY_ = Y;
  Drawn();
}

int32_t TCanvas::TextWidth(const AnsiString& Text) {
  return QFontMetrics(CanvasFont(Font)).horizontalAdvance(platform_internal::ToQString(Text));
}

int32_t TCanvas::TextHeight(const AnsiString& Text) {
  (void)Text;
  const QFont font = CanvasFont(Font);
  return CellOf(font, platform_internal::LineMetricsOf(font)).Height;
}

TColor TCanvas::Pixel(int32_t X, int32_t Y) const {
  if (X < 0 || Y < 0 || X >= surface_->width() || Y >= surface_->height()) return clBlack;
  return platform_internal::FromQRgb(surface_->pixel(X, Y));
}
