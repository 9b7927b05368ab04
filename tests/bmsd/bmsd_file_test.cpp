// The shipped reading file: 18 used records, one for each key, with texts of
// whole GB2312 characters inside their fields and scores on the scale.
#include "tests/bmsd/bmsd_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace bmsdtest;

// Both ends belong to the scale: the checks below accept -10 and 10 themselves.
constexpr int kMinScore = -10;
constexpr int kMaxScore = 10;

std::vector<Record> Shipped() { return ParseRecords(ReadBytes(ShippedFile())); }

TEST(BmsdFile, HoldsEighteenWholeRecordsAndNothingAfter) {
  // 18 records of 1560 bytes make 28080. The size has to be checked on the raw bytes, because
  // ParseRecords drops an incomplete record at the end without a sign.
  EXPECT_EQ(ReadBytes(ShippedFile()).size(), 18 * kRecordSize);
}

TEST(BmsdFile, EveryRecordIsUsedAndEveryKeyIsFoundOnce) {
  const std::vector<Record> records = Shipped();
  ASSERT_EQ(records.size(), 18u);
  std::map<std::string, int> seen;
  for (const Record& r : records) {
    EXPECT_NE(r.Used, 0) << r.Key;
    // Counts by trimmed key, the form in which Find compares, so two keys that differ only in
    // surrounding blanks count as one key twice.
    ++seen[TrimControls(r.Key)];
  }
  for (const std::string& key : kKeys) {
    // Indexing adds a missing key with count 0, so after this loop the map holds all 18 keys and
    // its size exceeds 18 only if the file has a foreign one.
    EXPECT_EQ(seen[key], 1) << key;
    const Record* found = Find(records, key);
    ASSERT_NE(found, nullptr) << key;
    // Find trims before it compares, so only this line notices padding in the stored key.
    EXPECT_EQ(found->Key, key) << "stored with its 4 bytes exactly";
  }
  EXPECT_EQ(seen.size(), kKeys.size()) << "a record whose key is none of the 18";
}

TEST(BmsdFile, LengthsStayWithinTheirFieldsAndEveryOtherByteIsZero) {
  for (const Record& r : Shipped()) {
    EXPECT_EQ(r.Raw[kKeyAt], 4) << r.Key;
    // The bytes that the layout leaves unread or beyond a length are zero.
    std::vector<bool> meaningful(kRecordSize, false);
    // Byte 0 is the used flag and bytes 4..15 are the three scores; bytes 1..3 stay unmarked and
    // must be zero.
    for (std::size_t i = 0; i < 16; ++i) meaningful[i] = i == 0 || i >= 4;
    // The bound is inclusive because the length byte itself counts: length 4 marks offsets 16..20.
    for (std::size_t i = 0; i <= r.Raw[kKeyAt]; ++i) meaningful[kKeyAt + i] = true;
    for (std::size_t at : kTextAt)
      for (std::size_t i = 0; i <= r.Raw[at]; ++i) meaningful[at + i] = true;
    for (std::size_t i = 0; i < kRecordSize; ++i)
      EXPECT_TRUE(meaningful[i] || r.Raw[i] == 0) << r.Key << " at offset " << i;
    EXPECT_EQ(r.Used, 1) << r.Key;
  }
}

TEST(BmsdFile, TextsAreSentencesOfWholeGb2312Characters) {
  for (const Record& r : Shipped()) {
    EXPECT_TRUE(IsWholeGb2312(r.Key)) << r.Key;
    for (std::size_t t = 0; t < r.Text.size(); ++t) {
      const std::string& text = r.Text[t];
      SCOPED_TRACE(r.Key + " " + kTextName[t]);
      EXPECT_GE(text.size(), 20u) << "a few words at least";
      EXPECT_LE(text.size(), 255u);
      EXPECT_TRUE(IsWholeGb2312(text)) << "single-byte or non-GB2312 bytes in: " << text;
      // The full stop is two bytes in GB2312. The size test comes first, since size() - 2 would
      // wrap around on a shorter text and compare would throw.
      EXPECT_TRUE(text.size() >= 2 && text.compare(text.size() - 2, 2, "。") == 0) << text;
    }
  }
}

TEST(BmsdFile, NoTextIsRepeated) {
  // One set serves all six fields, so a text shared by two different fields of two keys also
  // fails.
  std::set<std::string> texts;
  for (const Record& r : Shipped())
    for (std::size_t t = 0; t < r.Text.size(); ++t)
      EXPECT_TRUE(texts.insert(r.Text[t]).second) << r.Key << " " << kTextName[t];
}

TEST(BmsdFile, ScoresAreOnTheScaleMildAndVaried) {
  const std::vector<Record> records = Shipped();
  std::set<std::array<int, 3>> triples;
  std::array<int, 3> positives{}, negatives{};
  for (const Record& r : records) {
    const std::array<int, 3> s = {r.CareerScore, r.OverallScore, r.WealthScore};
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(s[i], kMinScore) << r.Key;
      EXPECT_LE(s[i], kMaxScore) << r.Key;
      // The comparison adds 1 or 0; a score of zero counts on neither side.
      positives[i] += s[i] > 0;
      negatives[i] += s[i] < 0;
    }
    EXPECT_TRUE(triples.insert(s).second) << r.Key << " scores like another key";
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(positives[i], 0) << "score " << i;
    EXPECT_GT(negatives[i], 0) << "score " << i;
  }
}

}  // namespace
