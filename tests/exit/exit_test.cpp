// The program's end: a whole run in a process of its own, with the windows
// and boxes that a user opens before leaving, must end with status 0. Qt's
// teardown then runs for real; in the test programs of the windows the
// process goes on after each test, and its end is never looked at.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunResult {
  bool Exited = false;
  int Status = -1;  // the exit status, or the signal that ended the process
  std::string Out, Err;
};

std::string ReadAll(const fs::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the program with Steps in Folder; a run that has not ended after two
// minutes is killed.
RunResult RunInFolder(const fs::path& Folder, const std::vector<std::string>& Steps) {
  const fs::path out = Folder / "run.out", err = Folder / "run.err";
  std::vector<std::string> args = {RUN_TO_EXIT_EXE};
  args.insert(args.end(), Steps.begin(), Steps.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0 || chdir(Folder.c_str()) != 0) _exit(127);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  RunResult r;
  if (pid < 0) return r;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  r.Exited = WIFEXITED(status);
  r.Status = r.Exited ? WEXITSTATUS(status) : WTERMSIG(status);
  r.Out = ReadAll(out);
  r.Err = ReadAll(err);
  return r;
}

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
  char pattern[] = "/tmp/velmora_exit_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path folder = pattern;
  fs::copy_file(fs::path(VELMORA_DATA_DIR) / "yyl.dat", folder / "yyl.dat");
  fs::copy_file(fs::path(VELMORA_DATA_DIR) / "bmsd.dat", folder / "bmsd.dat");
  if (*c.PipeFile) {
    fs::remove(folder / c.PipeFile);
    ASSERT_EQ(mkfifo((folder / c.PipeFile).c_str(), 0644), 0);
  }
  const RunResult r = RunInFolder(folder, c.Steps);
  fs::remove_all(folder);
  if (r.Exited) {
    EXPECT_EQ(r.Status, 0) << r.Err;
  } else {
    ADD_FAILURE() << "ended by signal " << r.Status << "\n" << r.Err;
  }
  EXPECT_EQ(r.Out, std::string(c.Seen) + "qt application gone\n") << r.Err;
  EXPECT_EQ(r.Err.find("Sanitizer"), std::string::npos) << r.Err;
}

INSTANTIATE_TEST_SUITE_P(Runs, ProgramExit, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ExitCase>& Info) { return std::string(Info.param.Id); });

}  // namespace
