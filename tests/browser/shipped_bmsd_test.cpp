// The program's own lookup on the shipped reading file: each of the 18 keys
// comes back as the tests' own reading of the bytes has it.
#include <filesystem>

#include "tests/bmsd/bmsd_reader.h"
#include "tests/browser/browser_test_support.h"

namespace {

// Compares the records that ReadBmsd fills in with a separate parse of the same bytes. SetUp runs
// the base fixture first and then copies the shipped file to kBmsdFileName, where the lookup finds
// it; copy_file fails if a file of that name is already there. Each test hands ReadBmsd a key and
// a record and checks the fields it leaves.
class BrowserShippedBmsd : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    std::filesystem::copy_file(bmsdtest::ShippedFile(), kBmsdFileName);
  }
};

TEST_F(BrowserShippedBmsd, EveryKeyIsReadAsItsBytesSay) {
  const std::vector<bmsdtest::Record> records = bmsdtest::ParseRecords(bmsdtest::ReadBytes(bmsdtest::ShippedFile()));
  ASSERT_EQ(records.size(), 18u);
  for (const std::string& key : bmsdtest::kKeys) {
    SCOPED_TRACE(key);
    const bmsdtest::Record* expected = bmsdtest::Find(records, key);
    ASSERT_NE(expected, nullptr);
    TBmsdRec got;
    F().ReadBmsd(key, got);
    EXPECT_EQ(got.Used, expected->Used);
    EXPECT_EQ(got.CareerScore, expected->CareerScore);
    EXPECT_EQ(got.OverallScore, expected->OverallScore);
    EXPECT_EQ(got.WealthScore, expected->WealthScore);
    EXPECT_EQ(got.Key, expected->Key);
    const std::array<std::string, 6> texts{got.EventText,  got.HealthText,   got.CharacterText,
                                           got.SpouseText, got.ChildrenText, got.CareerText};
    // One index serves three tables, so the order of texts has to be that of Record::Text and
    // kTextName.
    for (size_t t = 0; t < texts.size(); ++t) EXPECT_EQ(texts[t], expected->Text[t]) << bmsdtest::kTextName[t];
  }
}

TEST_F(BrowserShippedBmsd, AKeyThatNoRecordCarriesGivesTheEmptyRecord) {
  for (const std::string& key : {std::string("甲奇"), std::string("休"), std::string(" 休门"), std::string()}) {
    TBmsdRec got;
    // A miss must also wipe what the caller's record held, so a stale text is planted first.
    got.EventText = "left over";
    F().ReadBmsd(key, got);
    EXPECT_EQ(got.Used, 0) << key;
    EXPECT_TRUE(got.Key.empty() && got.EventText.empty() && got.CareerText.empty()) << key;
    EXPECT_EQ(got.CareerScore, 0);
  }
}

}  // namespace
