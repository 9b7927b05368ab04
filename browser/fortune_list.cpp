// The fortune list of the tab "时运": one line of keys for each year of a
// range, or for one year and its twelve months, and the reading of a line.
#include <string>

#include "browser/SZTSFrm.h"
#include "platform/dialogs.h"
#include "platform/record_file.h"

namespace {

// The probe moment of a period: the 23rd at 11:01.
TDateRec Probe(int32_t Year, int32_t Month) { return TDateRec{Year, Month, 23, 11, 1}; }

// Every line ends in the same 9 bytes: the QiYi key, "/" and the gate key.
constexpr size_t kKeysSize = 9;

// The two keys at the end of a line; a line too short to hold them (none of
// the list's own) gives two empty keys.
void CutKeys(const AnsiString& Line, AnsiString& QiYi, AnsiString& Gate) {
  if (Line.size() < kKeysSize) {
    QiYi.clear();
    Gate.clear();
    return;
  }
  const size_t at = Line.size() - kKeysSize;
  QiYi = Line.substr(at, 4);
  Gate = Line.substr(at + 5, 4);
}

AnsiString ScoreLines(const TBmsdRec& A, const TBmsdRec& B) {
  // Sums of two signed 32-bit scores, which may not fit 32 bits.
  const auto sum = [](int32_t x, int32_t y) { return std::to_string(static_cast<int64_t>(x) + y); };
  return "综合运势得分:  " + sum(A.OverallScore, B.OverallScore) + "\r\n" +
         "    财运得分:  " + sum(A.WealthScore, B.WealthScore) + "\r\n" +
         "  事业运得分:  " + sum(A.CareerScore, B.CareerScore);
}

}  // namespace

void TFormSZTS::Button1Click(TObject*) {
  memo1->Items.Clear();
  const int32_t ds = Body->GetDayGan(Birth) + 1;
  const int32_t db = Body->GetDayZhi(Birth) + 1;
  if (RadioGroup1->ItemIndex() == 0) {
    if (SpeEnd->Value() < SpeStart->Value()) {
      Beep();
      SpeEnd->SetValue(SpeStart->Value());
    }
    const int64_t last = SpeEnd->Value();  // 64 bits: the loop ends even at the largest value
    for (int64_t y = SpeStart->Value(); y <= last; ++y) {
      const TDateRec p = Probe(static_cast<int32_t>(y), 3);
      const int32_t ys = Body->GetYearGan(p) + 1;
      const int32_t yb = Body->GetYearZhi(p) + 1;
      memo1->Items.Add(std::to_string(y) + ":" + QiYiKey(ds, ys) + "/" + BaMenKey(db, yb));
    }
    return;
  }
  const int32_t y = SpeCur->Value();
  const TDateRec p = Probe(y, 3);
  const int32_t ys = Body->GetYearGan(p) + 1;
  const int32_t yb = Body->GetYearZhi(p) + 1;
  memo1->Items.Add(std::to_string(y) + "年的总体情况:" + QiYiKey(ds, ys) + "/" + BaMenKey(db, yb));
  for (int32_t m = 1; m <= 12; ++m) {
    const TDateRec pm = Probe(y, m);
    const int32_t ysm = Body->GetYearGan(pm) + 1;
    const int32_t mb = Body->GetMonthZhi(pm) + 1;
    memo1->Items.Add(std::to_string(y) + "年" + std::to_string(m) + "月:" + QiYiKey(ds, ysm) + "/" +
                     BaMenKey(db, mb));
  }
}

void TFormSZTS::memo1Click(TObject*) {
  const int32_t selected = memo1->ItemIndex();
  if (selected < 0 || !FileExists(kBmsdFileName)) return;
  AnsiString firstQiYi, firstGate, qiYi, gate;
  CutKeys(memo1->Items[0], firstQiYi, firstGate);
  CutKeys(memo1->Items[selected], qiYi, gate);
  Memo7->Lines.Clear();
  if (RadioGroup1->ItemIndex() == 0 || selected == 0)
    ShowShiYun(qiYi, gate);
  else
    ShowShiYunMonth(firstQiYi, firstGate, qiYi, gate);
}

void TFormSZTS::ShowShiYun(const AnsiString& QiYiKey, const AnsiString& GateKey) {
  TBmsdRec a, b;
  ReadBmsd(QiYiKey, a);
  ReadBmsd(GateKey, b);
  Memo7->Lines.Add("容易发生的事:" + a.EventText + "\r\n" + "发生之事的吉凶:" + b.EventText + "\r\n" +
                   ScoreLines(a, b) + "\r\n");
}

void TFormSZTS::ShowShiYunMonth(const AnsiString& YearQiYiKey, const AnsiString& YearGateKey,
                                const AnsiString& MonthQiYiKey, const AnsiString& MonthGateKey) {
  TBmsdRec a, b;
  ReadBmsd(YearQiYiKey, a);
  ReadBmsd(YearGateKey, b);
  Memo7->Lines.Add("=========本年度总体分析如下===========\r\n容易发生的事:" + a.EventText + "\r\n" +
                   "发生之事的吉凶:" + b.EventText + "\r\n" + ScoreLines(a, b) + "\r\n\r\n" +
                   "月令分析基于年运,具体如下");
  ReadBmsd(MonthQiYiKey, a);
  ReadBmsd(MonthGateKey, b);
  Memo7->Lines.Add("发生之事的吉凶:" + b.EventText + "\r\n" + ScoreLines(a, b));
}
