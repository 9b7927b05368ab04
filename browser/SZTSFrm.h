#pragma once

#include <cstdint>
#include <memory>

#include "engine/body.h"
#include "formats/bmsd_layout.h"
#include "formats/reading_keys.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/dates.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/memo.h"
#include "platform/page_control.h"
#include "platform/panel.h"
#include "platform/radio_button.h"
#include "platform/radio_group.h"
#include "platform/scroll_box.h"
#include "platform/spin_edit.h"

class PaintZhu;

inline constexpr const char* kBmsdFileName = "bmsd.dat";

// The web address that the link strip of the explanation tab opens.
inline constexpr const char* kHomeUrl = "https://velmora.invalid/";

// The chart browser: the painted four-pillars chart of a birth moment, the
// short reading, the fortune list and the explanations, beside a side panel
// with the sex, the zodiac animal and the two bases of the chart.
class TFormSZTS : public TForm {
 public:
  TFormSZTS();
  ~TFormSZTS() override;

  TPanel* Panel1;
  TPanel* panGRDA;
  TLabel* Label4;
  TComboBox* cmbSex;
  TLabel* Label5;
  TComboBox* cmbShuXiang;
  TPanel* PWS;
  TLabel* Label18;
  TRadioButton* RYZ;
  TRadioButton* RMZ;
  TRadioButton* RDZ;
  TRadioButton* RHZ;
  TPanel* PKW;
  TLabel* Label19;
  TRadioButton* RY;
  TRadioButton* RM;
  TRadioButton* RD;
  TRadioButton* RH;
  TPanel* Panel2;
  TBitBtn* btReturn;
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;
  TScrollBox* ScrWin;
  TImage* Img;
  TTabSheet* TabSheet2;
  TMemo* memJX;
  TTabSheet* TabSheet3;
  TPanel* Panel3;
  TRadioGroup* RadioGroup1;
  TSpinEdit* SpeStart;
  TSpinEdit* SpeEnd;
  TSpinEdit* SpeCur;
  TButton* Button1;
  TListBox* memo1;
  TMemo* Memo7;
  TTabSheet* TabSheet4;
  TScrollBox* ScrollBox3;
  TLabel* Label22;
  TLabel* Label23;
  TLabel* Label24;
  TLabel* Label21;
  TLabel* Label25;
  TLabel* Label1;

  bool HasBirthTime = false;  // the main window has handed a moment over
  int32_t Sex = 0;            // 0 女, 1 男: the item index of cmbSex
  TDateTime BirthTime = 0;    // the moment to chart; its century comes from BirthCentury
  int32_t BirthCentury = 0;   // the moment's year div 100
  PaintZhu* Painter = nullptr;  // the painter of the painting under way, else nullptr
  int32_t KWBasis = 0;        // void basis 1..4: year, month, day, hour pillar
  int32_t WSBasis = 0;        // twelve-stage basis 1..4: year, month, day, hour branch
  std::unique_ptr<GBody> Body;  // from activation to deactivation
  TDateRec Birth{};
  TDateRec CurDate{};         // always a copy of Birth

  // Event handlers.
  void FormActivate(TObject* Sender);
  void FormDeactivate(TObject* Sender);
  void btReturnClick(TObject* Sender);
  void RYZClick(TObject* Sender);
  void RMZClick(TObject* Sender);
  void RDZClick(TObject* Sender);
  void RHZClick(TObject* Sender);
  void RYClick(TObject* Sender);
  void RMClick(TObject* Sender);
  void RDClick(TObject* Sender);
  void RHClick(TObject* Sender);
  void cmbSexChange(TObject* Sender);
  void Label1Click(TObject* Sender);
  void Button1Click(TObject* Sender);
  void memo1Click(TObject* Sender);

  // The chart image.
  void PaintMingPan();

  // The reading keys and the reading file.
  int32_t GetQiYi(int32_t GanA, int32_t GanB);
  int32_t GetBaMen(int32_t ZhiA, int32_t ZhiB);
  void ReadBmsd(const AnsiString& Key, TBmsdRec& R);

  // The short reading.
  void ShowJianXi(TDateRec D);
  void ShowXingGe(const AnsiString& QiYiKey, const AnsiString& GateKey);

  // The fortune list.
  void ShowShiYun(const AnsiString& QiYiKey, const AnsiString& GateKey);
  void ShowShiYunMonth(const AnsiString& YearQiYiKey, const AnsiString& YearGateKey,
                       const AnsiString& MonthQiYiKey, const AnsiString& MonthGateKey);

 private:
  // The layout, region by region.
  void CreateSidePanel();
  void CreateSexAndZodiac();
  void CreateStageBasis();
  void CreateVoidBasis();
  void CreateReturnButton();
  void CreatePages();
  void CreateChartTab();
  void CreateReadingTab();
  void CreateFortuneTab();
  void CreateExplanationTab();

  // The keys of stem numbers and of branch numbers (engine codes plus 1), as
  // formats/reading_keys.h names them.
  AnsiString QiYiKey(int32_t GanA, int32_t GanB);
  AnsiString BaMenKey(int32_t ZhiA, int32_t ZhiB);
  // A basis click: the new basis, then the whole chart again.
  void SetStageBasis(int32_t Basis);
  void SetVoidBasis(int32_t Basis);
};

extern TFormSZTS* FormSZTS;
