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
// pixels right of it and 200 below, so its edges are summed in 64 bits; the
// canvas takes them as they are and clips what lies off it.
using Edge = int64_t;

}  // namespace

void PaintZhu::DrawZhu(int32_t X, int32_t Y, const AnsiString& Title, const TZhuInfo& Z, bool IsDayPillar) {
  FillBoxes(Z, IsDayPillar);

  // The title bar takes the canvas's pen as the caller left it.
  Canvas.Brush.Style = TBrushStyle::bsSolid;
  Canvas.Brush.Color = kTitleColor;
  Canvas.Font.Color = kTitleTextColor;
  Canvas.Font.Size = kTitleFontSize;
  const Edge x = X, y = Y;
  Canvas.Rectangle(x, y, x + kColumnWidth, y + kTitleHeight);
  Canvas.TextOut(x + kTitleTextX, y + kTitleTextY, Title);

  OrgX = X;
  // Two rows above the top limit there is no row to name: the origin stays there.
  OrgY = static_cast<int32_t>(std::max<Edge>(y + kOriginDY, INT32_MIN));

  DrawBox(BackBox);
  DrawBox(NaYinBox);
  DrawBox(GanBox);
  DrawBox(ZhiBox);
  if (ShowKongWang) DrawBox(KongWangBox);
  DrawBox(ShiShenBox);
  DrawBox(ChangShengBox);

  // Every hidden stem hangs by a line from the middle of the branch's bottom edge.
  const Edge orgX = OrgX, orgY = OrgY;
  const Edge fromX = (ZhiBox.Left + ZhiBox.Right) / 2 + orgX;
  const Edge fromY = ZhiBox.Bottom + orgY;
  for (int i = 0; i < 3; ++i) {
    if (!ShowCG[i]) continue;
    DrawBox(CangGanBox[i]);
    DrawBox(CGShiShenBox[i]);
    DrawBox(CGChangShengBox[i]);
    Canvas.MoveTo(fromX, fromY);
    Canvas.LineTo((CangGanBox[i].Left + CangGanBox[i].Right) / 2 + orgX, CangGanBox[i].Top + orgY);
  }
}

void PaintZhu::DrawBox(const TZhuBox& B) {
  Canvas.Brush.Style = B.BrushStyle == kHatched ? TBrushStyle::bsVertical : TBrushStyle::bsSolid;
  Canvas.Brush.Color = B.BrushColor;
  Canvas.Pen.Color = kOutlineColor;
  const Edge orgX = OrgX, orgY = OrgY;
  const Edge left = orgX + B.Left, top = orgY + B.Top;
  if (B.IsRect)
    Canvas.Rectangle(left, top, orgX + B.Right, orgY + B.Bottom);
  else
    Canvas.Ellipse(left, top, orgX + B.Right, orgY + B.Bottom);
  Canvas.Font.Color = B.FontColor;
  Canvas.Font.Size = B.FontSize;
  if (!B.Text.empty()) Canvas.TextOut(left + kTextInset, top + kTextInset, B.Text);
}
