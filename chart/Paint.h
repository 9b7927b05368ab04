#pragma once

#include <cstdint>

#include "analysis/InheriBody.h"
#include "platform/canvas.h"

// One box of a chart column: a rectangle or an ellipse with a fill and a
// short text. The edges are relative to the column origin (OrgX, OrgY).
struct TZhuBox {
  int32_t FontSize{};    // points
  int32_t Left{};
  int32_t Top{};
  int32_t Right{};       // exclusive, as the canvas takes it
  int32_t Bottom{};      // exclusive
  uint8_t BrushStyle{};  // 0 solid, 3 vertical hatch
  AnsiString Text;       // GB2312, at most 6 bytes
  TColor BrushColor{};
  TColor FontColor{};
  bool IsRect{};         // false: the ellipse in the same bounding rectangle
};

// The chart painter: the analysis of one person (MyBody) plus the model of a
// chart column, which it paints once per analysed pillar on a canvas owned by
// the caller. One painter paints the columns of one chart and is freed; the
// bases stay fixed for its life.
class PaintZhu : public MyBody {
 public:
  TCanvas& Canvas;
  TColor StageColor[12]{};  // by stage, 0 长生 .. 11 养
  TColor WuXingColor[5]{};  // by element code
  int32_t OrgX{};
  int32_t OrgY{};
  int32_t KWBasis{};        // void basis 1..9; any other value names no pillar
  int32_t WSBasis{};        // twelve-stage basis 1..9; likewise
  TZhuBox BackBox;
  TZhuBox NaYinBox;
  TZhuBox GanBox;
  TZhuBox ZhiBox;
  TZhuBox KongWangBox;
  TZhuBox ShiShenBox;
  TZhuBox ChangShengBox;
  TZhuBox CangGanBox[3];
  TZhuBox CGShiShenBox[3];
  TZhuBox CGChangShengBox[3];
  bool ShowKongWang{};
  bool ShowCG[3]{};

  PaintZhu(uint8_t sex, const TDateRec& birth, const TDateRec& curDate, int32_t wsBasis, int32_t kwBasis,
           TCanvas& canvas);

  void FillBoxes(const TZhuInfo& Z, bool IsDayPillar);
  void DrawZhu(int32_t X, int32_t Y, const AnsiString& Title, const TZhuInfo& Z, bool IsDayPillar);
  void DrawBox(const TZhuBox& B);

 private:
  // The reference slot 0..8 of the pillar that a basis names, or -1 when it
  // names none: outside 1..9, or a luck that has not begun.
  int32_t BasisSlot(int32_t Basis) const;
  void InitBoxes();
  TColor ElementColor(uint32_t WuXing) const;
  void FillStage(TZhuBox& B, const TGanInfo& G, int32_t Slot) const;
};
