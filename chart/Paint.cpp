// The chart column model: the colour tables, the boxes of a column and their
// loading from one analysed pillar.
#include "chart/Paint.h"

#include <cstddef>

namespace {

// Fill of a twelve-stage ellipse: red 200, blue 180, green falling by 20
// from 长生 to 养, so that the stages read from light to deep.
constexpr TColor kStageColor[12] = {
    0x00B4F0C8,  //  0 长生
    0x00B4DCC8,  //  1 沐浴
    0x00B4C8C8,  //  2 冠带
    0x00B4B4C8,  //  3 建禄
    0x00B4A0C8,  //  4 帝旺
    0x00B48CC8,  //  5 衰
    0x00B478C8,  //  6 病
    0x00B464C8,  //  7 死
    0x00B450C8,  //  8 墓
    0x00B43CC8,  //  9 绝
    0x00B428C8,  // 10 胎
    0x00B414C8,  // 11 养
};

// Colour of an element, by TWuXing code.
constexpr TColor kWuXingColor[5] = {
    clWhite,   // 0 金
    clBlack,   // 1 水
    clGreen,   // 2 木
    clRed,     // 3 火
    clYellow,  // 4 土
};

constexpr TColor kGroundColor = clSilver;     // the column's ground
constexpr TColor kVoidColor = clWhite;        // the void ellipse
constexpr TColor kMarkTextColor = clBlack;    // texts of the stage and void marks
constexpr TColor kMissingColor = clBlack;     // an element or stage code without a colour

constexpr uint8_t kSolid = 0;
constexpr uint8_t kHatched = 3;
constexpr size_t kMaxText = 6;  // bytes of a box text

constexpr const char* kDayMaster = "日元";
constexpr const char* kVoidMark = "空亡";

// The fixed boxes of a column, relative to its origin.
struct BoxRow {
  TZhuBox PaintZhu::*Box;
  int32_t Left, Top, Right, Bottom;
  bool IsRect;
  int32_t FontSize;
};
constexpr BoxRow kBoxes[] = {
    {&PaintZhu::BackBox,       0,  28, 92, 202, true,  10},
    {&PaintZhu::NaYinBox,      47, 30, 90, 52,  true,  10},
    {&PaintZhu::GanBox,        6,  86, 36, 116, true,  16},
    {&PaintZhu::ZhiBox,        40, 86, 70, 116, true,  16},
    {&PaintZhu::KongWangBox,   46, 58, 76, 78,  false, 10},
    {&PaintZhu::ShiShenBox,    6,  58, 36, 78,  true,  10},
    {&PaintZhu::ChangShengBox, 6,  30, 36, 50,  false, 10},
};

// The three boxes of each hidden stem; their left edge is kCangGanX[i].
constexpr int32_t kCangGanX[3] = {2, 32, 62};
constexpr int32_t kCangGanWidth = 28;
struct StackRow {
  TZhuBox (PaintZhu::*Boxes)[3];
  int32_t Top, Bottom;
  bool IsRect;
};
constexpr StackRow kStack[] = {
    {&PaintZhu::CangGanBox,      130, 150, true},
    {&PaintZhu::CGShiShenBox,    155, 175, true},
    {&PaintZhu::CGChangShengBox, 180, 200, false},
};
constexpr int32_t kStackFontSize = 10;

// The pillar that each basis names, as a reference slot; -1 for none.
// Bases 7 and 8 are the lucks, which take slots 7 and 6 and exist only once
// they have begun.
constexpr int32_t kBasisSlot[10] = {
    -1,  // 0: none
    0,   // 1 年柱
    1,   // 2 月柱
    2,   // 3 日柱
    3,   // 4 时柱
    4,   // 5 命宫
    5,   // 6 胎元
    7,   // 7 大运
    6,   // 8 小运
    8,   // 9 流年
};
constexpr int32_t kBasisDaYun = 7;
constexpr int32_t kBasisXiaoYun = 8;

// A name from one of the engine's tables, cut to a box's width. A code
// outside the table (such as nayin 30, a pair that is no pillar) has no name
// and gives the empty text.
template <size_t N>
AnsiString NameOf(const char* const (&Table)[N], uint32_t Code) {
  if (Code >= N || Table[Code] == nullptr) return AnsiString();
  AnsiString s = Table[Code];
  if (s.size() > kMaxText) s.resize(kMaxText);
  return s;
}

}  // namespace

PaintZhu::PaintZhu(uint8_t sex, const TDateRec& birth, const TDateRec& curDate, int32_t wsBasis, int32_t kwBasis,
                   TCanvas& canvas)
    : MyBody(sex, birth, curDate), Canvas(canvas) {
  KWBasis = kwBasis;
  WSBasis = wsBasis;
  for (size_t i = 0; i < 12; ++i) StageColor[i] = kStageColor[i];
  for (size_t i = 0; i < 5; ++i) WuXingColor[i] = kWuXingColor[i];
  InitBoxes();
}

void PaintZhu::InitBoxes() {
  for (const BoxRow& row : kBoxes) {
    TZhuBox& b = this->*row.Box;
    b = TZhuBox{};
    b.FontSize = row.FontSize;
    b.Left = row.Left;
    b.Top = row.Top;
    b.Right = row.Right;
    b.Bottom = row.Bottom;
    b.BrushStyle = kSolid;
    b.IsRect = row.IsRect;
  }
  BackBox.BrushColor = kGroundColor;
  BackBox.FontColor = clBlack;
  KongWangBox.BrushColor = kVoidColor;
  KongWangBox.FontColor = kMarkTextColor;
  ChangShengBox.FontColor = kMarkTextColor;

  for (const StackRow& row : kStack)
    for (size_t i = 0; i < 3; ++i) {
      TZhuBox& b = (this->*row.Boxes)[i];
      b = TZhuBox{};
      b.FontSize = kStackFontSize;
      b.Left = kCangGanX[i];
      b.Top = row.Top;
      b.Right = kCangGanX[i] + kCangGanWidth;
      b.Bottom = row.Bottom;
      b.BrushStyle = kSolid;
      b.IsRect = row.IsRect;
    }
  for (TZhuBox& b : CGChangShengBox) b.FontColor = kMarkTextColor;

  ShowKongWang = false;
  for (bool& show : ShowCG) show = false;
}

TColor PaintZhu::ElementColor(uint32_t WuXing) const {
  return WuXing < 5 ? WuXingColor[WuXing] : kMissingColor;
}

int32_t PaintZhu::BasisSlot(int32_t Basis) const {
  if (Basis < 1 || Basis > 9) return -1;
  if (Basis == kBasisDaYun && !HasDaYun) return -1;
  if (Basis == kBasisXiaoYun && !HasXiaoYun) return -1;
  return kBasisSlot[Basis];
}

// The stage of stem G at the branch of Slot; hatched where its mark is 0.
void PaintZhu::FillStage(TZhuBox& B, const TGanInfo& G, int32_t Slot) const {
  const uint8_t s = G.ChangSheng[Slot];
  B.Text = NameOf(ChangShengName, s);
  B.BrushColor = s < 12 ? StageColor[s] : kMissingColor;
  B.BrushStyle = G.StageMark[Slot] == 0 ? kHatched : kSolid;
}

void PaintZhu::FillBoxes(const TZhuInfo& Z, bool IsDayPillar) {
  // The nayin's text is in the element after its own, the others two after,
  // so that every text stands out from its fill.
  NaYinBox.BrushColor = ElementColor(Z.NaYinWuXing);
  NaYinBox.FontColor = ElementColor((Z.NaYinWuXing + 1u) % 5);
  NaYinBox.Text = NameOf(NaYinName, Z.NaYin);

  const TGanInfo& gan = Z.GanInfo;
  GanBox.BrushColor = ElementColor(gan.WuXing);
  GanBox.FontColor = ElementColor((gan.WuXing + 2u) % 5);
  GanBox.Text = NameOf(GanName, gan.Gan);

  ShiShenBox.BrushColor = GanBox.BrushColor;
  ShiShenBox.FontColor = GanBox.FontColor;
  ShiShenBox.Text = IsDayPillar ? AnsiString(kDayMaster) : NameOf(ShiShenName, gan.ShiShen);

  ZhiBox.BrushColor = ElementColor(Z.CangGan.ZhiWuXing);
  ZhiBox.FontColor = ElementColor((Z.CangGan.ZhiWuXing + 2u) % 5);
  ZhiBox.Text = NameOf(ZhiName, Z.Zhi);

  // The first hidden stem always, the others as far as the branch has them;
  // the boxes beyond keep the previous column's contents, unshown.
  const int32_t count = Z.CangGan.Count;
  const int32_t filled = count > 2 ? 3 : count > 1 ? 2 : 1;
  for (int32_t i = 0; i < filled; ++i) {
    const TGanInfo& h = Z.CangGan.Items[i];
    const TColor fill = ElementColor(h.WuXing);
    const TColor text = ElementColor((h.WuXing + 2u) % 5);
    CangGanBox[i].BrushColor = fill;
    CangGanBox[i].FontColor = text;
    CangGanBox[i].Text = NameOf(GanName, h.Gan);
    CGShiShenBox[i].BrushColor = fill;
    CGShiShenBox[i].FontColor = text;
    CGShiShenBox[i].Text = NameOf(ShiShenName, h.ShiShen);
  }

  ShowKongWang = false;
  const int32_t kwSlot = BasisSlot(KWBasis);
  if (kwSlot >= 0 && Z.KongWang[kwSlot] == 1) {
    ShowKongWang = true;
    KongWangBox.Text = kVoidMark;
  }

  const int32_t wsSlot = BasisSlot(WSBasis);
  if (wsSlot >= 0) {
    FillStage(ChangShengBox, gan, wsSlot);
    for (int32_t i = 0; i < filled; ++i) FillStage(CGChangShengBox[i], Z.CangGan.Items[i], wsSlot);
  }

  ShowCG[0] = true;
  ShowCG[1] = count == 2 || count == 3;
  ShowCG[2] = count == 3;
}
