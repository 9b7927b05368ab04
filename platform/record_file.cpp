#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

#include "platform/internal/codec.h"

namespace {

// File names are GB2312; the file system's names are UTF-8.
std::string NativeName(const AnsiString& FileName) {
  return platform_internal::ToQString(FileName).toUtf8().toStdString();
}

}  // namespace

// The system's reason, in the program's own encoding.
AnsiString SystemReason(int Code) {
  return platform_internal::FromQString(QString::fromLocal8Bit(std::strerror(Code)));
}

namespace {
AnsiString Reason(int Code) { return SystemReason(Code); }

constexpr const char* kNotARegularFile = "不是普通文件";

}  // namespace

bool FileExists(const AnsiString& FileName) {
  struct stat st {};
  return ::stat(NativeName(FileName).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

TRecordFile::~TRecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

void TRecordFile::Open(const AnsiString& FileName, size_t RecordSize) {
  Close();
  if (RecordSize == 0) throw EInOutError(Reason(EINVAL), EINVAL);
  // Never blocking: a named pipe by the file's name would otherwise wait for
  // a writer for ever, and the window with it. Only a regular file holds
  // records; a pipe, a device or a directory is refused at once.
  const int fd = ::open(NativeName(FileName).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int e = errno;
    throw EInOutError(Reason(e), e);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int e = errno;
    ::close(fd);
    throw EInOutError(Reason(e), e);
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw EInOutError(Reason(EISDIR), EISDIR);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw EInOutError(kNotARegularFile, EINVAL);
  }
  fd_ = fd;
  recordSize_ = RecordSize;
  position_ = 0;
  bufferStart_ = 0;
  bufferLength_ = 0;
}

namespace {
[[noreturn]] void Fail(int& fd, int Code) {
  // A failed file is closed at once: no handle outlives the exception.
  if (fd >= 0) ::close(fd);
  fd = -1;
  throw EInOutError(SystemReason(Code), Code);
}
}  // namespace

int64_t TRecordFile::FileSize() {
  if (fd_ < 0) throw EInOutError(Reason(EBADF), EBADF);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) Fail(fd_, errno);
  return static_cast<int64_t>(st.st_size) / static_cast<int64_t>(recordSize_);
}

void TRecordFile::Seek(int64_t RecordNo) {
  if (fd_ < 0) throw EInOutError(Reason(EBADF), EBADF);
  // A position is a record of the file or its end, where Eof holds and a
  // read fails. Nothing beyond: the byte offset of a record past the end
  // need not fit 64 bits.
  if (RecordNo < 0 || RecordNo > FileSize()) Fail(fd_, EINVAL);
  position_ = RecordNo;
}

namespace {
constexpr size_t kReadAhead = 64 * 1024;
}  // namespace

void TRecordFile::Read(void* Record) {
  if (fd_ < 0) throw EInOutError(Reason(EBADF), EBADF);
  const int64_t start = position_ * static_cast<int64_t>(recordSize_);
  const bool inBuffer = start >= bufferStart_ &&
                        start + static_cast<int64_t>(recordSize_) <= bufferStart_ + static_cast<int64_t>(bufferLength_);
  if (!inBuffer) {
    // Fill the window from this record on.
    buffer_.resize(std::max(kReadAhead, recordSize_));
    size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t n = ::pread(fd_, buffer_.data() + done, buffer_.size() - done, static_cast<off_t>(start + static_cast<int64_t>(done)));
      if (n < 0) {
        if (errno == EINTR) continue;
        bufferLength_ = 0;
        Fail(fd_, errno);
      }
      if (n == 0) break;
      done += static_cast<size_t>(n);
    }
    bufferStart_ = start;
    bufferLength_ = done;
    if (done < recordSize_) {
      // Past the last whole record.
      bufferLength_ = 0;
      if (fd_ >= 0) ::close(fd_);
      fd_ = -1;
      throw EInOutError("读取超出文件末尾", 100);
    }
  }
  std::memcpy(Record, buffer_.data() + (start - bufferStart_), recordSize_);
  ++position_;
}

bool TRecordFile::Eof() {
  return position_ >= FileSize();
}

void TRecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  bufferLength_ = 0;
}
