// The program's end: a whole run in a process of its own, with the windows
// and boxes that a user opens before leaving, must end with status 0. Qt's
// teardown then runs for real; in the test programs of the windows the
// process goes on after each test, and its end is never looked at.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/tools/command_run.h"

namespace fs = std::filesystem;

namespace {

// A run: the data files, one of them a pipe (the program shows an error box
// when it reads that file), the steps, and what the program must report.
struct ExitCase {
  const char* Id;
  const char* Name;  // in plain ASCII: test output is not converted
  const char* PipeFile;  // "" for the shipped files as they are
  std::vector<std::string> Steps;
  const char* Seen;
};

void PrintTo(const ExitCase& Case, std::ostream* Out) { *Out << Case.Name; }

const ExitCase kCases[] = {
    {"QuitAtOnce", "nothing opened, the exit button", "", {"quit"}, "quit pressed\nerror boxes: 0\n"},
    {"CloseBoxAtOnce", "nothing opened, the close box", "", {"close-box"}, "close box pressed\nerror boxes: 0\n"},
    {"AboutThenQuit", "the about box, the exit button", "", {"about", "quit"}, "about shown\nquit pressed\nerror boxes: 0\n"},
    {"AboutThenCloseBox", "the about box, the close box", "", {"about", "close-box"},
     "about shown\nclose box pressed\nerror boxes: 0\n"},
    {"BrowserThenQuit", "the browser, the exit button", "", {"browser", "quit"}, "browser shown\nquit pressed\nerror boxes: 0\n"},
    {"BrowserThenCloseBox", "the browser, the close box", "", {"browser", "close-box"},
     "browser shown\nclose box pressed\nerror boxes: 0\n"},
    {"ErrorAtStartThenQuit", "an error box at the start, the exit button", "yyl.dat", {"quit"}, "quit pressed\nerror boxes: 1\n"},
    {"ErrorAtStartThenCloseBox", "an error box at the start, the close box", "yyl.dat", {"close-box"},
     "close box pressed\nerror boxes: 1\n"},
    {"AboutBrowserWithErrorThenQuit", "the about box, the browser with an error box, the exit button", "bmsd.dat",
     {"about", "browser", "quit"}, "about shown\nbrowser shown\nquit pressed\nerror boxes: 1\n"},
    {"BrowserWithErrorAboutThenCloseBox", "the browser with an error box, the about box, the close box", "bmsd.dat",
     {"browser", "about", "close-box"}, "browser shown\nabout shown\nclose box pressed\nerror boxes: 1\n"},
};

class ProgramExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ProgramExit, EndsWithStatusZero) {
  const ExitCase& c = GetParam();
  SCOPED_TRACE(c.Name);
  const toolstest::ScratchFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  fs::copy_file(fs::path(VELMORA_DATA_DIR) / "yyl.dat", folder / "yyl.dat");
  fs::copy_file(fs::path(VELMORA_DATA_DIR) / "bmsd.dat", folder / "bmsd.dat");
  if (*c.PipeFile) {
    fs::remove(folder / c.PipeFile);
    ASSERT_EQ(mkfifo((folder / c.PipeFile).c_str(), 0644), 0);
  }
  // The run needs no display, and one that hangs ends within two minutes.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const toolstest::CommandResult r = toolstest::RunIn(folder.Path(), RUN_TO_EXIT_EXE, c.Steps, {.Seconds = 120});
  EXPECT_EQ(r.Exit, 0) << r.Err;
  EXPECT_EQ(r.Out, std::string(c.Seen) + "qt application gone\n") << r.Err;
  EXPECT_EQ(r.Err.find("Sanitizer"), std::string::npos) << r.Err;
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramExit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ExitCase>& Info) { return std::string(Info.param.Id); });

}  // namespace
