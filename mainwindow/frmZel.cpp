// The main calendar window: its controls, the clock, "关于" and "退出".
#include "mainwindow/frmZel.h"

#include "mainwindow/caption.h"
#include "mainwindow/frmAbout.h"

TDateRec SelDate{};
// All-zero codes are valid ones, which GetBaZiText would spell as 甲子 four times, so zeros can't
// serve as a mark for "no chart yet".
TBaZi SelBaZi{};
TZelForm* ZelForm = nullptr;

namespace {

// A sunken static text of fixed size: the clock and the yellow read-outs.
TStaticText* SunkenText(TWinControl* Parent, int32_t Left, int32_t Top, int32_t Width, int32_t Height,
                        const TFont& TextFont, TColor Background) {
  auto* t = new TStaticText(Parent);
  t->SetBorderStyle(TStaticBorderStyle::sbsSunken);
  t->SetBounds(Left, Top, Width, Height);
  t->SetFont(TextFont);
  t->SetColor(Background);
  return t;
}

TLabel* TitleLabel(TWinControl* Parent, int32_t Left, int32_t Top, int32_t Width, int32_t Height, const char* Text) {
  auto* l = new TLabel(Parent);
  // Auto-sizing goes off first, so that the font and caption set below can't change the given
  // bounds.
  l->SetAutoSize(false);
  l->SetBounds(Left, Top, Width, Height);
  l->SetFont(MakeFont(kSystemFace, 16));
  l->SetCaption(Text);
  return l;
}

TBitBtn* GlyphButton(TWinControl* Parent, int32_t Left, const char* Text, const char* Glyph) {
  auto* b = new TBitBtn(Parent);
  b->SetBounds(Left, 0, 97, 25);
  b->SetFont(MakeFont(kSystemFace, 16));
  b->SetCaption(Text);
  b->SetGlyph(Glyph);
  b->SetCursor(TCursor::crHandPoint);
  return b;
}

}  // namespace

// The steps depend on their order: SetFocusOrder dereferences controls made by the date bar,
// slider and button steps, and a clock tick writes to txtTime, which CreateDateBar makes.
TZelForm::TZelForm() {
  SetCaption(kProgramCaption);
  SetBorderStyle(TFormBorderStyle::bsDialog);
  SetClientSize(504, 315);
  SetPosition(TPosition::poDesigned);
  SetPlace(213, 156);
  SetColor(clBtnFace);
  SetIcon(":/mainwindow/icon.png");
  SetFont(MakeFont(kSystemFace, 11));

  CreateDateBar();
  CreateLunarLine();
  CreateGrid();
  CreateSlider();
  CreateTermLabels();
  CreateButtons();
  CreateClock();
  SetFocusOrder();

  OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
  TrackBar1->SetFocus();
}

void TZelForm::CreateDateBar() {
  Image1 = new TImage(this);
  Image1->SetBounds(0, 0, 28, 27);
  Image1->SetAutoSize(true);
  Image1->LoadPicture(":/mainwindow/globe.png");

  txtTime = SunkenText(this, 32, 0, 66, 24, MakeFont(kSystemFace, kClockHeight, clLime), clInfoText);

  StaticText4 = new TStaticText(this);
  StaticText4->SetBounds(112, 3, 55, 24);
  StaticText4->SetFont(MakeFont(kSystemFace, 16, clWindowText, fsBold));
  StaticText4->SetCaption("公历：");

  spYear = new TSpinEdit(this);
  spYear->SetBounds(152, 0, 49, 22);
  // Well inside kFirstTermYear..kLastTermYear (-2084..6082), so FindJQ has its terms for each year
  // in this range, even where it turns to the neighbouring years 1799 and 3001.
  spYear->SetRange(1800, 3000);
  spYear->SetMaxLength(4);
  spYear->SetIncrement(1);
  spYear->SetValue(1900);
  // Attached after SetValue, so that the starting value doesn't call the handler while SpMonth,
  // the read-outs and the grid are still to be created.
  spYear->OnChange = [this](TObject* Sender) { spYearChange(Sender); };

  Label1 = TitleLabel(this, 208, 3, 16, 20, "年");

  SpMonth = new TSpinEdit(this);
  SpMonth->SetBounds(240, 0, 41, 22);
  SpMonth->SetRange(1, 12);
  SpMonth->SetMaxLength(2);
  SpMonth->SetIncrement(1);
  SpMonth->SetValue(1);
  SpMonth->OnChange = [this](TObject* Sender) { SpMonthChange(Sender); };

  Label2 = TitleLabel(this, 280, 3, 16, 20, "月");
  lblDay = SunkenText(this, 304, 3, 18, 20, MakeFont(kSystemFace, 13, clYellow), clBtnText);
  Label3 = TitleLabel(this, 320, 3, 16, 20, "日");
  lblDispTime = SunkenText(this, 352, 3, 41, 20, MakeFont(kSystemFace, 13, clYellow), clBtnText);
  lblDispTime->SetCaption("08:00");

  lblXinQi = SunkenText(this, 432, 3, 43, 20, MakeFont(kSystemFace, 13, clYellow, fsBold), clWindowText);
  lblXinQi->SetAutoSize(true);
}

void TZelForm::CreateLunarLine() {
  StaticText5 = new TStaticText(this);
  StaticText5->SetBounds(8, 32, 38, 24);
  StaticText5->SetFont(MakeFont(kSystemFace, 16, clWindowText, fsBold));
  StaticText5->SetCaption("农历");

  // Ends at 56 + 441 = 497, the right edge shared with the grid panel (8 + 489) and the slider (48
  // + 449).
  lblNL = SunkenText(this, 56, 32, 441, 17, MakeFont(kSongFace, 16, clYellow), clBtnText);
}

void TZelForm::CreateGrid() {
  Pan = new TPanel(this);
  Pan->SetBounds(8, 56, 489, 185);
  Pan->SetBevelInner(TBevelCut::bvLowered);
  Pan->SetBevelOuter(TBevelCut::bvRaised);
  Pan->SetBorderStyle(TPanelBorderStyle::bsSingle);

  Header = new THeader(Pan);
  // At the top of the panel, inside its bevels; the panel never resizes, so
  // its place is given rather than aligned.
  Header->SetBounds(2, 2, 481, 20);
  Header->SetBorder(false);
  Header->SetFont(MakeFont(kSystemFace, 13));
  Header->SetSections({"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"});

  // Placed and sized by InitCells at the activation.
  ImgZel = new TImage(Pan);
  ImgZel->SetCursor(TCursor::crHandPoint);
  ImgZel->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    ImgZelMouseDown(Sender, Button, Shift, X, Y);
  };
}

void TZelForm::CreateSlider() {
  lblSelTime = new TEdit(this);
  lblSelTime->SetBounds(0, 248, 49, 21);
  lblSelTime->SetReadOnly(true);
  lblSelTime->SetText("08:00");

  TrackBar1 = new TTrackBar(this);
  TrackBar1->SetBounds(48, 248, 449, 10);
  // The far end stands for hour 24, which the engine accepts: GetHourZhi returns 子 for it, and the
  // day pillar counts it to the next day.
  TrackBar1->SetRange(0, 1440);  // minutes of the day, 1440 being 24:00
  // 480 / 60 is 8 hours and 0 minutes, matching the "08:00" written into lblSelTime and
  // lblDispTime. The handler is attached only afterwards and doesn't bring them into line here, so
  // the three values must change together.
  TrackBar1->SetPosition(480);
  TrackBar1->SetFrequency(1);
  TrackBar1->SetTickMarks(TTickMark::tmBottomRight);
  TrackBar1->SetLineSize(1);
  TrackBar1->SetPageSize(2);
  TrackBar1->SetCursor(TCursor::crDrag);
  TrackBar1->SetHint("拖动按钮可选择时间");
  TrackBar1->OnChange = [this](TObject* Sender) { TrackBar1Change(Sender); };
}

void TZelForm::CreateTermLabels() {
  lblJQ1 = new TLabel(this);
  // No size is given because auto-sizing takes it from the text. The first label has 296 - 112 =
  // 184 pixels before it reaches the second.
  lblJQ1->SetBounds(112, 264, 0, 0);
  lblJQ1->SetAutoSize(true);
  lblJQ1->SetFont(MakeFont(kSongFace, 13, clBlue));

  lblJQ2 = new TLabel(this);
  lblJQ2->SetBounds(296, 264, 0, 0);
  lblJQ2->SetAutoSize(true);
  lblJQ2->SetFont(MakeFont(kSongFace, 13, clBlue));
}

void TZelForm::CreateButtons() {
  Panel1 = new TPanel(this);
  // 288 + 27 = 315, the client height, so the bounds agree with the bottom alignment set below.
  Panel1->SetBounds(0, 288, 504, 27);
  Panel1->SetBevelOuter(TBevelCut::bvNone);
  Panel1->SetAlign(TAlign::alBottom);

  BitBtn1 = GlyphButton(Panel1, 147, "四柱透视", ":/mainwindow/glyph_szts.png");
  BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
  btHelp = GlyphButton(Panel1, 270, "关于", ":/mainwindow/glyph_help.png");
  btHelp->OnClick = [this](TObject* Sender) { btHelpClick(Sender); };
  BtOK = GlyphButton(Panel1, 384, "退出", ":/mainwindow/glyph_exit.png");
  BtOK->OnClick = [this](TObject* Sender) { BtOKClick(Sender); };
}

// The slider, the spin edits and the time, then the buttons; once every
// control exists, so that each group takes its place in the chain whole.
void TZelForm::SetFocusOrder() {
  TrackBar1->SetTabOrder(0);
  spYear->SetTabOrder(1);
  SpMonth->SetTabOrder(2);
  lblSelTime->SetTabOrder(3);
  Panel1->SetTabOrder(4);
  // The numbering restarts because tab order counts within one parent: these three are children of
  // Panel1, which itself holds place 4 in the form.
  BitBtn1->SetTabOrder(0);
  btHelp->SetTabOrder(1);
  BtOK->SetTabOrder(2);
}

void TZelForm::CreateClock() {
  // The unique_ptr owns the timer; Timer1 is a plain view of it, which must not be deleted and
  // dangles once timer1_ is reset.
  timer1_ = std::make_unique<TTimer>(this);
  Timer1 = timer1_.get();
  Timer1->SetInterval(1000);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };
  // Enabled last, when the interval and the handler are in place.
  Timer1->SetEnabled(true);
}

void TZelForm::btHelpClick(TObject*) {
  // The entry point creates this window before the about box, so the pointer can still be null
  // while the button exists.
  if (AboutBox == nullptr) return;
  AboutBox->ShowModal();
}

// This is the first form created and so the main window: closing it ends the message loop, and
// main returns.
void TZelForm::BtOKClick(TObject*) { Close(); }
