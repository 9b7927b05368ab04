// How the data generators put a file in place: the new bytes go to a
// temporary file beside the target, are flushed to the disk and only then are
// renamed over it, so that the target is at every moment either the old file
// whole or the new file whole. A run that fails or is cut short leaves the
// old file as it was.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

// A file that may not be replaced, or a replacement that failed; what()
// names the file and the reason.
class ReplaceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file that a replacement of Path writes: Path itself, or, when Path is a
// symbolic link, the file that the link leads to, so that the link stays and
// its file is renewed. Throws ReplaceError when that file exists and is not a
// regular file (a folder, a FIFO, a device: nothing there is ever replaced
// nor opened), when Path is a link that leads nowhere, when the file may not
// be written, and when it is the same file, by device and inode, as one of
// Keep (the source of the output, under any of its names).
std::string ReplacementTarget(const std::string& Path, const std::vector<std::string>& Keep = {});

// A replacement in two steps, for bytes that another routine writes by name
// (a picture that the window layer saves): the constructor checks Path as
// ReplacementTarget does and makes the temporary file beside the file it
// names, with that file's permissions (a new file gets those of the umask);
// the caller writes ScratchPath(); Commit flushes it and renames it into
// place. Until then, and when the replacement goes uncommitted or Commit
// fails, the old file stands as it was and the temporary file is removed.
// Interrupts and termination requests wait while the temporary file exists.
// Throws ReplaceError.
class Replacement {
 public:
  explicit Replacement(const std::string& Path, const std::vector<std::string>& Keep = {});
  ~Replacement();
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  const std::string& ScratchPath() const;
  int ScratchFd() const;  // open for writing until Commit
  void Commit();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Replaces the file that ReplacementTarget(Path, Keep) names with Bytes,
// keeping its permissions (a new file gets those of the umask). On a failure
// the temporary file is removed, nothing else is touched, and ReplaceError is
// thrown. An interrupt or a termination request that arrives while the
// temporary file exists takes effect once it is gone or renamed, and a write
// beyond the file-size limit fails instead of ending the process.
void ReplaceFile(const std::string& Path, std::span<const unsigned char> Bytes,
                 const std::vector<std::string>& Keep = {});

}  // namespace tools
