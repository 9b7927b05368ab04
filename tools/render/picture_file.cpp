/*
 * Creates a scratch file next to the target, leaves the writing to the caller, and renames it over
 * the target on Commit. A non-empty scratch_ means that a file is still pending and the destructor
 * must remove it.
 */
#include "tools/render/picture_file.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

PictureFile::~PictureFile() {
  if (!scratch_.empty()) std::remove(scratch_.c_str());
}

bool PictureFile::Begin(const std::string& Path, std::string& Reason) {
  struct stat st {};
  if (::stat(Path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    Reason = Path + ": exists and is not a regular file";
    return false;
  }
  // Same folder as the target, so that the rename stays within one file system.
  std::string pattern = Path + ".XXXXXX";
  // mkstemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    Reason = "cannot write " + Path + ": " + std::strerror(errno);
    return false;
  }
  scratch_ = name.data();
  // mkstemp makes the file private; the picture gets the mode any new file gets.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  path_ = Path;
  return true;
}

bool PictureFile::Commit(std::string& Reason) {
  if (::rename(scratch_.c_str(), path_.c_str()) != 0) {
    Reason = "cannot write " + path_ + ": " + std::strerror(errno);
    return false;
  }
  // Disarms the destructor; after a failed rename the name stays set and the scratch file is still
  // removed.
  scratch_.clear();
  return true;
}
