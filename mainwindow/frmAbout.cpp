/*
 * Builds a fixed-size dialog in its constructor: a panel carries a picture with three transparent
 * labels laid over it, and the button below ends the modal run through its modal result, so no
 * click handler is attached. The main window shows this one object again at each request, through
 * AboutBox.
 */
#include "mainwindow/frmAbout.h"

#include "mainwindow/caption.h"

TAboutBox* AboutBox = nullptr;

namespace {

TLabel* Line(TWinControl* Parent, int32_t Top, const char* Text) {
  auto* l = new TLabel(Parent);
  l->SetBounds(16, Top, 217, 20);
  l->SetTransparent(true);
  l->SetFont(MakeFont(kSystemFace, 13, clRed));
  l->SetCaption(Text);
  return l;
}

}  // namespace

TAboutBox::TAboutBox() {
  SetCaption(kProgramCaption);
  SetBorderStyle(TFormBorderStyle::bsDialog);
  SetClientSize(270, 213);
  SetPosition(TPosition::poMainFormCenter);
  SetFont(MakeFont(kSystemFace, 11));

  Panel1 = new TPanel(this);
  Panel1->SetBounds(8, 8, 257, 161);
  Panel1->SetBevelInner(TBevelCut::bvRaised);
  Panel1->SetBevelOuter(TBevelCut::bvLowered);

  // The picture shows at its natural size from its top-left corner, cut to the box.
  Image1 = new TImage(Panel1);
  // The margin is 8 pixels on each side: 8 + 241 + 8 = 257 across and 8 + 145 + 8 = 161 down.
  Image1->SetBounds(8, 8, 241, 145);
  Image1->LoadPicture(":/mainwindow/about.png");

  Label1 = new TLabel(Panel1);
  Label1->SetBounds(0, 0, 257, 161);
  Label1->SetTransparent(true);
  Label1->SetFont(MakeFont(kSystemFace, 19, clRed, fsBold));
  Label1->SetCaption("Velmora");

  Label2 = Line(Panel1, 104, "万年历与四柱命盘");
  Label3 = Line(Panel1, 128, "版权所有 (C) 2024 Velmora 开发组");

  OKButton = new TButton(this);
  OKButton->SetBounds(95, 180, 75, 25);
  OKButton->SetCaption("OK");
  OKButton->SetCursor(TCursor::crHandPoint);
  OKButton->SetDefault(true);
  OKButton->SetModalResult(mrOk);
}
