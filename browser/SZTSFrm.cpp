// The chart browser window: its layout, activation and deactivation, the side
// panel's handlers and the link strip.
#include "browser/SZTSFrm.h"

#include <algorithm>
#include <string>

#include "chart/Paint.h"
#include "platform/dialogs.h"

// Builds the window's controls once in the constructor and brings their contents up to date at
// each activation. FormActivate turns BirthTime and BirthCentury, or the present moment when
// HasBirthTime is false, into Birth, puts both bases back to their defaults and calls
// PaintMingPan. A basis button stores a number 1..4 in WSBasis or KWBasis and paints again. Body
// lives from activation to deactivation, while the sex code and the birth fields outlast it. A
// caller that wants a given birth must therefore set HasBirthTime, BirthTime and BirthCentury
// before the window is activated.
TFormSZTS* FormSZTS = nullptr;

namespace {

// Stands only until the first activation, which puts the birth moment into the caption.
constexpr const char* kCaption = "四柱命盘浏览器";
constexpr int32_t kFontHeight = 13;  // every text of the window

// Colour values are written blue, green, red from the high byte down: 0x00FFFF00 has blue and
// green full and red 0, which is aqua and not the yellow that an RGB reading would give.
constexpr TColor kComboBack = 0x00FFFF00;    // aqua
constexpr TColor kBasisTitle = 0x00800080;   // purple
constexpr TColor kListBack = 0x00808000;     // teal
constexpr TColor kInfoBack = 0x00E1FFFF;     // the system's tooltip background
constexpr TColor kMoneyGreen = 0x00C0DCC0;

// The zero width and height are placeholders, since auto-size fits the label to its text; only
// Left and Top place it.
TLabel* SideLabel(TWinControl* Parent, int32_t Left, int32_t Top, const char* Text, TColor Color = clWindowText) {
  auto* l = new TLabel(Parent);
  l->SetBounds(Left, Top, 0, 0);
  l->SetAutoSize(true);
  l->SetFont(MakeFont(kSongFace, kFontHeight, Color));
  l->SetCaption(Text);
  return l;
}

// The two sets of four buttons get different parents, PWS and PKW, because one button of each set
// is checked at the same time.
TRadioButton* BasisButton(TWinControl* Parent, int32_t Top, const char* Text) {
  auto* b = new TRadioButton(Parent);
  b->SetBounds(10, Top, 50, 17);
  b->SetFont(MakeFont(kSystemFace, kFontHeight));
  b->SetCaption(Text);
  return b;
}

// Height counts only for panels aligned to the top or bottom. The client-aligned caller passes 0,
// as its height is whatever the other panels leave.
TPanel* BarePanel(TWinControl* Parent, TAlign Align, int32_t Height, TBevelCut Inner) {
  auto* p = new TPanel(Parent);
  p->SetBounds(0, 0, 96, Height);
  p->SetBevelOuter(TBevelCut::bvNone);
  p->SetBevelInner(Inner);
  p->SetAlign(Align);
  return p;
}

TSpinEdit* YearEdit(TWinControl* Parent, int32_t Left) {
  auto* s = new TSpinEdit(Parent);
  s->SetBounds(Left, 24, 49, 22);
  // The window's 宋体 sets "3000" wider than the edit part of the field;
  // the system face, at the window's height, shows every year whole.
  s->SetFont(MakeFont(kSystemFace, kFontHeight));
  s->SetRange(0, 0);
  s->SetValue(0);
  return s;
}

// The fixed paragraphs of the explanation tab, from the top.
constexpr const char* kPurposeText =
    "   本命盘浏览器意在方便专业人士排演八字命盘；八门性格分析与时运分析则是为了增加程序的趣味性。"
    "其分析方法目前尚未考虑八门的旺衰，也未计入时柱的作用，故仅供娱乐，切勿过于当真。";
constexpr const char* kMethodText =
    "   四柱八字是中国传统命理学的主流之一。民间常说\"一靠命、二靠运、三靠风水、四靠名、五读书\"，"
    "可见命运之外，个人的努力仍大有可为。";
constexpr const char* kFengShuiText = "    风水，指阳宅与阴宅的选址和布局，包括“屋相”与“墓相”。";
constexpr const char* kNameText =
    "    名，亦称“名相”，指使自己姓名的五行与数理同本人的命局相协调。"
    "有些预测者否认姓名的作用，笔者不敢苟同。";

// The year of the birth moment: the last two digits of the handed date and
// the handed century. The century is outside input: the year is formed in 64
// bits and held to the years whose solar terms the engine knows, so that no
// later year arithmetic (birth year + 100) overflows.
int32_t BirthYear(uint16_t DecodedYear, int32_t Century) {
  // A handed date in 2049 with century 18 gives 49 + 1800 = 1849: the century of the date itself
  // is dropped. A negative or huge century still fits the 64-bit product and is then cut to the
  // nearest end of the range.
  const int64_t year = DecodedYear % 100 + int64_t{100} * Century;
  return static_cast<int32_t>(std::clamp<int64_t>(year, kFirstTermYear, kLastTermYear));
}

}  // namespace

TFormSZTS::TFormSZTS() {
  SetCaption(kCaption);
  SetBorderStyle(TFormBorderStyle::bsSizeable);
  SetMinimizeBox(false);  // the system menu and the close box only
  SetOuterSize(531, 325);
  SetPosition(TPosition::poMainFormCenter);
  SetColor(clBtnFace);
  SetFont(MakeFont(kSongFace, kFontHeight));

  // The side panel takes its 96 pixels at the right edge, and the client-aligned pages fill what
  // is left.
  CreateSidePanel();
  CreatePages();

  // Nothing is analysed or painted during construction. That waits for activation, so the birth
  // fields can still be set on the finished object.
  OnActivate = [this](TObject* Sender) { FormActivate(Sender); };
  OnDeactivate = [this](TObject* Sender) { FormDeactivate(Sender); };
}

TFormSZTS::~TFormSZTS() = default;

void TFormSZTS::CreateSidePanel() {
  Panel1 = new TPanel(this);
  Panel1->SetBounds(0, 0, 96, ClientHeight());
  Panel1->SetBevelOuter(TBevelCut::bvNone);
  Panel1->SetBevelInner(TBevelCut::bvLowered);
  Panel1->SetAlign(TAlign::alRight);
  // The two top-aligned panels stack in the order of these calls, taking 57 + 90 = 147 pixels, and
  // the return button takes 25 at the bottom. The void basis comes last and needs 74 + 17 = 91
  // pixels to show its fourth button whole.
  CreateSexAndZodiac();
  CreateStageBasis();
  CreateReturnButton();
  CreateVoidBasis();
}

void TFormSZTS::CreateSexAndZodiac() {
  panGRDA = BarePanel(Panel1, TAlign::alTop, 57, TBevelCut::bvNone);
  Label4 = SideLabel(panGRDA, 8, 6, "性别");
  cmbSex = new TComboBox(panGRDA, TComboBoxStyle::csDropDownList);
  cmbSex->SetBounds(37, 3, 49, 22);
  cmbSex->SetItemHeight(16);
  cmbSex->SetColor(kComboBack);
  cmbSex->SetFont(MakeFont(kSystemFace, kFontHeight));
  // The item index is itself the sex code, 0 女 and 1 男, so the order of these two items must not
  // change.
  cmbSex->Items.Add("女");
  cmbSex->Items.Add("男");
  cmbSex->SetItemIndex(0);
  cmbSex->OnChange = [this](TObject* Sender) { cmbSexChange(Sender); };

  Label5 = SideLabel(panGRDA, 8, 30, "属相");
  cmbShuXiang = new TComboBox(panGRDA, TComboBoxStyle::csSimple);
  cmbShuXiang->SetBounds(37, 27, 49, 22);
  cmbShuXiang->SetColor(kComboBack);
  cmbShuXiang->SetFont(MakeFont(kSystemFace, kFontHeight));
  // The order is that of the branches 子 to 亥, because FormActivate uses the result of GetShuXiang
  // directly as the item index.
  for (const char* animal : {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "犬", "猪 "})
    cmbShuXiang->Items.Add(animal);
  cmbShuXiang->SetEnabled(false);  // it shows the animal and takes no input
}

void TFormSZTS::CreateStageBasis() {
  PWS = BarePanel(Panel1, TAlign::alTop, 90, TBevelCut::bvLowered);
  Label18 = SideLabel(PWS, 8, 2, "旺衰依据", kBasisTitle);
  RYZ = BasisButton(PWS, 18, "年支");
  RMZ = BasisButton(PWS, 34, "月支");
  RDZ = BasisButton(PWS, 50, "日支");
  RHZ = BasisButton(PWS, 66, "时支");
  // Checked before the handlers are attached, so that this default cannot start a painting while
  // the window is still being built.
  RMZ->SetChecked(true);
  RYZ->OnClick = [this](TObject* Sender) { RYZClick(Sender); };
  RMZ->OnClick = [this](TObject* Sender) { RMZClick(Sender); };
  RDZ->OnClick = [this](TObject* Sender) { RDZClick(Sender); };
  RHZ->OnClick = [this](TObject* Sender) { RHZClick(Sender); };
}

void TFormSZTS::CreateReturnButton() {
  Panel2 = BarePanel(Panel1, TAlign::alBottom, 25, TBevelCut::bvNone);
  btReturn = new TBitBtn(Panel2);
  btReturn->SetBounds(0, 0, 89, 25);
  btReturn->SetFont(MakeFont(kSystemFace, kFontHeight));
  btReturn->SetCaption("返回");
  btReturn->SetGlyph(":/browser/glyph_return.png");
  btReturn->SetCursor(TCursor::crHandPoint);
  btReturn->OnClick = [this](TObject* Sender) { btReturnClick(Sender); };
}

// Made after Panel2 so that it takes the height left between PWS and Panel2.
void TFormSZTS::CreateVoidBasis() {
  PKW = BarePanel(Panel1, TAlign::alClient, 0, TBevelCut::bvLowered);
  Label19 = SideLabel(PKW, 10, 2, "空亡依据", kBasisTitle);
  RY = BasisButton(PKW, 20, "年柱");
  RM = BasisButton(PKW, 38, "月柱");
  RD = BasisButton(PKW, 56, "日柱");
  RH = BasisButton(PKW, 74, "时柱");
  RD->SetChecked(true);
  RY->OnClick = [this](TObject* Sender) { RYClick(Sender); };
  RM->OnClick = [this](TObject* Sender) { RMClick(Sender); };
  RD->OnClick = [this](TObject* Sender) { RDClick(Sender); };
  RH->OnClick = [this](TObject* Sender) { RHClick(Sender); };
}

void TFormSZTS::CreatePages() {
  PageControl1 = new TPageControl(this);
  PageControl1->SetAlign(TAlign::alClient);
  CreateChartTab();
  CreateReadingTab();
  CreateFortuneTab();
  CreateExplanationTab();
  PageControl1->SetActivePageIndex(0);
}

void TFormSZTS::CreateChartTab() {
  TabSheet1 = new TTabSheet(PageControl1);
  TabSheet1->SetCaption("四柱命盘");
  ScrWin = new TScrollBox(TabSheet1);
  // The box is 265 high for an image of 243, which leaves 22 pixels below it. The image is 630
  // wide in a window of 531 that also holds the side panel, so the chart has to scroll sideways at
  // the starting size.
  ScrWin->SetBounds(0, 0, 100, 265);
  ScrWin->SetAlign(TAlign::alTop);
  Img = new TImage(ScrWin);
  Img->SetBounds(0, 0, 630, 243);  // sized again by every painting
}

void TFormSZTS::CreateReadingTab() {
  TabSheet2 = new TTabSheet(PageControl1);
  TabSheet2->SetCaption("简析");
  memJX = new TMemo(TabSheet2);
  memJX->SetAlign(TAlign::alClient);
  memJX->SetScrollBars(TScrollStyle::ssVertical);
  memJX->SetWordWrap(true);
  memJX->SetReadOnly(false);
}

void TFormSZTS::CreateFortuneTab() {
  TabSheet3 = new TTabSheet(PageControl1);
  TabSheet3->SetCaption("时运");

  Panel3 = new TPanel(TabSheet3);
  Panel3->SetBounds(0, 0, 100, 57);
  Panel3->SetBevelOuter(TBevelCut::bvNone);
  Panel3->SetBevelInner(TBevelCut::bvNone);
  Panel3->SetAlign(TAlign::alTop);

  RadioGroup1 = new TRadioGroup(Panel3);
  RadioGroup1->SetBounds(0, 0, 416, 57);
  RadioGroup1->SetAlign(TAlign::alLeft);
  RadioGroup1->Items.Add("逐年分析");
  RadioGroup1->Items.Add("某年细分");
  RadioGroup1->SetItemIndex(0);

  // Over the radio group, beside its items.
  SpeStart = YearEdit(Panel3, 88);
  SpeStart->SetHint("起始分析年份");
  SpeEnd = YearEdit(Panel3, 136);
  SpeEnd->SetHint("终止年份");
  SpeEnd->SetShowHint(false);
  SpeCur = YearEdit(Panel3, 216);

  Button1 = new TButton(Panel3);
  Button1->SetBounds(320, 24, 75, 25);
  Button1->SetCaption("分析");
  Button1->OnClick = [this](TObject* Sender) { Button1Click(Sender); };

  memo1 = new TListBox(TabSheet3);
  memo1->SetBounds(0, 57, 169, 100);
  memo1->SetAlign(TAlign::alLeft);
  memo1->SetColor(kListBack);
  memo1->SetFont(MakeFont(kSongFace, kFontHeight, clWhite));
  memo1->OnClick = [this](TObject* Sender) { memo1Click(Sender); };

  // Takes the space that the panel above and the list on the left leave over.
  Memo7 = new TMemo(TabSheet3);
  Memo7->SetAlign(TAlign::alClient);
  Memo7->SetColor(kInfoBack);
  Memo7->SetFont(MakeFont(kSongFace, kFontHeight, clBlack));
  Memo7->SetScrollBars(TScrollStyle::ssVertical);
  Memo7->SetWordWrap(false);
}

void TFormSZTS::CreateExplanationTab() {
  TabSheet4 = new TTabSheet(PageControl1);
  TabSheet4->SetCaption("说明");
  ScrollBox3 = new TScrollBox(TabSheet4);
  ScrollBox3->SetAlign(TAlign::alClient);
  ScrollBox3->SetColor(kMoneyGreen);

  // One under the other along the top, each as wide as the scroll box shows
  // beside its vertical scroll bar, also after a resize; a word-wrapped label
  // takes the height of its text at that width.
  constexpr int32_t kStripHeight = 13;
  const auto paragraph = [this](const char* Text, TColor Color, uint8_t Style) {
    auto* l = new TLabel(ScrollBox3);
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetFont(MakeFont(kSongFace, kFontHeight, Color, Style));
    l->SetBounds(0, 0, 0, kStripHeight);
    l->SetCaption(Text);
    if (*Text != '\0') l->SetAutoSize(true);  // the two strips keep one line's height
    l->SetAlign(TAlign::alTop);
    return l;
  };
  // The order of these calls is the reading order on the page, which differs from the order of the
  // label numbers: Label21 follows Label24.
  Label22 = paragraph(kPurposeText, clWindowText, fsNone);
  Label23 = paragraph(kMethodText, clWindowText, fsNone);
  Label24 = paragraph(kFengShuiText, clWindowText, fsNone);
  Label21 = paragraph(kNameText, clWindowText, fsNone);
  Label25 = paragraph("", clBlue, fsUnderline);
  Label25->SetCursor(TCursor::crHandPoint);
  Label1 = paragraph("", clBlue, fsUnderline);
  Label1->SetCursor(TCursor::crHandPoint);
  Label1->OnClick = [this](TObject* Sender) { Label1Click(Sender); };
}

void TFormSZTS::FormActivate(TObject*) {
  // Must exist before GetShuXiang is called on it further down.
  Body = std::make_unique<GBody>();
  // 3 is the day pillar and 2 the month branch. The numbers and the checked buttons RD and RMZ are
  // set together so that they agree; a basis chosen before the last deactivation is not kept.
  KWBasis = 3;
  WSBasis = 2;
  RD->SetChecked(true);
  RMZ->SetChecked(true);
  // The flag is not set here, so without a handed birth each activation takes the clock afresh.
  // The century comes from the same date, 2024 giving 20, so that BirthYear puts the full year
  // together again.
  if (!HasBirthTime) {
    BirthTime = Now();
    uint16_t y = 0, m = 0, d = 0;
    DecodeDate(BirthTime, y, m, d);
    BirthCentury = y / 100;
  }
  uint16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, sec = 0, msec = 0;
  DecodeDate(BirthTime, year, month, day);
  DecodeTime(BirthTime, hour, minute, sec, msec);
  const int32_t fullYear = BirthYear(year, BirthCentury);
  // Seconds and milliseconds are dropped, as the engine's moments end at the minute.
  Birth = TDateRec{fullYear, month, day, hour, minute};
  SetCaption("四柱命盘[出生时间(公元):" + std::to_string(fullYear) + "年" + std::to_string(month) + "月" +
             std::to_string(day) + "日" + std::to_string(hour) + "点" + std::to_string(minute) + "分]");
  cmbSex->SetItemIndex(Sex);
  cmbShuXiang->SetItemIndex(Body->GetShuXiang(Birth));
  // MyBody gives a luck only to a current moment later than the birth, so with equal moments
  // neither the major nor the minor luck exists.
  CurDate = Birth;
  PaintMingPan();
}

// Resetting an empty pointer does nothing, so a second deactivation in a row does no harm.
void TFormSZTS::FormDeactivate(TObject*) { Body.reset(); }

void TFormSZTS::btReturnClick(TObject*) {
  // The result is set while the window is still showing, then the window is hidden and not
  // destroyed, so its fields keep their values for the next showing.
  SetModalResult(mrOk);
  Hide();
}

void TFormSZTS::SetStageBasis(int32_t Basis) {
  // PaintMingPan takes no argument, so the choice has to be in the field before the call.
  WSBasis = Basis;
  PaintMingPan();
}

void TFormSZTS::SetVoidBasis(int32_t Basis) {
  KWBasis = Basis;
  PaintMingPan();
}

// Both sets of handlers count alike: 1 year, 2 month, 3 day, 4 hour. The defaults in FormActivate
// use the same numbers and must follow any change here.
void TFormSZTS::RYZClick(TObject*) { SetStageBasis(1); }
void TFormSZTS::RMZClick(TObject*) { SetStageBasis(2); }
void TFormSZTS::RDZClick(TObject*) { SetStageBasis(3); }
void TFormSZTS::RHZClick(TObject*) { SetStageBasis(4); }
void TFormSZTS::RYClick(TObject*) { SetVoidBasis(1); }
void TFormSZTS::RMClick(TObject*) { SetVoidBasis(2); }
void TFormSZTS::RDClick(TObject*) { SetVoidBasis(3); }
void TFormSZTS::RHClick(TObject*) { SetVoidBasis(4); }

// Stores the code without painting. In MyBody the sex code affects pillars only through the two
// lucks, and activation leaves CurDate equal to Birth, where neither exists. The next activation
// shows the stored code in the box again.
void TFormSZTS::cmbSexChange(TObject*) { Sex = cmbSex->ItemIndex(); }

// The address is a constant of the program, never built from any input.
void TFormSZTS::Label1Click(TObject*) { OpenUrl(kHomeUrl); }
