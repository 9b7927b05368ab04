// The chart image of the tab "四柱命盘": the background, the six pillar
// columns, the legend; then the fortune tab's years and the short reading.
#include <memory>

#include "chart/Paint.h"
#include "browser/SZTSFrm.h"

namespace {

constexpr int32_t kImageWidth = 630;
constexpr int32_t kImageBelowScroll = 22;  // the image is this much lower than ScrWin
constexpr int32_t kColumnTop = 10;
constexpr int32_t kLegendHeight = 24;      // the legend bar spans H - 25 .. H - 2
constexpr TColor kChartBack = 0x00FFFF00;  // aqua
constexpr TColor kLegendBack = 0x00000000;
constexpr TColor kLegendText = 0x0000FF00;  // lime
constexpr const char* kLegend =
    "五色:木绿  火红  土黄  金白  水黑;   五行旺衰:长生、沐浴、冠带、临官、帝旺、衰、病、死、墓、绝、胎、养";

struct Column {
  int32_t Left;
  const char* Title;
  int32_t Slot;  // the painter's analysed pillar, Zhu[Slot]
  bool IsDayPillar;
};

// The first four stand 102 pixels apart; the life palace and the conception
// pillar follow after a gap 7 pixels wider.
constexpr Column kColumns[6] = {
    {8, "年柱", 0, false},   {110, "月柱", 1, false}, {212, "日柱", 2, true},
    {314, "时柱", 3, false}, {423, "命宫", 4, false}, {525, "胎元", 5, false},
};

}  // namespace

void TFormSZTS::PaintMingPan() {
  Img->SetBounds(Img->Left(), Img->Top(), kImageWidth, ScrWin->Height() - kImageBelowScroll);
  const int32_t w = Img->Width();
  const int32_t h = Img->Height();
  TCanvas& surface = *Img->Canvas();  // its surface follows the size just set
  surface.Brush.Style = TBrushStyle::bsSolid;
  surface.Brush.Color = kChartBack;
  surface.Rectangle(1, 1, w - 1, h - 1);

  auto painter = std::make_unique<PaintZhu>(static_cast<uint8_t>(Sex), Birth, CurDate, WSBasis, KWBasis, surface);
  // Painter refers to the painter only while it lives, also when an
  // exception ends the painting early.
  struct PainterScope {
    PaintZhu*& field;
    ~PainterScope() { field = nullptr; }
  } scope{Painter};
  Painter = painter.get();
  for (const Column& c : kColumns) Painter->DrawZhu(c.Left, kColumnTop, c.Title, Painter->Zhu[c.Slot], c.IsDayPillar);
  cmbShuXiang->SetItemIndex(Body->GetShuXiang(Birth));

  surface.Brush.Style = TBrushStyle::bsSolid;
  surface.Brush.Color = kLegendBack;
  surface.Rectangle(1, h - 1 - kLegendHeight, w - 1, h - 1);
  surface.Font.Color = kLegendText;
  surface.Font.Size = 10;
  surface.TextOut(3, h - 22, kLegend);
  painter.reset();
  Painter = nullptr;

  for (TSpinEdit* s : {SpeStart, SpeEnd, SpeCur}) s->SetRange(Birth.Year, Birth.Year + 100);
  SpeStart->SetValue(Birth.Year);
  SpeEnd->SetValue(Birth.Year);
  uint16_t year = 0, month = 0, day = 0;
  DecodeDate(Date(), year, month, day);
  SpeCur->SetValue(year);
  ShowJianXi(Birth);
}
