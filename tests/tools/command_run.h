// Runs a tool's command line in a folder of its own, so that a test can see
// what it printed, how it ended and which files it left behind.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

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

inline std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a folder holds, by name.
inline std::vector<std::string> FilesIn(const std::string& Folder) {
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(Folder)) files.push_back(e.path().filename());
  return files;
}

// Runs Program with Args in Folder.
inline CommandResult RunInFolder(const std::string& Folder, const std::string& Program,
                                 const std::vector<std::string>& Args) {
  CommandResult r;
  const std::string out = Folder + ".out", err = Folder + ".err";
  std::string cmd = "cd ";
  cmd.append(Quoted(Folder)).append(" && ").append(Quoted(Program));
  for (const std::string& a : Args) cmd.append(" ").append(Quoted(a));
  cmd.append(" > ").append(Quoted(out)).append(" 2> ").append(Quoted(err));
  const int status = std::system(cmd.c_str());
  if (WIFEXITED(status)) r.Exit = WEXITSTATUS(status);
  r.Out = ReadAll(out);
  r.Err = ReadAll(err);
  r.Files = FilesIn(Folder);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return r;
}

// Runs Program with Args in a new empty folder and removes the folder after.
inline CommandResult RunInEmptyFolder(const std::string& Program, const std::vector<std::string>& Args) {
  char pattern[] = "/tmp/velmora_tool_XXXXXX";
  if (mkdtemp(pattern) == nullptr) return {};
  const CommandResult r = RunInFolder(pattern, Program, Args);
  std::filesystem::remove_all(pattern);
  return r;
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
