// Random and mutated bytes as bmsd.dat, run by the real chart browser (its
// short reading, its fortune list and clicks on its lines) and by its lookup:
// nothing crashes or reads out of bounds (the sanitizer build runs this too),
// every reading stays within its record's field, and the lookup returns what
// the bytes hold or the empty record.
#include <algorithm>
#include <array>

#include "tests/bmsd/bmsd_reader.h"
#include "tests/browser/browser_test_support.h"
#include "tests/support/random_files.h"

namespace {

constexpr size_t kRecord = 1560;
constexpr std::array<size_t, 6> kTextAt = {21, 277, 533, 789, 1045, 1301};

// The key of a record as the lookup compares it: the bytes its length byte
// gives, but never more than the key field's 4, without blanks and control
// bytes at the ends.
std::string KeyOf(const bmsdtest::Record& R) {
  const size_t n = std::min<size_t>(R.Raw[16], 4);
  return bmsdtest::TrimControls(std::string(reinterpret_cast<const char*>(R.Raw.data() + 17), n));
}

const bmsdtest::Record* Lookup(const std::vector<bmsdtest::Record>& Records, const std::string& Key) {
  for (const bmsdtest::Record& r : Records)
    if (r.Used != 0 && KeyOf(r) == Key) return &r;
  return nullptr;
}

// Text that the window shows byte for byte: printable ASCII and whole GB2312 characters.
bool IsClean(const std::string& S) {
  for (size_t i = 0; i < S.size(); ++i) {
    const auto c = static_cast<unsigned char>(S[i]);
    if (c >= 0x20 && c < 0x7F) continue;
    if (i + 1 >= S.size() || !bmsdtest::IsWholeGb2312(S.substr(i, 2))) return false;
    ++i;
  }
  return true;
}

class BrowserDamagedBmsd : public BrowserTest {
 protected:
  // Damage that aims at what the lookup reads: the used byte, the key's
  // length and bytes, the texts' length bytes, a key moved to another record.
  static void DamageFields(randomfiles::Bytes& Rnd, std::string& S) {
    const size_t records = S.size() / kRecord;
    if (records == 0) return;
    for (int n = 1 + Rnd.Below(6); n > 0; --n) {
      const size_t at = static_cast<size_t>(Rnd.Below(static_cast<int>(records))) * kRecord;
      switch (Rnd.Below(5)) {
        case 0: S[at] = static_cast<char>(Rnd.OneIn(2) ? 0 : Rnd.Below(256)); break;
        case 1: S[at + 16] = static_cast<char>(Rnd.Below(256)); break;
        case 2: S[at + 17 + static_cast<size_t>(Rnd.Below(4))] = static_cast<char>(Rnd.OneIn(2) ? ' ' : Rnd.Below(32)); break;
        case 3: S[at + kTextAt[static_cast<size_t>(Rnd.Below(6))]] = static_cast<char>(Rnd.Below(256)); break;
        default: {
          const size_t from = static_cast<size_t>(Rnd.Below(static_cast<int>(records))) * kRecord;
          S.replace(at + 16, 5, S.substr(from + 16, 5));
        }
      }
    }
  }

  void ExpectLookupsAsTheBytesSay(const std::string& Bytes) {
    const std::vector<bmsdtest::Record> records =
        bmsdtest::ParseRecords(std::vector<unsigned char>(Bytes.begin(), Bytes.end()));
    std::vector<std::string> keys(bmsdtest::kKeys.begin(), bmsdtest::kKeys.end());
    keys.insert(keys.end(), {"休", "", "甲奇"});
    for (const std::string& key : keys) {
      SCOPED_TRACE("key " + key);
      TBmsdRec got;
      F().ReadBmsd(key, got);
      const bmsdtest::Record* expected = Lookup(records, key);
      EXPECT_LE(got.Key.size(), 4u);
      const std::array<std::string, 6> texts{got.EventText,  got.HealthText,   got.CharacterText,
                                             got.SpouseText, got.ChildrenText, got.CareerText};
      for (const std::string& t : texts) EXPECT_LE(t.size(), 255u);
      if (expected == nullptr) {
        EXPECT_EQ(got.Used, 0);
        EXPECT_TRUE(got.Key.empty());
        for (const std::string& t : texts) EXPECT_TRUE(t.empty());
        EXPECT_EQ(got.CareerScore, 0);
        continue;
      }
      EXPECT_EQ(got.Used, expected->Used);
      EXPECT_EQ(got.CareerScore, expected->CareerScore);
      EXPECT_EQ(got.OverallScore, expected->OverallScore);
      EXPECT_EQ(got.WealthScore, expected->WealthScore);
      EXPECT_EQ(got.Key, std::string(reinterpret_cast<const char*>(expected->Raw.data() + 17),
                                     std::min<size_t>(expected->Raw[16], 4)));
      for (size_t t = 0; t < texts.size(); ++t) EXPECT_EQ(texts[t], expected->Text[t]) << bmsdtest::kTextName[t];
    }
  }

  // No line of a memo holds more than its label and one text of a record.
  static void ExpectLinesWithinTheirField(const TStrings& Lines) {
    for (int32_t i = 0; i < Lines.Count(); ++i) EXPECT_LE(Lines[i].size(), 64u + 255u) << "line " << i;
  }

  // The short reading: its two key lines, then texts no longer than their fields.
  void ExpectSoundShortReading() {
    const TStrings& lines = F().memJX->Lines;
    ASSERT_GE(lines.Count(), 2);
    const std::string qiyi = "从日干/年干分析:", gate = "从日支/月支分析:";
    EXPECT_EQ(lines[0].substr(0, qiyi.size()), qiyi);
    EXPECT_EQ(lines[1].substr(0, gate.size()), gate);
    EXPECT_NE(std::find(bmsdtest::kKeys.begin(), bmsdtest::kKeys.end(), lines[0].substr(qiyi.size())),
              bmsdtest::kKeys.end());
    EXPECT_NE(std::find(bmsdtest::kKeys.begin(), bmsdtest::kKeys.end(), lines[1].substr(gate.size())),
              bmsdtest::kKeys.end());
    ExpectLinesWithinTheirField(lines);
  }

  // The reading of a clicked year line: its first line is the event text of
  // the line's QiYi record, byte for byte where the text is plain.
  void ExpectSoundReading(const std::string& Bytes, const std::string& Line, bool YearReading) {
    const std::vector<bmsdtest::Record> records =
        bmsdtest::ParseRecords(std::vector<unsigned char>(Bytes.begin(), Bytes.end()));
    const TStrings& lines = F().Memo7->Lines;
    ExpectLinesWithinTheirField(lines);
    if (!YearReading || Line.size() < 9) return;
    const bmsdtest::Record* a = Lookup(records, Line.substr(Line.size() - 9, 4));
    const std::string events = a == nullptr ? "" : a->Text[0];
    ASSERT_GE(lines.Count(), 1);
    if (IsClean(events)) {
      EXPECT_EQ(lines[0], "容易发生的事:" + events);
    }
  }

  void SelectMode(int32_t Mode) {
    for (int y = 8; y < 57 && F().RadioGroup1->ItemIndex() != Mode; ++y) td::Click(F().RadioGroup1, 16, y);
    ASSERT_EQ(F().RadioGroup1->ItemIndex(), Mode);
  }
};

TEST_F(BrowserDamagedBmsd, RandomAndMutatedFilesKeepEveryReadingWithinItsField) {
  const std::vector<unsigned char> shippedBytes = bmsdtest::ReadBytes(bmsdtest::ShippedFile());
  const std::string shipped(shippedBytes.begin(), shippedBytes.end());
  randomfiles::ForEachSeededCase(30, [&](randomfiles::Bytes& rnd) {
    std::string bytes;
    if (rnd.OneIn(6)) {
      bytes = rnd.Random(static_cast<size_t>(rnd.Below(3 * static_cast<int>(kRecord) + 100)));
    } else {
      bytes = shipped;
      DamageFields(rnd, bytes);
      rnd.Mutate(bytes, kRecord);
    }
    {
      std::ofstream out(kBmsdFileName, std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    const int32_t year = 1901 + rnd.Below(199);
    const TDateTime birth = At(year, 1 + rnd.Below(12), 1 + rnd.Below(28), rnd.Below(24), rnd.Below(60), 1);
    const int32_t errors = td::ExceptionCount();
    const int32_t mode = rnd.Below(2);
    const int clicks = 1 + rnd.Below(3);
    Show(birth, year / 100, [&] {
      ExpectSoundShortReading();
      F().PageControl1->SetActivePage(F().TabSheet3);
      td::ProcessEvents();
      SelectMode(mode);
      td::Click(F().Button1);
      const std::vector<std::string> list = Lines(F().memo1->Items);
      ASSERT_FALSE(list.empty());
      for (int c = 0; c < clicks; ++c) {
        const int32_t line = rnd.Below(static_cast<int>(list.size()));
        const bool moves = F().memo1->ItemIndex() != line;  // selecting the selected line again is no click
        // The keys move a selection; the first one is made by the mouse.
        if (F().memo1->ItemIndex() < 0) td::Click(F().memo1, 20, 5);
        SelectLine(line);
        td::ProcessEvents();
        if (moves) ExpectSoundReading(bytes, list[static_cast<size_t>(line)], mode == 0 || line == 0);
      }
      td::Click(F().btReturn);
    });
    EXPECT_EQ(td::ExceptionCount(), errors) << td::LastExceptionText();
    ExpectLookupsAsTheBytesSay(bytes);
  });
}

}  // namespace
