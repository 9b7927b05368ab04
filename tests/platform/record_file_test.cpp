#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <string>

#include "platform/record_file.h"

namespace {

// Counts the process's open file descriptors.
int OpenHandles() {
  // The total includes the entries for the directory itself and its parent, and the descriptor
  // opendir uses. These are the same in every call, so only differences between two calls mean
  // anything.
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d) != nullptr) ++n;
    closedir(d);
  }
  return n;
}

// Gives each test an empty directory of its own and removes it afterwards with everything in it.
class PlatformRecordFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
    // X's.
    char tmpl[] = "/tmp/velmora_records_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ + "/" + name;
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string dir_;
};

TEST_F(PlatformRecordFile, MissingFile) {
  const std::string path = dir_ + "/none.dat";
  EXPECT_FALSE(FileExists(path));
  const int before = OpenHandles();
  TRecordFile f;
  try {
    f.Open(path, 4);
    FAIL() << "opened a missing file";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, ENOENT);
    EXPECT_EQ(e.Message, "No such file or directory");
  }
  // The reader is still in scope here, so it is the failed open, not the destructor, that must
  // leave no handle.
  EXPECT_EQ(OpenHandles(), before);
}

TEST_F(PlatformRecordFile, EmptyFileIsAtEndAtOnce) {
  const std::string path = Write("empty.dat", "");
  EXPECT_TRUE(FileExists(path));
  TRecordFile f;
  f.Open(path, 4);
  EXPECT_EQ(f.FileSize(), 0);
  EXPECT_TRUE(f.Eof());
  char buf[4];
  // Reading at the end is an error, not an empty result.
  EXPECT_THROW(f.Read(buf), EInOutError);
}

TEST_F(PlatformRecordFile, ReadsWholeRecordsAndSeeks) {
  const std::string path = Write("three.dat", "AAAABBBBCCCC");
  TRecordFile f;
  f.Open(path, 4);
  EXPECT_EQ(f.FileSize(), 3);
  // A record fills four bytes and the fifth stays zero, which lets the buffer be used as a string.
  char buf[5] = {};
  std::string seen;
  while (!f.Eof()) {
    f.Read(buf);
    seen += buf;
  }
  EXPECT_EQ(seen, "AAAABBBBCCCC");
  // Records are numbered from 0, so this goes to bytes 4 to 7, and the end reached above no longer
  // holds.
  f.Seek(1);
  EXPECT_FALSE(f.Eof());
  f.Read(buf);
  EXPECT_STREQ(buf, "BBBB");
  f.Close();
}

// A position is a record of the file or its end. Before the start or beyond
// the end it is refused with the I/O error, and the file is closed; the byte
// offset of a record far past the end would not even fit 64 bits.
TEST_F(PlatformRecordFile, SeekOutsideTheFileIsRefused) {
  const int64_t positions[] = {4, 5, INT64_MAX / 4, INT64_MAX / 4 + 1, INT64_MAX, -1, INT64_MIN};
  const std::string path = Write("three.dat", "AAAABBBBCCCCDD");  // three whole records
  for (const int64_t at : positions) {
    SCOPED_TRACE(at);
    TRecordFile f;
    f.Open(path, 4);
    const int before = OpenHandles();
    try {
      f.Seek(at);
      FAIL() << "a seek past the end was taken";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.ErrorCode, EINVAL);
      EXPECT_EQ(e.Message, "Invalid argument");
    }
    EXPECT_EQ(OpenHandles(), before - 1);
    char buf[4];
    EXPECT_THROW(f.Read(buf), EInOutError);
  }
}

// Seeking to the end itself is taken: Eof holds and a read fails there, as
// after reading the last record.
TEST_F(PlatformRecordFile, SeekToTheEndThenEof) {
  const std::string path = Write("three.dat", "AAAABBBBCCCCDD");
  TRecordFile f;
  f.Open(path, 4);
  f.Seek(3);
  EXPECT_TRUE(f.Eof());
  f.Seek(2);
  EXPECT_FALSE(f.Eof());
  char buf[5] = {};
  f.Read(buf);
  EXPECT_STREQ(buf, "CCCC");
  EXPECT_TRUE(f.Eof());
  f.Seek(3);
  EXPECT_TRUE(f.Eof());
  try {
    f.Read(buf);
    FAIL() << "read past the end";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, 100);
  }
}

TEST_F(PlatformRecordFile, PartialLastRecordIsNotCounted) {
  const std::string path = Write("partial.dat", "AAAABBBBCC");
  TRecordFile f;
  f.Open(path, 4);
  // Ten bytes hold two records of 4; the remaining 2 bytes count neither here nor for Eof.
  EXPECT_EQ(f.FileSize(), 2);
  char buf[4];
  f.Read(buf);
  f.Read(buf);
  EXPECT_TRUE(f.Eof());
  // Taken while the file is open, hence one less after the failed read.
  const int before = OpenHandles();
  EXPECT_THROW(f.Read(buf), EInOutError);
  // The failed file is closed with the exception.
  EXPECT_EQ(OpenHandles(), before - 1);
}

TEST_F(PlatformRecordFile, DirectoryNamedLikeTheFileIsUnreadable) {
  const std::string path = dir_ + "/yyl.dat";
  ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
  // A directory does not count as an existing file, although the path is there.
  EXPECT_FALSE(FileExists(path));
  const int before = OpenHandles();
  TRecordFile f;
  try {
    f.Open(path, 88);
    FAIL() << "opened a directory";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, EISDIR);
    EXPECT_EQ(e.Message, "Is a directory");
  }
  EXPECT_EQ(OpenHandles(), before);
}

TEST_F(PlatformRecordFile, FileBehindAnUnsearchableDirectory) {
  // Root passes the permission check, so the open would succeed and prove nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
  const std::string sub = dir_ + "/locked";
  ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
  Write("locked/x.dat", "AAAA");
  ASSERT_EQ(chmod(sub.c_str(), 0), 0);
  TRecordFile f;
  EXPECT_THROW(f.Open(sub + "/x.dat", 4), EInOutError);
  // Gives the access back so that TearDown can delete the file inside.
  chmod(sub.c_str(), 0755);
}

TEST_F(PlatformRecordFile, DestructorClosesAndOpsOnClosedFileFail) {
  const std::string path = Write("one.dat", "AAAA");
  const int before = OpenHandles();
  {
    // The inner block ends the reader's life without a call to Close.
    TRecordFile f;
    f.Open(path, 4);
    EXPECT_EQ(OpenHandles(), before + 1);
  }
  EXPECT_EQ(OpenHandles(), before);
  TRecordFile g;
  char buf[4];
  // This reader was never opened.
  EXPECT_THROW(g.Read(buf), EInOutError);
  EXPECT_THROW(g.FileSize(), EInOutError);
}

}  // namespace

namespace {

TEST_F(PlatformRecordFile, ReadsBeyondTheReadAheadWindowAndAfterSeeks) {
  std::string bytes;
  const int records = 2000;  // 176 000 bytes of 88-byte records
  for (int i = 0; i < records; ++i) {
    // Each record begins with its own number and is filled with a letter that depends on it, so
    // checking the first four bytes and the last one shows that the whole record lines up.
    std::string r(88, static_cast<char>('A' + i % 26));
    r.replace(0, 4, std::string(reinterpret_cast<const char*>(&i), 4));
    bytes += r;
  }
  // The three extra bytes make no record, so the count stays 2000.
  const std::string path = Write("many.dat", bytes + "xyz");
  TRecordFile f;
  f.Open(path, 88);
  EXPECT_EQ(f.FileSize(), records);
  char buf[88];
  for (int i = 0; i < records; ++i) {
    f.Read(buf);
    int no = 0;
    std::memcpy(&no, buf, 4);
    ASSERT_EQ(no, i);
    ASSERT_EQ(buf[87], static_cast<char>('A' + i % 26));
  }
  EXPECT_TRUE(f.Eof());
  // Jumps to the last record, back to the first, then among neighbours in both directions. Record
  // 744 covers bytes 65472 to 65559 and so lies across the 64 KiB mark at 65536.
  for (int i : {1999, 0, 745, 746, 744, 1500}) {
    f.Seek(i);
    f.Read(buf);
    int no = 0;
    std::memcpy(&no, buf, 4);
    EXPECT_EQ(no, i);
  }
}

}  // namespace

namespace {

// Only a regular file holds records. A pipe, a device or a socket by the
// file's name is refused at once with the I/O error, and no handle stays.
class PlatformRecordFileSpecial : public PlatformRecordFile {
 protected:
  // Opens Path on another thread. Should the open block, as on a pipe
  // without a writer, the test opens the pipe's writing end itself so that
  // the open returns and the failure is reported rather than hung.
  void ExpectRefusedAtOnce(const std::string& Path) {
    const int before = OpenHandles();
    // Returns the error's message, or "opened" if nothing was thrown. The path is copied into the
    // task, and the reader is gone before the result is ready.
    auto opening = std::async(std::launch::async, [Path] {
      TRecordFile f;
      try {
        f.Open(Path, 88);
      } catch (const EInOutError& e) {
        return e.Message;
      }
      return AnsiString("opened");
    });
    if (opening.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      // O_NONBLOCK keeps this open from hanging in its turn. The writer is closed only after the
      // other thread has finished.
      const int writer = ::open(Path.c_str(), O_WRONLY | O_NONBLOCK);
      opening.wait();
      if (writer >= 0) ::close(writer);
      FAIL() << "the open of " << Path << " blocked";
    }
    EXPECT_EQ(opening.get(), "不是普通文件") << Path;
    EXPECT_EQ(OpenHandles(), before);
  }
};

TEST_F(PlatformRecordFileSpecial, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
  const std::string path = dir_ + "/yyl.dat";
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  // Unlike a directory, a pipe does count as existing, so the refusal has to come from Open.
  EXPECT_TRUE(FileExists(path));
  ExpectRefusedAtOnce(path);
}

TEST_F(PlatformRecordFileSpecial, ADeviceIsRefused) {
  // /dev/null reads as an empty file; /dev/zero as endless zeros.
  for (const char* device : {"/dev/null", "/dev/zero"}) ExpectRefusedAtOnce(device);
}

TEST_F(PlatformRecordFileSpecial, ASocketIsRefused) {
  const std::string path = dir_ + "/bmsd.dat";
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // Strictly less, to leave room for the terminating zero that strcpy writes.
  ASSERT_LT(path.size(), sizeof addr.sun_path);
  std::strcpy(addr.sun_path, path.c_str());
  // Binding is what creates the socket's entry under this path.
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // Counted after the socket was made, so its own descriptor is in both numbers.
  const int before = OpenHandles();
  TRecordFile f;
  EXPECT_THROW(f.Open(path, 1560), EInOutError);
  EXPECT_EQ(OpenHandles(), before);
  close(s);
}

}  // namespace
