// Runs a tool's command line in a folder of its own, so that a test can see
// what it printed, how it ended and which files it left behind.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace toolstest {

struct CommandResult {
  int Exit = -1;                   // the exit status, or -1 when it did not exit
  std::string Out;                 // standard output
  std::string Err;                 // standard error
  std::vector<std::string> Files;  // what the folder holds afterwards
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a folder holds, by name, in order.
inline std::vector<std::string> FilesIn(const std::string& Folder) {
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(Folder)) files.push_back(e.path().filename());
  std::sort(files.begin(), files.end());
  return files;
}

// What a run may use. A run that takes longer than Seconds is ended by
// SIGALRM, so that a command that blocks fails its test instead of hanging
// the suite.
struct RunLimits {
  long long FileSize = -1;  // RLIMIT_FSIZE in bytes, or -1 for the inherited limit
  unsigned Seconds = 900;
  bool AsNobody = false;    // a run by root drops to the user nobody, whom permissions bind
};

// A new empty folder under /tmp, removed with whatever it holds at the end of its scope.
class ScratchFolder {
 public:
  ScratchFolder() {
    char pattern[] = "/tmp/velmora_tool_XXXXXX";
    if (mkdtemp(pattern) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // The names that the folder holds, in order.
  std::vector<std::string> Files() const {
    return FilesIn(path_);
  }

 private:
  std::string path_;
};

// Runs Program (looked up on PATH when it has no slash) with Args in Folder,
// within Limits; Files lists the folder afterwards.
inline CommandResult RunIn(const std::string& Folder, const std::string& Program, const std::vector<std::string>& Args,
                           const RunLimits& Limits = {}) {
  CommandResult r;
  char outName[] = "/tmp/velmora_tool_out_XXXXXX";
  char errName[] = "/tmp/velmora_tool_err_XXXXXX";
  const int out = mkstemp(outName), err = mkstemp(errName);
  std::vector<std::string> words{Program};
  words.insert(words.end(), Args.begin(), Args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const pid_t pid = out < 0 || err < 0 ? -1 : fork();
  if (pid == 0) {
    // Only calls that are safe between fork and exec.
    const rlimit size{static_cast<rlim_t>(Limits.FileSize), static_cast<rlim_t>(Limits.FileSize)};
    const bool dropped = !Limits.AsNobody || geteuid() != 0 ||
                         (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0);
    if (!dropped || chdir(Folder.c_str()) != 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
        (Limits.FileSize >= 0 && setrlimit(RLIMIT_FSIZE, &size) != 0))
      _exit(127);
    alarm(Limits.Seconds);  // kept across exec
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid > 0) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) r.Exit = WEXITSTATUS(status);
  }
  for (int fd : {out, err})
    if (fd >= 0) close(fd);
  r.Out = ReadAll(outName);
  r.Err = ReadAll(errName);
  if (WIFSIGNALED(status)) r.Err += "[ended by signal " + std::to_string(WTERMSIG(status)) + "]";
  std::filesystem::remove(outName);
  std::filesystem::remove(errName);
  r.Files = FilesIn(Folder);
  return r;
}

// Runs Program with Args in a new empty folder and removes the folder after.
inline CommandResult RunInEmptyFolder(const std::string& Program, const std::vector<std::string>& Args) {
  const ScratchFolder folder;
  if (folder.Path().empty()) return {};
  return RunIn(folder.Path(), Program, Args);
}

// One command line of a table of cases and the exit status it must give.
struct UsageCase {
  std::vector<std::string> Args;
  int Exit;  // 0: help was asked for; 2: refused
};

// Each case prints the usage, which begins with Usage (on standard output
// for help, on standard error for a refusal), ends with its status and
// leaves the folder empty.
inline void ExpectUsageCases(const std::string& Program, const std::string& Name, const std::string& Usage,
                             const std::vector<UsageCase>& Cases) {
  for (const UsageCase& c : Cases) {
    std::string line = Name;
    for (const std::string& a : c.Args) line += " " + a;
    SCOPED_TRACE(line);
    const CommandResult r = RunInEmptyFolder(Program, c.Args);
    EXPECT_EQ(r.Exit, c.Exit) << r.Err;
    const std::string& usage = c.Exit == 0 ? r.Out : r.Err;
    EXPECT_NE(usage.find(Usage), std::string::npos) << r.Out << r.Err;
    EXPECT_TRUE(r.Files.empty()) << r.Files.front();
  }
}

}  // namespace toolstest
