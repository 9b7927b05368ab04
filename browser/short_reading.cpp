// The short reading of the tab "简析": the two keys of the birth chart and,
// when bmsd.dat is there, the texts of their two records.
#include "browser/SZTSFrm.h"
#include "platform/record_file.h"

void TFormSZTS::ShowJianXi(TDateRec D) {
  TBaZi p{};
  Body->GetBaZi(D, p);
  // Gan and Zhi: 0 year, 1 month, 2 day, 3 hour.
  const AnsiString q = QiYiKey(p.Gan[2] + 1, p.Gan[0] + 1);
  const AnsiString g = BaMenKey(p.Zhi[2] + 1, p.Zhi[1] + 1);
  memJX->Lines.Clear();
  memJX->Lines.Add("从日干/年干分析:" + q);
  memJX->Lines.Add("从日支/月支分析:" + g);
  if (FileExists(kBmsdFileName)) ShowXingGe(q, g);
}

void TFormSZTS::ShowXingGe(const AnsiString& QiYiKey, const AnsiString& GateKey) {
  TBmsdRec a, b;
  ReadBmsd(QiYiKey, a);
  ReadBmsd(GateKey, b);
  AnsiString s;
  s += "\r\n    性格:\r\n    本质表现为:" + b.CharacterText + "\r\n";
  s += "    结合一生运势,性格变化表现为:" + a.CharacterText + "\r\n";
  s += "\r\n    健康:\r\n    " + b.HealthText + "\r\n";
  s += "    " + a.HealthText + "\r\n";
  s += "\r\n    配偶:\r\n    从您的角度:" + a.SpouseText + "\r\n";
  s += "    " + b.SpouseText + "\r\n";
  s += "\r\n    子女:\r\n    在子女看来,您对他们:" + a.ChildrenText + "\r\n";
  s += "    而在您看来:" + b.ChildrenText + "\r\n\r\n";
  s += "    职业:\r\n    您适合的职业有:" + a.CareerText + "\r\n";
  s += "    如果您选择了其他职业,可能表现为:" + b.CareerText + "\r\n";
  memJX->Lines.Add(s);
}
