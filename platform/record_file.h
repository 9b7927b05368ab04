#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vcl_types.h"

bool FileExists(const AnsiString& FileName);

// A file read as fixed-size records. Every failure raises EInOutError with
// the system's reason; the destructor closes an open file, so no handle
// outlives an exception.
class TRecordFile {
 public:
  TRecordFile() = default;
  ~TRecordFile();
  TRecordFile(const TRecordFile&) = delete;
  TRecordFile& operator=(const TRecordFile&) = delete;

  void Open(const AnsiString& FileName, size_t RecordSize);  // read only
  int64_t FileSize();             // whole records
  void Seek(int64_t RecordNo);    // 0-based, up to FileSize(); beyond raises EInOutError
  void Read(void* Record);        // one record; past the end raises EInOutError
  bool Eof();                     // true when no whole record is left
  void Close();

 private:
  int fd_ = -1;
  size_t recordSize_ = 0;
  int64_t position_ = 0;  // record number of the next read
  // Read ahead: a window of the file's bytes starting at bufferStart_.
  std::vector<char> buffer_;
  int64_t bufferStart_ = 0;
  size_t bufferLength_ = 0;
};
