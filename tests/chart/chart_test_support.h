#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "chart/Paint.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "platform/testing.h"

namespace td = testing_driver;

inline TDateRec D(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute) {
  return TDateRec{Year, Month, Day, Hour, Minute};
}

// A man born 1949-10-01 12:00, pillars 己丑 癸酉 甲子 庚午,
// life palace 丙寅, conception pillar 甲子.
inline const TDateRec kBirth = D(1949, 10, 1, 12, 0);

// A drawing surface of its own: an image on a form that is never shown.
class TestSurface {
 public:
  TestSurface(int32_t Width, int32_t Height, TColor Back = clWhite) {
    td::EnsureApplication();
    form_ = std::make_unique<TForm>();
    form_->SetClientSize(Width, Height);
    image_ = new TImage(form_.get());
    image_->SetBounds(0, 0, Width, Height);
    canvas_ = image_->Canvas();
    canvas_->Brush.Style = TBrushStyle::bsSolid;
    canvas_->Brush.Color = Back;
    canvas_->Pen.Color = Back;
    canvas_->Rectangle(0, 0, Width, Height);
    canvas_->Pen.Color = clBlack;  // the initial black pen that the title bar takes
  }
  TCanvas& Canvas() { return *canvas_; }
  TColor P(int32_t X, int32_t Y) const { return canvas_->Pixel(X, Y); }
  TForm* Form() { return form_.get(); }

 private:
  std::unique_ptr<TForm> form_;
  TImage* image_ = nullptr;
  TCanvas* canvas_ = nullptr;
};

// The chart image's six columns: left x, title, pillar index, day column.
struct ChartColumn {
  int32_t X;
  const char* Title;
  int Pillar;
  bool IsDay;
};
inline constexpr ChartColumn kColumns[6] = {
    {8, "年柱", 0, false},   {110, "月柱", 1, false}, {212, "日柱", 2, true},
    {314, "时柱", 3, false}, {423, "命宫", 4, false}, {525, "胎元", 5, false},
};

inline void PaintChart(PaintZhu& P) {
  for (const ChartColumn& c : kColumns) P.DrawZhu(c.X, 10, c.Title, P.Zhu[c.Pillar], c.IsDay);
}

inline std::string Hex(TColor C) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", C);
  return buf;
}
