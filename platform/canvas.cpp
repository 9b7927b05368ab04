#include "platform/canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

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

// The columns of one row of a shape, [X0, X1] inclusive, held to the columns
// -1 .. width of the surface: a span held so tells every pixel on the surface
// whether it is inside and whether it is an end, as the whole span would.
struct Span {
  int X0 = 0, X1 = -1;
  bool Has(int x) const { return x >= X0 && x <= X1; }
};

template <typename T>
Span HeldSpan(T X0, T X1, int Width) {
  if (X0 > X1) return Span{};
  const T lo = -1, hi = static_cast<T>(Width);
  return Span{static_cast<int>(std::clamp(X0, lo, hi)), static_cast<int>(std::clamp(X1, lo, hi))};
}

}  // namespace

TCanvas::TCanvas(QImage* Surface) : surface_(Surface) {}

void TCanvas::Drawn() {
  if (platform_internal::Hooks().CanvasDrawn) platform_internal::Hooks().CanvasDrawn(*this);
  if (OnChange) OnChange();
}

namespace {

// Fills the shape whose rows are Top .. Bottom - 1 and whose row y covers
// SpanOf(y): the outline (pixels with a neighbour outside the shape) in the
// pen colour, the rest in the brush. Only the rows on the surface are visited
// and only their columns on it written, so the cost is the surface's at most.
// Writes the surface's rows directly; the surface is 32 bits a pixel.
template <typename SpanOfRow>
void FillShape(QImage* s, int64_t Top, int64_t Bottom, const SpanOfRow& SpanOf, const TBrush& brush,
               const TPen& pen) {
  const QRgb penRgb = platform_internal::ToQColor(pen.Color).rgb();
  const QRgb brushRgb = platform_internal::ToQColor(brush.Color).rgb();
  const bool solid = brush.Style == TBrushStyle::bsSolid;
  if (s->depth() != 32) *s = s->convertToFormat(QImage::Format_RGB32);
  const int width = s->width();
  const int64_t from = std::max<int64_t>(Top, 0), to = std::min<int64_t>(Bottom, s->height());
  for (int64_t y = from; y < to; ++y) {
    const Span sp = SpanOf(y);
    if (sp.X0 > sp.X1) continue;
    auto* line = reinterpret_cast<QRgb*>(s->scanLine(static_cast<int>(y)));
    const bool edgeRow = y == Top || y == Bottom - 1;
    const Span above = edgeRow ? sp : SpanOf(y - 1);
    const Span below = edgeRow ? sp : SpanOf(y + 1);
    const int first = std::max(sp.X0, 0), last = std::min(sp.X1, width - 1);
    for (int x = first; x <= last; ++x) {
      const bool edge = edgeRow || x == sp.X0 || x == sp.X1 || !above.Has(x) || !below.Has(x);
      if (edge)
        line[x] = penRgb;
      else if (solid || x % kHatchSpacing == 0)
        line[x] = brushRgb;
    }
  }
}

}  // namespace

void TCanvas::Rectangle(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom) {
  if (Right < Left) std::swap(Left, Right);
  if (Bottom < Top) std::swap(Top, Bottom);
  if (Right == Left || Bottom == Top) return;
  const Span row = HeldSpan(Left, Right - 1, surface_->width());
  FillShape(surface_, Top, Bottom, [&row](int64_t) { return row; }, Brush, Pen);
  Drawn();
}

void TCanvas::Ellipse(int64_t Left, int64_t Top, int64_t Right, int64_t Bottom) {
  if (Right < Left) std::swap(Left, Right);
  if (Bottom < Top) std::swap(Top, Bottom);
  if (Right == Left || Bottom == Top) return;
  // A pixel belongs to the ellipse when its centre lies inside the ellipse
  // inscribed in the box; so no pixel lies outside the box. The geometry is
  // worked out in doubles, exact for every edge of 32 bits, and no sum of
  // two edges is formed in integers.
  const double left = static_cast<double>(Left), right = static_cast<double>(Right);
  const double rx = (right - left) / 2.0, ry = (static_cast<double>(Bottom) - static_cast<double>(Top)) / 2.0;
  const double cx = left + rx, cy = static_cast<double>(Top) + ry;
  const int width = surface_->width();
  const auto spanOf = [&](int64_t y) {
    const double dy = (static_cast<double>(y) + 0.5 - cy) / ry;
    const double t = 1.0 - dy * dy;
    if (t < 0) return Span{};
    const double hx = rx * std::sqrt(t);
    double x0 = std::max(left, std::ceil(cx - hx - 0.5));
    double x1 = std::min(right - 1, std::floor(cx + hx - 0.5));
    if (x0 > x1) x0 = x1 = std::clamp(std::floor(cx), left, right - 1);  // a row that the curve only grazes: its middle pixel
    return HeldSpan(x0, x1, width);
  };
  FillShape(surface_, Top, Bottom, spanOf, Brush, Pen);
  Drawn();
}

void TCanvas::TextOut(int64_t X, int64_t Y, const AnsiString& Text) {
  if (platform_internal::Hooks().CanvasTextOut) platform_internal::Hooks().CanvasTextOut(*this, X, Y, Text);
  const QString text = platform_internal::ToQString(Text);
  const QFont font = CanvasFont(Font);
  const platform_internal::LineMetrics line = platform_internal::LineMetricsOf(font);
  const int width = QFontMetrics(font).horizontalAdvance(text);
  // A text wholly off the surface, with a line's height to spare on every
  // side for strokes that reach out of their cell, is not drawn: it would
  // show nothing, and its corner need not fit Qt's coordinates.
  const int64_t spare = line.Height;
  const bool off = X >= surface_->width() + spare || X <= -(width + spare) || Y >= surface_->height() + spare ||
                   Y <= -(line.Height + spare);
  if (!off) {
    const int x = static_cast<int>(X), y = static_cast<int>(Y);
    QPainter p(surface_);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (Brush.Style == TBrushStyle::bsSolid) {
      const Cell cell = CellOf(font, line);
      p.fillRect(QRect(x, y + cell.Top, width, cell.Height), platform_internal::ToQColor(Brush.Color));
    }
    p.setFont(font);
    p.setPen(platform_internal::ToQColor(Font.Color));
    p.drawText(QPoint(x, y + line.Ascent), text);
    p.end();
  }
  Drawn();
}

void TCanvas::MoveTo(int64_t X, int64_t Y) {
  penX_ = X;
  penY_ = Y;
}

namespace {

using Wide = __int128;
using UWide = unsigned __int128;

// Where the walk of Bresenham's line puts the minor coordinate at the i-th
// pixel along the major axis, 0 <= i < Major, from the start: (2 i Minor +
// Major) div (2 Major), worked out without forming 2 i Minor, which may not
// fit 128 bits. Minor <= Major < 2^64.
Wide MinorStep(Wide i, Wide Major, Wide Minor) {
  const UWide q = static_cast<UWide>(i) * static_cast<UWide>(Minor);  // < 2^128
  const UWide m = static_cast<UWide>(Major);
  return static_cast<Wide>(q / m) + (2 * (q % m) >= m ? 1 : 0);
}

}  // namespace

void TCanvas::LineTo(int64_t X, int64_t Y) {
  // Bresenham's line from the pen position, without its end pixel. Every
  // step moves one pixel along the major axis, so the steps on the surface's
  // span of that axis are found at once and only they are walked.
  const QRgb c = platform_internal::ToQColor(Pen.Color).rgb();
  const Wide x0 = penX_, y0 = penY_;
  const Wide dx = X > penX_ ? Wide{X} - x0 : x0 - Wide{X};
  const Wide dy = Y > penY_ ? Wide{Y} - y0 : y0 - Wide{Y};
  const int sx = X > penX_ ? 1 : -1, sy = Y > penY_ ? 1 : -1;
  const bool alongX = dx >= dy;
  const Wide steps = alongX ? dx : dy;  // pixels drawn
  const Wide start = alongX ? x0 : y0;
  const int dir = alongX ? sx : sy;
  const Wide size = alongX ? surface_->width() : surface_->height();
  // Steps i with 0 <= start + dir * i < size.
  const Wide lo = std::max<Wide>(0, dir > 0 ? -start : start - size + 1);
  const Wide hi = std::min<Wide>(steps, dir > 0 ? size - start : start + 1);
  for (Wide i = lo; i < hi; ++i) {
    const Wide minor = MinorStep(i, steps, alongX ? dy : dx);
    const Wide px = alongX ? x0 + sx * i : x0 + sx * minor;
    const Wide py = alongX ? y0 + sy * minor : y0 + sy * i;
    if (px >= 0 && py >= 0 && px < surface_->width() && py < surface_->height())
      surface_->setPixel(static_cast<int>(px), static_cast<int>(py), c);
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
