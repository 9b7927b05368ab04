// What both data generators promise of the file they write: it is put in
// place whole or not at all, over nothing but a regular file, and a failure
// leaves no file of theirs behind. Each check runs the generator in a scratch
// folder of its own, on outputs made there.
#pragma once

#include "tests/tools/command_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace toolstest {

// A generator as these checks run it.
struct Generator {
  std::string Program;
  // The command line that writes the file `out`, a name inside the folder of the run.
  std::function<std::vector<std::string>(const std::string& out)> Args;
  std::string Expected;  // the bytes that it writes
};

// The refusals come at once; a run that blocks is ended by this time.
inline constexpr unsigned kRefusalSeconds = 60;

// What a file that a run must leave alone holds before the run.
inline const std::string kPreviousFile = "the previous good file\n";

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline mode_t Permissions(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

inline std::string Listing(const std::vector<std::string>& files) {
  std::string s;
  for (const std::string& f : files) s += " " + f;
  return s;
}

// A write cut short by the file-size limit, as by a full disk, half way
// through the file: the run fails, the previous file is byte for byte what it
// was, and the folder holds nothing else.
inline void ExpectFailedWriteKeepsThePreviousFile(const Generator& g) {
  const ScratchFolder folder;
  WriteFile(folder / "out.dat", kPreviousFile);
  RunLimits limits;
  limits.FileSize = static_cast<long long>(g.Expected.size() / 2);
  const CommandResult r = RunIn(folder.Path(), g.Program, g.Args("out.dat"), limits);
  EXPECT_EQ(r.Exit, 1) << r.Out << r.Err;
  EXPECT_NE(r.Err.find("File too large; the file is left as it was"), std::string::npos) << r.Err;
  EXPECT_TRUE(ReadAll(folder / "out.dat") == kPreviousFile) << "the previous file was changed";
  EXPECT_EQ(r.Files, std::vector<std::string>{"out.dat"}) << Listing(r.Files);
}

// Outputs that are no regular file: each is refused at once, stays what it
// was, and nothing is written beside it.
inline void ExpectOutputsThatAreNoFileRefused(const Generator& g) {
  const struct {
    const char* What;
    std::function<bool(const std::string& path)> Make;
    std::function<bool(const std::string& path)> Still;  // it is still what it was
  } cases[] = {
      {"a FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; },
       [](const std::string& p) { return std::filesystem::is_fifo(p); }},
      {"a folder", [](const std::string& p) { return std::filesystem::create_directory(p); },
       [](const std::string& p) { return std::filesystem::is_directory(p) && std::filesystem::is_empty(p); }},
      // The numbers of /dev/full, on a node of the test's own.
      {"a device", [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0; },
       [](const std::string& p) { return std::filesystem::is_character_file(p); }},
      {"a symbolic link that leads nowhere",
       [](const std::string& p) { return ::symlink("missing.dat", p.c_str()) == 0; },
       [](const std::string& p) { return std::filesystem::is_symlink(p) && !std::filesystem::exists(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const ScratchFolder folder;
    if (!c.Make(folder / "out.dat")) {
      ADD_FAILURE() << "cannot make the output: " << std::strerror(errno);
      continue;
    }
    RunLimits limits;
    limits.Seconds = kRefusalSeconds;
    const CommandResult r = RunIn(folder.Path(), g.Program, g.Args("out.dat"), limits);
    EXPECT_EQ(r.Exit, 1) << r.Out << r.Err;
    EXPECT_NE(r.Err.find("out.dat: "), std::string::npos) << r.Err;
    EXPECT_TRUE(c.Still(folder / "out.dat"));
    EXPECT_EQ(r.Files, std::vector<std::string>{"out.dat"}) << Listing(r.Files);
  }
}

// A successful run renews the file in place: an existing file keeps its
// permissions, a new one gets those of the umask, and a symbolic link stays
// a link while the file it leads to is renewed.
inline void ExpectFileRenewedInPlace(const Generator& g) {
  const ScratchFolder folder;
  WriteFile(folder / "kept.dat", kPreviousFile);
  ::chmod((folder / "kept.dat").c_str(), 0640);
  WriteFile(folder / "target.dat", kPreviousFile);
  ::symlink("target.dat", (folder / "link.dat").c_str());
  const mode_t mask = ::umask(0);
  ::umask(mask);

  for (const char* name : {"kept.dat", "new.dat", "link.dat"}) {
    const CommandResult r = RunIn(folder.Path(), g.Program, g.Args(name));
    EXPECT_EQ(r.Exit, 0) << name << ": " << r.Out << r.Err;
  }
  EXPECT_TRUE(ReadAll(folder / "kept.dat") == g.Expected) << "kept.dat not renewed";
  EXPECT_EQ(Permissions(folder / "kept.dat"), 0640u);
  EXPECT_TRUE(ReadAll(folder / "new.dat") == g.Expected) << "new.dat not written";
  EXPECT_EQ(Permissions(folder / "new.dat"), 0666u & ~mask);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.dat"));
  EXPECT_TRUE(ReadAll(folder / "target.dat") == g.Expected) << "the file behind the link not renewed";
}

// An existing file that the user may not write is refused as before, though
// the folder would let a new file be renamed over it. Root may write any
// file, so a run by root is made as the user nobody.
inline void ExpectReadOnlyFileRefused(const Generator& g) {
  const ScratchFolder folder;
  ::chmod(folder.Path().c_str(), 0777);
  WriteFile(folder / "out.dat", kPreviousFile);
  ::chmod((folder / "out.dat").c_str(), 0444);
  RunLimits limits;
  limits.AsNobody = true;
  const CommandResult r = RunIn(folder.Path(), g.Program, g.Args("out.dat"), limits);
  EXPECT_EQ(r.Exit, 1) << r.Out << r.Err;
  EXPECT_NE(r.Err.find("out.dat: may not be written"), std::string::npos) << r.Err;
  EXPECT_TRUE(ReadAll(folder / "out.dat") == kPreviousFile) << "the previous file was changed";
  EXPECT_EQ(r.Files, std::vector<std::string>{"out.dat"}) << Listing(r.Files);
}

}  // namespace toolstest
