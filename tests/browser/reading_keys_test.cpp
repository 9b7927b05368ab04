// The two kinds of reading key and the lookup of their records in bmsd.dat.
#include "tests/browser/browser_test_support.h"

namespace {

using BrowserReadingKeys = BrowserTest;

TEST_F(BrowserReadingKeys, QiYiIsTheSumOfTheStemsRoundTen) {
  for (int32_t a = 1; a <= 10; ++a)
    for (int32_t b = 1; b <= 10; ++b) {
      const int32_t q = F().GetQiYi(a, b);
      EXPECT_EQ(q, (a + b) % 10 == 0 ? 10 : (a + b) % 10) << a << "," << b;
      EXPECT_EQ(q, F().GetQiYi(b, a)) << a << "," << b;
    }
  struct {
    int32_t a, b;
    const char* name;
  } const cases[] = {
      {1, 1, "乙奇"}, {1, 10, "甲尊"}, {10, 1, "甲尊"}, {5, 5, "癸仪"}, {10, 10, "癸仪"}, {1, 9, "癸仪"},
  };
  for (const auto& c : cases) EXPECT_STREQ(QiYiName[F().GetQiYi(c.a, c.b)], c.name) << c.a << "," << c.b;
}

TEST_F(BrowserReadingKeys, QiYiOfAnyNumbersStaysInsideTheTable) {
  for (int32_t a : {INT32_MIN, -11, -1, 0, 11, 25, INT32_MAX})
    for (int32_t b : {INT32_MIN, -3, 0, 7, INT32_MAX}) {
      const int32_t q = F().GetQiYi(a, b);
      EXPECT_GE(q, 1) << a << "," << b;
      EXPECT_LE(q, 10) << a << "," << b;
    }
}

// The gate of every pair of branch numbers: 1 休, 2 死, 3 伤, 4 杜, 5 开, 6 惊,
// 7 生, 8 景. Written out cell by cell rather than derived, so that a wrong
// cell shows even when it is wrong on both sides of the diagonal.
constexpr int32_t kGate[12][12] = {
    //           子 丑 寅 卯 辰 巳 午 未 申 酉 戌 亥
    /*  1 子 */ {8, 1, 7, 2, 5, 6, 3, 6, 5, 7, 6, 4},
    /*  2 丑 */ {1, 8, 6, 6, 8, 5, 7, 2, 7, 5, 2, 6},
    /*  3 寅 */ {7, 6, 8, 4, 6, 2, 5, 6, 2, 6, 5, 1},
    /*  4 卯 */ {2, 6, 4, 8, 6, 7, 7, 5, 6, 3, 1, 5},
    /*  5 辰 */ {5, 8, 6, 6, 2, 7, 7, 4, 5, 1, 3, 6},
    /*  6 巳 */ {6, 5, 2, 7, 7, 8, 4, 7, 2, 5, 7, 3},
    /*  7 午 */ {3, 7, 5, 7, 7, 4, 2, 1, 6, 6, 5, 6},
    /*  8 未 */ {6, 2, 6, 5, 4, 7, 1, 8, 7, 7, 2, 5},
    /*  9 申 */ {5, 7, 2, 6, 5, 2, 6, 7, 8, 4, 7, 7},
    /* 10 酉 */ {7, 5, 6, 3, 1, 5, 6, 7, 4, 2, 7, 7},
    /* 11 戌 */ {6, 2, 5, 1, 3, 7, 5, 2, 7, 7, 8, 6},
    /* 12 亥 */ {4, 6, 1, 5, 6, 3, 6, 5, 7, 7, 6, 2},
};

TEST_F(BrowserReadingKeys, GateOfEveryPairIsItsCellOfTheTable) {
  for (int32_t a = 1; a <= 12; ++a)
    for (int32_t b = 1; b <= 12; ++b) EXPECT_EQ(F().GetBaMen(a, b), kGate[a - 1][b - 1]) << a << "," << b;
}

TEST_F(BrowserReadingKeys, GateTableCases) {
  struct {
    int32_t a, b, gate;
    const char* key;
  } const cases[] = {
      {1, 2, 1, "休"},   // 子 丑
      {2, 5, 8, "景"},   // 丑 辰
      {5, 2, 8, "景"},
      {7, 1, 3, "伤"},   // 午 子
      {3, 12, 1, "休"},  // 寅 亥
      {4, 11, 1, "休"},  // 卯 戌
      {6, 12, 3, "伤"},  // 巳 亥
      {9, 10, 4, "杜"},  // 申 酉
      {12, 1, 4, "杜"},  // 亥 子
  };
  for (const auto& c : cases) {
    EXPECT_EQ(F().GetBaMen(c.a, c.b), c.gate) << c.a << "," << c.b;
    EXPECT_STREQ(BaMenName[c.gate], c.key);
  }
  // A branch with itself: 8, except 2 for 辰, 午, 酉 and 亥.
  const int32_t diagonal[13] = {0, 8, 8, 8, 8, 2, 8, 2, 8, 8, 2, 8, 2};
  for (int32_t z = 1; z <= 12; ++z) EXPECT_EQ(F().GetBaMen(z, z), diagonal[z]) << z;
}

TEST_F(BrowserReadingKeys, GateIsSymmetricAndAlwaysAGate) {
  for (int32_t a = 1; a <= 12; ++a)
    for (int32_t b = 1; b <= 12; ++b) {
      const int32_t g = F().GetBaMen(a, b);
      EXPECT_EQ(g, F().GetBaMen(b, a)) << a << "," << b;
      EXPECT_GE(g, 1);
      EXPECT_LE(g, 8);
    }
  // Numbers outside 1..12 are taken round the cycle, never read beside the table.
  for (int32_t a : {INT32_MIN, -12, 0, 13, 24, INT32_MAX}) {
    const int32_t g = F().GetBaMen(a, 1);
    EXPECT_GE(g, 1) << a;
    EXPECT_LE(g, 8) << a;
  }
  EXPECT_EQ(F().GetBaMen(13, 2), F().GetBaMen(1, 2));
  EXPECT_EQ(F().GetBaMen(0, 2), F().GetBaMen(12, 2));
}

TEST_F(BrowserReadingKeys, LookupDecodesEveryField) {
  BmsdFixture r = NamedRecord("辛仪", -7, 12, 300000);
  r.Used = 0xFF;
  WriteBmsd({NamedRecord("甲尊"), r});
  TBmsdRec got;
  F().ReadBmsd("辛仪", got);
  EXPECT_EQ(got.Used, 0xFF);
  EXPECT_EQ(got.CareerScore, -7);
  EXPECT_EQ(got.OverallScore, 12);
  EXPECT_EQ(got.WealthScore, 300000);
  EXPECT_EQ(got.Key, "辛仪");
  EXPECT_EQ(got.EventText, "辛仪事");
  EXPECT_EQ(got.HealthText, "辛仪健");
  EXPECT_EQ(got.CharacterText, "辛仪性");
  EXPECT_EQ(got.SpouseText, "辛仪配");
  EXPECT_EQ(got.ChildrenText, "辛仪子");
  EXPECT_EQ(got.CareerText, "辛仪职");
}

// Which record a lookup of 辛仪 finds, told by its career score; 0 is the
// empty record.
TEST_F(BrowserReadingKeys, LookupFindsTheFirstUsedRecordOfTheKey) {
  BmsdFixture unused = NamedRecord("辛仪", 1);
  unused.Used = 0;
  BmsdFixture shortKey = NamedRecord("辛", 6);
  BmsdFixture longLength = NamedRecord("辛仪", 7);
  longLength.KeyLength = 200;  // held to the key's 4 bytes
  struct Case {
    const char* what;
    std::vector<BmsdFixture> records;
    std::string tail;
    int32_t career;
  };
  const Case cases[] = {
      {"no records", {}, "", 0},
      {"shorter than one record", {}, std::string(1559, '\x01'), 0},
      {"unused record passed over", {unused, NamedRecord("辛仪", 2)}, "", 2},
      {"only an unused record", {unused}, "", 0},
      {"first of two wins", {NamedRecord("庚仪", 9), NamedRecord("辛仪", 3), NamedRecord("辛仪", 4)}, "", 3},
      {"trailing bytes ignored", {NamedRecord("甲尊", 9)}, NamedRecord("辛仪", 4).Bytes().substr(0, 1559), 0},
      {"trailing bytes after the record", {NamedRecord("辛仪", 4)}, std::string(100, 'x'), 4},
      {"half a key is no key", {shortKey}, "", 0},
      {"a length byte beyond the key", {longLength}, "", 7},
  };
  for (const Case& c : cases) {
    WriteBmsd(c.records, c.tail);
    // Filled beforehand, so that a record found nowhere shows as overwritten.
    TBmsdRec got;
    got.Used = 1;
    got.Key = "旧";
    got.EventText = "旧事";
    got.OverallScore = 99;
    F().ReadBmsd("辛仪", got);
    EXPECT_EQ(got.CareerScore, c.career) << c.what;
    if (c.career == 0) {
      EXPECT_EQ(got.Used, 0) << c.what;
      EXPECT_EQ(got.Key, "") << c.what;
      EXPECT_EQ(got.EventText, "") << c.what;
      EXPECT_EQ(got.OverallScore, 0) << c.what;
    }
  }
  // A key with blanks and a control byte about it still matches, but only
  // when what is left is the whole key.
  BmsdFixture spaced = NamedRecord("辛仪", 8);
  spaced.KeyFieldBytes = "\x01辛 ";
  WriteBmsd({spaced});
  TBmsdRec got;
  F().ReadBmsd("辛", got);
  EXPECT_EQ(got.CareerScore, 8);
}

TEST_F(BrowserReadingKeys, EighteenRecordsAndAHundredBytesMore) {
  std::vector<BmsdFixture> records;
  for (int i = 1; i <= 10; ++i) records.push_back(NamedRecord(QiYiName[i], i));
  for (int i = 1; i <= 8; ++i) records.push_back(NamedRecord(std::string(BaMenName[i]) + "门", 10 + i));
  WriteBmsd(records, std::string(100, '\xFF'));
  ASSERT_EQ(std::filesystem::file_size(kBmsdFileName), 1560u * 18 + 100);
  for (int i = 1; i <= 10; ++i) {
    TBmsdRec r;
    F().ReadBmsd(QiYiName[i], r);
    EXPECT_EQ(r.CareerScore, i) << QiYiName[i];
  }
  TBmsdRec r;
  F().ReadBmsd("景门", r);
  EXPECT_EQ(r.CareerScore, 18);
  EXPECT_EQ(r.EventText, "景门事");
}

TEST_F(BrowserReadingKeys, TextLengthsOfEveryByteValueStayInsideTheirFields) {
  // Length bytes of 255 with texts of 255 bytes: every field read to its end
  // and none beyond; the key's length byte 255 is held to 4.
  BmsdFixture r = NamedRecord("辛仪", 1);
  r.EventText = std::string(255, 'e');
  r.CareerText = std::string(255, 'c');
  WriteBmsd({r});
  TBmsdRec got;
  F().ReadBmsd("辛仪", got);
  EXPECT_EQ(got.EventText, std::string(255, 'e'));
  EXPECT_EQ(got.CareerText, std::string(255, 'c'));

  std::string bytes(kBmsdRecordSize, '\xFF');
  WriteBmsd({}, bytes);
  F().ReadBmsd("\xFF\xFF\xFF\xFF", got);
  EXPECT_EQ(got.Used, 0xFF);
  EXPECT_EQ(got.Key.size(), 4u);
  EXPECT_EQ(got.EventText.size(), 255u);
  EXPECT_EQ(got.CareerText.size(), 255u);
  EXPECT_EQ(got.CareerScore, -1);
}

TEST_F(BrowserReadingKeys, AMissingFileRaisesAndLeavesTheRecordAlone) {
  TBmsdRec got;
  got.CareerScore = 42;
  EXPECT_THROW(F().ReadBmsd("辛仪", got), EInOutError);
  EXPECT_EQ(got.CareerScore, 42);
}

}  // namespace
