// MyBody: the analysed pillars of one person, computed once by the constructor.
#include "analysis/InheriBody.h"
#include "analysis/tables.h"

using namespace analysis_tables;

namespace {

void SetPillar(TZhuInfo& Z, uint8_t Gan, uint8_t Zhi) {
  Z.GanInfo.Gan = Gan;
  Z.Zhi = Zhi;
}

// The year, month, day and hour pillars of P into Z[0..3].
void SetPillars(TZhuInfo* Z, const TBaZi& P) {
  for (int k = 0; k < 4; ++k) SetPillar(Z[k], P.Gan[k], P.Zhi[k]);
}

}  // namespace

MyBody::MyBody(uint8_t sex, const TDateRec& birth, const TDateRec& curDate)
    : GBody(), Sex(sex), Birth(birth), CurDate(curDate) {
  for (int n = 0; n < 30; ++n) NaYinName[n] = kNaYin[n].Name;
  for (int s = 0; s < 12; ++s) ChangShengName[s] = kChangShengName[s];
  for (int s = 0; s < 10; ++s) ShiShenName[s] = kShiShenName[s];

  TBaZi p;
  GetBaZi(this->Birth, p);
  SetPillars(Zhu, p);
  const TGanZhi mingGong = GetMingGong(this->Birth);
  SetPillar(Zhu[4], GanOf(mingGong), ZhiOf(mingGong));
  const TGanZhi taiYuan = GetTaiYuan(this->Birth);
  SetPillar(Zhu[5], GanOf(taiYuan), ZhiOf(taiYuan));

  GetBaZi(this->CurDate, p);
  SetPillars(LiuZhu, p);

  CalcYun(this->CurDate);
  AnalyseAll();
}

void MyBody::CalcYun(const TDateRec& ADate) {
  const TDateRec a = ADate;  // ADate may be CurDate itself
  HasDaYun = false;
  HasXiaoYun = false;
  // A luck that does not exist reads all zero, even if the luck is worked out again.
  DaYun = TZhuInfo{};
  XiaoYun = TZhuInfo{};
  CurDate = a;
  GetQiYunDate(Birth, Sex, QiYunDate);
  if (CompareDateRec(a, Birth) <= 0) return;  // not later than the birth: no luck

  const TGanZhi xiaoYun = GetXiaoYun(Birth, a, Sex);
  SetPillar(XiaoYun, GanOf(xiaoYun), ZhiOf(xiaoYun));
  HasXiaoYun = true;

  // A moment exactly at the start of the major luck has only the minor luck.
  if (CompareDateRec(a, QiYunDate) > 0) {
    HasDaYun = true;
    const TGanZhi daYun = GetDaYun(a, Birth, Sex);
    SetPillar(DaYun, GanOf(daYun), ZhiOf(daYun));
  }
}

void MyBody::AnalyseAll() {
  for (TZhuInfo& z : Zhu) FillZhuInfo(z);
  for (TZhuInfo& z : LiuZhu) FillZhuInfo(z);
  if (HasDaYun) FillZhuInfo(DaYun);
  if (HasXiaoYun) FillZhuInfo(XiaoYun);
}

void MyBody::FillZhuInfo(TZhuInfo& Z) {
  const uint8_t gan = Z.GanInfo.Gan;
  const uint8_t zhi = Z.Zhi;
  Z.NaYin = GetNaYin(gan, zhi);
  Z.NaYinWuXing = GetNaYinWuXing(Z.NaYin);
  GetKongWang(zhi, Z.KongWang);
  FillGanInfo(Z.GanInfo);
  GetCangGan(zhi, Z.CangGan);
  for (int i = 0; i < Z.CangGan.Count; ++i) FillGanInfo(Z.CangGan.Items[i]);
}

void MyBody::FillGanInfo(TGanInfo& G) {
  G.WuXing = kGanWuXing[G.Gan % 10];
  G.ShiShen = GetShiShen(G.Gan);
  GetChangShengAll(G.Gan, G.ChangSheng, G.StageMark);
}
