// A record whose key is shorter than its 4 bytes of room, with other bytes
// behind its length: only the bytes within the length are its key.
#include "tests/browser/browser_test_support.h"

namespace {

using BrowserShortKey = BrowserTest;

// The bytes after the length byte, and the length byte, as a damaged or a
// carelessly written file may hold them.
BmsdFixture KeyBytes(const std::string& FourBytes, int Length, int32_t Career) {
  BmsdFixture r = NamedRecord("辛仪", Career);
  r.KeyFieldBytes = FourBytes;
  r.KeyLength = Length;
  return r;
}

TEST_F(BrowserShortKey, BytesBeyondTheLengthAreNoPartOfTheKey) {
  struct Case {
    const char* what;
    BmsdFixture record;
    const char* wanted;
    int32_t career;  // of the record found; 0: none
    const char* key;  // the key of the record found
  };
  const Case cases[] = {
      {"half the key, the rest behind it", KeyBytes("辛仪", 2, 6), "辛仪", 0, ""},
      {"the half is the key", KeyBytes("辛仪", 2, 6), "辛", 6, "辛"},
      {"three bytes of four", KeyBytes("辛仪", 3, 5), "辛仪", 0, ""},
      {"one byte of four", KeyBytes("A辛X", 1, 4), "A", 4, "A"},
      {"an empty key with bytes behind it", KeyBytes("辛仪", 0, 3), "辛仪", 0, ""},
      {"blanks inside the length, junk after", KeyBytes(" 辛仪", 3, 2), "辛", 2, " 辛"},
      {"the whole key", KeyBytes("辛仪", 4, 1), "辛仪", 1, "辛仪"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBmsd({c.record});
    TBmsdRec got;
    F().ReadBmsd(c.wanted, got);
    EXPECT_EQ(got.CareerScore, c.career);
    EXPECT_EQ(got.Key, c.key);
    EXPECT_EQ(got.Used, c.career == 0 ? 0 : 1);
  }
}

// A short key with the wanted key behind it is passed over, and the lookup
// goes on to the record that carries the key.
TEST_F(BrowserShortKey, TheRecordThatCarriesTheKeyAfterIsFound) {
  WriteBmsd({KeyBytes("辛仪", 2, 6), NamedRecord("辛仪", 9)});
  TBmsdRec got;
  F().ReadBmsd("辛仪", got);
  EXPECT_EQ(got.CareerScore, 9);
  EXPECT_EQ(got.EventText, "辛仪事");
}

}  // namespace
