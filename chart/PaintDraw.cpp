// Painting of one chart column on the painter's canvas.
#include "chart/Paint.h"

#include <algorithm>
#include <climits>

namespace {

constexpr TColor kTitleColor = clNavy;
constexpr TColor kTitleTextColor = clWhite;
constexpr int32_t kTitleFontSize = 10;
constexpr int32_t kColumnWidth = 92;
constexpr int32_t kTitleHeight = 25;
constexpr int32_t kTitleTextX = 32;  // from the column's left edge
constexpr int32_t kTitleTextY = 5;
// The boxes' edges count from two pixels above the title bar's top, which
// leaves one free row between the bar and the ground.
constexpr int32_t kOriginDY = -2;
constexpr TColor kOutlineColor = clBlack;
constexpr int32_t kTextInset = 2;  // a box's text from its top-left corner

constexpr uint8_t kHatched = 3;

// A column may be placed anywhere in the Int32 range, and its parts reach 92
// pixels right of it and 200 below, so every edge is worked out in 64 bits.
// The canvas takes Int32 and adds to what it is given (a text's ascent and
// width, a line's steps), so an edge is handed over held within kFarOff of
// the canvas's origin: an image is a few thousand pixels across, and a part
// held there lies off it just as it would have unheld. Two edges a few
// pixels apart stay as close.
constexpr int64_t kFarOff = int64_t{1} << 24;
int32_t Held(int64_t Edge) { return static_cast<int32_t>(std::clamp(Edge, -kFarOff, kFarOff)); }

}  // namespace

void PaintZhu::DrawZhu(int32_t X, int32_t Y, const AnsiString& Title, const TZhuInfo& Z, bool IsDayPillar) {
  FillBoxes(Z, IsDayPillar);

  // The title bar takes the canvas's pen as the caller left it.
  Canvas.Brush.Style = TBrushStyle::bsSolid;
  Canvas.Brush.Color = kTitleColor;
  Canvas.Font.Color = kTitleTextColor;
  Canvas.Font.Size = kTitleFontSize;
  const int64_t x = X, y = Y;
  Canvas.Rectangle(Held(x), Held(y), Held(x + kColumnWidth), Held(y + kTitleHeight));
  Canvas.TextOut(Held(x + kTitleTextX), Held(y + kTitleTextY), Title);

  OrgX = X;
  // Two rows above the top limit there is no row to name: the origin stays there.
  OrgY = static_cast<int32_t>(std::max<int64_t>(y + kOriginDY, INT32_MIN));

  DrawBox(BackBox);
  DrawBox(NaYinBox);
  DrawBox(GanBox);
  DrawBox(ZhiBox);
  if (ShowKongWang) DrawBox(KongWangBox);
  DrawBox(ShiShenBox);
  DrawBox(ChangShengBox);

  // Every hidden stem hangs by a line from the middle of the branch's bottom edge.
  const int64_t orgX = OrgX, orgY = OrgY;
  const int64_t fromX = (int64_t{ZhiBox.Left} + ZhiBox.Right) / 2 + orgX;
  const int64_t fromY = ZhiBox.Bottom + orgY;
  for (int i = 0; i < 3; ++i) {
    if (!ShowCG[i]) continue;
    DrawBox(CangGanBox[i]);
    DrawBox(CGShiShenBox[i]);
    DrawBox(CGChangShengBox[i]);
    Canvas.MoveTo(Held(fromX), Held(fromY));
    Canvas.LineTo(Held((int64_t{CangGanBox[i].Left} + CangGanBox[i].Right) / 2 + orgX),
                  Held(CangGanBox[i].Top + orgY));
  }
}

void PaintZhu::DrawBox(const TZhuBox& B) {
  Canvas.Brush.Style = B.BrushStyle == kHatched ? TBrushStyle::bsVertical : TBrushStyle::bsSolid;
  Canvas.Brush.Color = B.BrushColor;
  Canvas.Pen.Color = kOutlineColor;
  const int64_t orgX = OrgX, orgY = OrgY;
  const int64_t left = orgX + B.Left, top = orgY + B.Top;
  if (B.IsRect)
    Canvas.Rectangle(Held(left), Held(top), Held(orgX + B.Right), Held(orgY + B.Bottom));
  else
    Canvas.Ellipse(Held(left), Held(top), Held(orgX + B.Right), Held(orgY + B.Bottom));
  Canvas.Font.Color = B.FontColor;
  Canvas.Font.Size = B.FontSize;
  if (!B.Text.empty()) Canvas.TextOut(Held(left + kTextInset), Held(top + kTextInset), B.Text);
}
