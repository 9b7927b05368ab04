// The generator: it reproduces the shipped file from its source, reads the
// harmless variations of a source alike, and refuses every bad source with
// the line at fault.
#include "tests/bmsd/bmsd_reader.h"
#include "tests/tools/command_run.h"
#include "tests/tools/output_checks.h"
#include "tools/bmsdgen/bmsd_source.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace bmsdtest;

// Sources are UTF-8 whatever the program's own character set.
std::string U8(std::u8string_view s) { return {reinterpret_cast<const char*>(s.data()), s.size()}; }

// Index k here must name the same key as kKeys[k] in the reader: these spellings go into the
// source headers, and the stored keys are compared with kKeys at the same index. In UTF-8 each key
// is two characters of three bytes, 6 bytes in all.
const std::array<std::string, 18> kUtf8Keys = {
    U8(u8"甲尊"), U8(u8"乙奇"), U8(u8"丙奇"), U8(u8"丁奇"), U8(u8"戊仪"), U8(u8"己仪"),
    U8(u8"庚仪"), U8(u8"辛仪"), U8(u8"壬仪"), U8(u8"癸仪"), U8(u8"休门"), U8(u8"死门"),
    U8(u8"伤门"), U8(u8"杜门"), U8(u8"开门"), U8(u8"惊门"), U8(u8"生门"), U8(u8"景门"),
};

// The value of all six text fields, so a search for it has to include the field name to hit the
// right line. It takes 9 bytes in UTF-8 and 6 in GB2312.
const std::string kPeace = U8(u8"平安。");

// n counts copies, not bytes: a Chinese character given once is 3 bytes in the source but 2 in
// GB2312, the size that the text limit is measured in.
std::string Repeat(std::u8string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += U8(s);
  return out;
}

// Block k of the small valid source takes lines 10k+1 (its header) to 10k+10
// (its nine fields, in the order below); its scores tell the keys apart.
std::string ValidBlock(int k) {
  // The padding before each '=' matters, because InBlock looks for these lines as literal text.
  // For k = 5 the scores are -4, 4 and 1; over all 18 blocks they run from -9 to 9, inside the
  // accepted scale.
  return "[" + kUtf8Keys[k] + "]\n" +
         "career-score  = " + std::to_string(k - 9) + "\n" +
         "overall-score = " + std::to_string(9 - k) + "\n" +
         "wealth-score  = " + std::to_string(k % 3 - 1) + "\n" +
         "events    = " + kPeace + "\n" +
         "health    = " + kPeace + "\n" +
         "character = " + kPeace + "\n" +
         "spouse    = " + kPeace + "\n" +
         "children  = " + kPeace + "\n" +
         "career    = " + kPeace + "\n";
}

// Gives 180 lines in key order, the baseline that the accepting and refusing cases alter.
std::string ValidSource() {
  std::string s;
  for (int k = 0; k < 18; ++k) s += ValidBlock(k);
  return s;
}

// The valid source with the first `from` in block k replaced by `to`.
std::string InBlock(int k, const std::string& from, const std::string& to) {
  std::string s = ValidSource();
  const std::size_t at = s.find(from, s.find("[" + kUtf8Keys[k] + "]"));
  EXPECT_NE(at, std::string::npos) << from;
  // EXPECT_NE records the failure without leaving the function, so the unchanged source is
  // returned here; calling replace at npos would throw instead.
  return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

// The blocks first..last of the valid source, the others left out.
std::string OnlyBlocks(int first, int last) {
  // Both ends are included. When first is above 0 the blocks move up, and the 10k+1 numbering of
  // the header lines no longer holds.
  std::string s;
  for (int k = first; k <= last; ++k) s += ValidBlock(k);
  return s;
}

// Puts one space on each side of '=', unlike the padded lines of ValidBlock, so it serves as a
// replacement text and not as a search text for the padded names.
std::string Field(const char* name, const std::string& value) { return std::string(name) + " = " + value; }

// A file that cannot be opened gives an empty string, since ReadBytes then reads nothing.
std::string ReadText(const std::string& path) {
  const std::vector<unsigned char> b = ReadBytes(path);
  return {b.begin(), b.end()};
}

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

// Runs the compiler inside the test process, so a difference here lies in the compilation itself
// and not in the command line or the writing of the file.
TEST(BmsdGenerator, CompilesTheShippedSourceIntoTheShippedFile) {
  EXPECT_EQ(bmsdgen::Compile(ReadText(ShippedSource())), ReadBytes(ShippedFile()));
}

TEST(BmsdGenerator, CommandLineReproducesTheShippedFileByteForByte) {
  const std::string out = ::testing::TempDir() + "bmsdgen_shipped.dat";
  // A file left by an earlier run would otherwise let a command that writes nothing pass.
  std::remove(out.c_str());
  const std::string cmd = std::string("'") + BMSDGEN_EXE + "' '" + ShippedSource() + "' '" + out + "' > /dev/null";
  // Fatal, because the comparisons below mean nothing unless the command has succeeded.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::vector<unsigned char> written = ReadBytes(out);
  std::remove(out.c_str());
  EXPECT_EQ(written.size(), 18 * kRecordSize);
  // Compared inside EXPECT_TRUE so that a failure prints the hint and not two dumps of 28080
  // bytes.
  EXPECT_TRUE(written == ReadBytes(ShippedFile())) << "regenerate data/bmsd.dat from data/bmsd.txt";
}

TEST(BmsdGenerator, WritesTheRecordsInKeyOrderWithTheirFields) {
  const std::vector<Record> records = ParseRecords(bmsdgen::Compile(ValidSource()));
  // Must stop the test on a wrong count, as the loop below indexes records up to 17.
  ASSERT_EQ(records.size(), 18u);
  for (int k = 0; k < 18; ++k) {
    const Record& r = records[k];
    EXPECT_EQ(r.Used, 1);
    // The stored key is compared untrimmed, so padding counted in its length byte would fail here,
    // although Find would accept it.
    EXPECT_EQ(r.Key, kKeys[k]);
    EXPECT_EQ(r.CareerScore, k - 9) << kKeys[k];
    EXPECT_EQ(r.OverallScore, 9 - k) << kKeys[k];
    EXPECT_EQ(r.WealthScore, k % 3 - 1) << kKeys[k];
    for (const std::string& text : r.Text) EXPECT_EQ(text, "平安。") << kKeys[k];
  }
}

// Variations of layout that change nothing in the file.
TEST(BmsdGenerator, HarmlessVariationsGiveTheSameFile) {
  std::string reversed, crlf, decorated;
  // Records are stored in key order whatever the order of the blocks, so this source has to give
  // the same bytes.
  for (int k = 17; k >= 0; --k) reversed += ValidBlock(k);
  for (char c : ValidSource()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  decorated = "# comment\n\n";
  for (int k = 0; k < 18; ++k) {
    std::string block = ValidBlock(k);
    // Replaces just the header, the 6 bytes of the key plus two brackets, and leaves its line end
    // in place. The new header has blanks before it, inside the brackets and after them.
    block.replace(0, kUtf8Keys[k].size() + 2, "  [ " + kUtf8Keys[k] + " ]\t");
    decorated += block + "\n   # another\n";
  }
  const struct {
    const char* What;
    std::string Source;
  } cases[] = {
      {"blocks in reverse order", reversed},
      {"CR LF line ends", crlf},
      {"a byte order mark", "\xEF\xBB\xBF" + ValidSource()},
      {"comments, blank lines and blanks around keys", decorated},
      {"blanks around a value", InBlock(4, "health    = " + kPeace, "health=\t " + kPeace + "  ")},
      {"a score with a plus sign", InBlock(9, "career-score  = 0", "career-score  = +0")},
  };
  // The expected bytes come from the plain source, so this test shows that the variations agree
  // with it; the contents of the records are checked in the test above.
  const std::vector<unsigned char> expected = bmsdgen::Compile(ValidSource());
  for (const auto& c : cases) EXPECT_EQ(bmsdgen::Compile(c.Source), expected) << c.What;
}

TEST(BmsdGenerator, AcceptsTheEdgesOfTheLimits) {
  // 127 characters of 2 bytes plus one single-byte letter make 255, the largest length that the
  // one-byte length field can hold. An odd total also shows that the limit counts bytes, not
  // characters.
  const std::string longest = Repeat(u8"安", 127) + "a";  // 255 bytes of GB2312
  const std::vector<Record> records = ParseRecords(bmsdgen::Compile(
      InBlock(2, "career    = " + kPeace, Field("career", longest))));
  // Offset 1301 is the length byte of the career text, the last of the six. With 255 bytes after
  // it the text ends at offset 1556, still inside the 1560-byte record.
  EXPECT_EQ(records[2].Raw[1301], 255);
  EXPECT_EQ(records[2].Text[5].size(), 255u);

  // The two ends of the score scale are tried on different fields: -10 here and 10 below.
  const std::vector<Record> scored = ParseRecords(bmsdgen::Compile(InBlock(5, "wealth-score  = 1", "wealth-score  = -10")));
  EXPECT_EQ(scored[5].WealthScore, -10);
  const std::vector<Record> top = ParseRecords(bmsdgen::Compile(InBlock(5, "overall-score = 4", "overall-score = 10")));
  EXPECT_EQ(top[5].OverallScore, 10);
}

TEST(BmsdGenerator, RefusesBadSourcesNamingTheLine) {
  // Line follows from the layout of ValidBlock: health is the sixth line of its block, so in block
  // 2 it is 20 + 6 = 26. A repeated field is reported at its second occurrence, 81 after 80, while
  // a missing one is reported at the header of its block, 81 for block 8. Absent keys have no line
  // and give 0.
  const struct {
    const char* What;
    std::string Source;
    int Line;  // 0: the source as a whole
    std::string Message;
  } cases[] = {
      // Texts: length, characters, encoding.
      {"a text of 256 bytes", InBlock(0, "events    = " + kPeace, Field("events", Repeat(u8"安", 128))), 5, "256 bytes"},
      {"a text of 255 bytes and one more", InBlock(0, "events    = " + kPeace, Field("events", Repeat(u8"安", 127) + "ab")), 5, "256 bytes"},
      {"a character only GB18030 has", InBlock(2, "health    = " + kPeace, Field("health", U8(u8"平㐀安。"))), 26, "U+3400"},
      {"a traditional character", InBlock(2, "health    = " + kPeace, Field("health", U8(u8"龍年。"))), 26, "U+9F8D"},
      {"the euro sign", InBlock(2, "spouse    = " + kPeace, Field("spouse", U8(u8"一€。"))), 28, "U+20AC"},
      {"a character beyond the BMP", InBlock(2, "spouse    = " + kPeace, Field("spouse", U8(u8"好😀"))), 28, "U+1F600"},
      {"bytes that are not UTF-8", InBlock(3, "children  = " + kPeace, Field("children", "\xE5\xB9")), 39, "not valid UTF-8"},
      {"a lone continuation byte", InBlock(3, "children  = " + kPeace, Field("children", "\x80" + kPeace)), 39, "not valid UTF-8"},
      {"a tab inside a text", InBlock(3, "career    = " + kPeace, Field("career", U8(u8"平") + "\t" + U8(u8"安"))), 40, "control character"},
      {"an empty text", InBlock(4, "character = " + kPeace, "character ="), 47, "empty"},
      // Scores.
      {"a score above the scale", InBlock(1, "career-score  = -8", "career-score  = 11"), 12, "outside -10..10"},
      {"a score below the scale", InBlock(1, "wealth-score  = 0", "wealth-score  = -11"), 14, "outside -10..10"},
      {"a score of many digits", InBlock(1, "wealth-score  = 0", "wealth-score  = 99999999999"), 14, "not an integer"},
      {"a word for a score", InBlock(1, "overall-score = 8", "overall-score = abc"), 13, "not an integer"},
      {"a fraction for a score", InBlock(1, "overall-score = 8", "overall-score = 1.5"), 13, "not an integer"},
      {"an empty score", InBlock(1, "overall-score = 8", "overall-score ="), 13, "not an integer"},
      // Keys.
      {"a key that is no key", InBlock(0, "[" + kUtf8Keys[0] + "]", U8(u8"[甲奇]")), 1, "none of the 18 keys"},
      {"a stem alone", InBlock(0, "[" + kUtf8Keys[0] + "]", U8(u8"[甲]")), 1, "none of the 18 keys"},
      {"a gate without its word", InBlock(10, "[" + kUtf8Keys[10] + "]", U8(u8"[休]")), 101, "none of the 18 keys"},
      {"an empty key", InBlock(0, "[" + kUtf8Keys[0] + "]", "[]"), 1, "none of the 18 keys"},
      {"a header without its bracket", InBlock(0, "[" + kUtf8Keys[0] + "]", "[" + kUtf8Keys[0]), 1, "'[key]'"},
      {"a key given twice", InBlock(17, "[" + kUtf8Keys[17] + "]", "[" + kUtf8Keys[0] + "]"), 171, "first on line 1"},
      {"a key missing", OnlyBlocks(0, 16), 0, U8(u8"no block for 景门")},
      {"two keys missing", OnlyBlocks(1, 16), 0, U8(u8"no block for 甲尊 景门")},
      {"no blocks at all", "# nothing yet\n", 0, "no block for"},
      // Fields.
      {"an unknown field", InBlock(6, "wealth-score  = -1", "wealth = -1"), 64, "unknown field 'wealth'"},
      {"a field given twice", InBlock(7, "career    = " + kPeace, "career    = " + kPeace + "\ncareer = " + kPeace), 81, "first on line 80"},
      {"a field missing", InBlock(8, "spouse    = " + kPeace + "\n", ""), 81, "has no 'spouse'"},
      {"a field before the first key", Field("events", kPeace) + "\n" + ValidSource(), 1, "before the first"},
      {"a line that is neither", InBlock(9, "[" + kUtf8Keys[9] + "]\n", "[" + kUtf8Keys[9] + "]\n" + kPeace + "\n"), 92, "name = value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Just SourceError is caught: another exception type escapes the loop and fails the test, so a
    // refusal has to come in the form that carries a line.
    try {
      bmsdgen::Compile(c.Source);
      // Not fatal, so the remaining cases still run after one source is wrongly accepted.
      ADD_FAILURE() << "accepted";
    } catch (const bmsdgen::SourceError& e) {
      EXPECT_EQ(e.Line, c.Line) << e.what();
      // Message is a fragment of the whole text, which leaves the rest of the wording free to
      // change.
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
  }
}

TEST(BmsdGenerator, CommandLineRefusalWritesNothing) {
  const std::string dir = ::testing::TempDir();
  const std::string source = dir + "bmsdgen_bad.txt";
  const std::string out = dir + "bmsdgen_bad.dat";
  const std::string err = dir + "bmsdgen_bad.err";
  {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command reads it.
    std::ofstream(source, std::ios::binary) << InBlock(1, "overall-score = 8", "overall-score = 12");
  }
  // Without this, an output left by an earlier run would look like one written by the refused run.
  std::remove(out.c_str());
  const std::string cmd = std::string("'") + BMSDGEN_EXE + "' '" + source + "' '" + out + "' 2> '" + err + "'";
  const int status = std::system(cmd.c_str());
  // std::system returns a wait status, not the exit code, so a normal exit has to be established
  // before the code is taken from it.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_FALSE(Exists(out));
  EXPECT_NE(ReadText(err).find(source + ":13: 'overall-score' is 12"), std::string::npos) << ReadText(err);

  // With the output argument left out the exit code is 2, which tells wrong usage apart from the 1
  // of a refused source.
  const std::string usage = std::string("'") + BMSDGEN_EXE + "' '" + source + "' 2> /dev/null";
  const int usageStatus = std::system(usage.c_str());
  EXPECT_TRUE(WIFEXITED(usageStatus) && WEXITSTATUS(usageStatus) == 2) << usageStatus;
  std::remove(source.c_str());
  std::remove(err.c_str());
}

// bmsdgen as the checks of an output run it: the shipped source into `out`.
toolstest::Generator Bmsdgen() {
  // Holds the program, a function that builds its arguments for a given output path, and the bytes
  // a good run must produce.
  return {BMSDGEN_EXE, [](const std::string& out) { return std::vector<std::string>{ShippedSource(), out}; },
          toolstest::ReadAll(ShippedFile())};
}

// This and the next three tests hand the shared output checks a Generator built afresh, so they
// depend neither on each other nor on their order.
TEST(BmsdGenerator, FailedWriteKeepsThePreviousFile) { toolstest::ExpectFailedWriteKeepsThePreviousFile(Bmsdgen()); }

TEST(BmsdGenerator, RefusesAnOutputThatIsNoRegularFile) { toolstest::ExpectOutputsThatAreNoFileRefused(Bmsdgen()); }

TEST(BmsdGenerator, RenewsTheFileInPlace) { toolstest::ExpectFileRenewedInPlace(Bmsdgen()); }

TEST(BmsdGenerator, RefusesAFileThatTheUserMayNotWrite) { toolstest::ExpectReadOnlyFileRefused(Bmsdgen()); }

// The source is never written over, under whatever name the output gives it.
TEST(BmsdGenerator, RefusesTheSourceAsItsOutput) {
  const struct {
    const char* Source;
    const char* Out;
  } cases[] = {
      {"src.txt", "src.txt"},
      {"src.txt", "./src.txt"},
      {"src.txt", "hard.txt"},  // a hard link to the source
      {"src.txt", "soft.txt"},  // a symbolic link to it
      {"soft.txt", "src.txt"},
      {"soft.txt", "hard.txt"},
  };
  const std::string source = toolstest::ReadAll(ShippedSource());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Source) + " " + c.Out);
    // Made anew for each case, so a source damaged in one case cannot disturb the next.
    const toolstest::ScratchFolder folder;
    toolstest::WriteFile(folder / "src.txt", source);
    // A hard link is a second name for the same file with no path leading back to the first, so
    // comparing names or resolving links would not reveal it.
    ASSERT_EQ(::link((folder / "src.txt").c_str(), (folder / "hard.txt").c_str()), 0);
    // The target is relative and resolves from the folder of the link, so it reaches the src.txt
    // beside it.
    ASSERT_EQ(::symlink("src.txt", (folder / "soft.txt").c_str()), 0);
    toolstest::RunLimits limits;
    limits.Seconds = toolstest::kRefusalSeconds;
    // Runs inside the scratch folder because the names in the cases are relative to it.
    const toolstest::CommandResult r = toolstest::RunIn(folder.Path(), BMSDGEN_EXE, {c.Source, c.Out}, limits);
    EXPECT_EQ(r.Exit, 1) << r.Out << r.Err;
    // The message must repeat both names as they were given, not in a resolved form.
    EXPECT_NE(r.Err.find(std::string(c.Out) + ": is the same file as " + c.Source), std::string::npos) << r.Err;
    EXPECT_TRUE(toolstest::ReadAll(folder / "src.txt") == source) << "the source was changed";
    // Replacing the link with a regular file would leave src.txt intact and pass the check above,
    // so the link itself is checked too.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "soft.txt"));
    // The exact list also catches a temporary file left behind by the refused run.
    EXPECT_EQ(r.Files, (std::vector<std::string>{"hard.txt", "soft.txt", "src.txt"})) << toolstest::Listing(r.Files);
  }
}

// Help is answered with the usage; anything else that is not a source and a
// file to write is refused with it, and nothing is ever written, least of all
// a file named like an option.
TEST(BmsdGenerator, CommandLineAnswersHelpAndRefusesWhatItDoesNotTake) {
  const std::string source = ShippedSource();
  // Each row pairs the arguments with the expected exit code. Help wins even after a complete
  // source and output, giving 0, while an output name starting with '-' is refused with 2 although
  // the number of arguments is right.
  toolstest::ExpectUsageCases(BMSDGEN_EXE, "bmsdgen", "usage: bmsdgen <source.txt> <out.dat>", {
      {{"--help"}, 0},
      {{"-h"}, 0},
      {{source, "out.dat", "--help"}, 0},
      {{}, 2},
      {{source}, 2},
      {{source, "out.dat", "more.dat"}, 2},
      {{"--bogus", source, "out.dat"}, 2},
      {{source, "out.dat", "-x"}, 2},
      {{source, "-"}, 2},
      {{source, "--out.dat"}, 2},
      {{source, "-7"}, 2},
  });
}

}  // namespace
