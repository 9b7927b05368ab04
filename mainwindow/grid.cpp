// The month grid: the cells' rectangles, laid out once, and their painting.
#include "mainwindow/frmZel.h"

namespace {

constexpr int32_t kCellFontSize = 10;  // points
constexpr int32_t kPixelsPerByte = 6;  // text is placed by its length in bytes

}  // namespace

void TZelForm::InitCells() {
  const int32_t headerHeight = Header->Height();
  ImgZel->SetBounds(1, headerHeight, Pan->Width() - 7, Pan->Height() - headerHeight - 5);
  const int32_t width = ImgZel->Width();   // 482
  const int32_t height = ImgZel->Height();  // 160

  // The canvas's first pen and brush: a black outline on white. The three
  // pixel rows below the last week keep it.
  TCanvas* canvas = ImgZel->Canvas();
  canvas->Pen.Color = clBlack;
  canvas->Brush.Color = clWhite;
  canvas->Brush.Style = TBrushStyle::bsSolid;
  canvas->Rectangle(0, 0, width, height);

  CellW = width / 7;   // 68
  CellH = height / 6;  // 26
  canvas->Pen.Color = kCellBorder;  // for every cell from now on

  // Each rectangle reaches one pixel past its pitch, so that neighbours share
  // their border line; column 6 reaches past the image's right edge.
  for (int32_t r = 0; r < 6; ++r) {
    for (int32_t c = 0; c < 7; ++c) {
      NCell& cell = Cells[r][c];
      cell.Top = r * CellH;
      cell.Bottom = (r + 1) * CellH + 1;
      cell.Left = c * (CellW + 1);
      cell.Right = (c + 1) * (CellW + 1) + 1;
    }
  }
  for (int32_t i = 0; i < 7; ++i) Header->SetSectionWidth(i, CellW + 1);
}

void TZelForm::DrawCell(int32_t Row, int32_t Col) {
  const NCell& cell = Cells[Row][Col];
  TCanvas* canvas = ImgZel->Canvas();
  canvas->Font.Size = kCellFontSize;
  canvas->Brush.Color = cell.BrushColor;
  canvas->Brush.Style = TBrushStyle::bsSolid;
  canvas->Rectangle(cell.Left, cell.Top, cell.Right, cell.Bottom);
  canvas->Font.Color = cell.FontColor;
  const int32_t length = static_cast<int32_t>(cell.Text.size());
  canvas->TextOut(cell.Left + (CellW - kPixelsPerByte * length) / 2, cell.Top + (CellH - 8) / 2 - 2, cell.Text);
}

void TZelForm::DrawCells() {
  for (int32_t r = 0; r < 6; ++r)
    for (int32_t c = 0; c < 7; ++c) DrawCell(r, c);
}
