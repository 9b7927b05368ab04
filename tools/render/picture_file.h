// Where a render tool writes its picture: first under a scratch name beside
// the picture's own, which it takes only once the whole render has gone
// well. A failed render leaves the folder as it was, whatever picture stood
// under that name before included, and never leaves a picture of a window
// that failed.
#pragma once

#include <string>

class PictureFile {
 public:
  PictureFile() = default;
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;
  // Removes the scratch file unless it has taken the picture's name.
  ~PictureFile();

  // Creates the scratch file for the picture at Path (an absolute path).
  // Refuses a Path that exists and is not a regular file, such as a named
  // pipe or a device, which the picture would replace. On failure, returns
  // false with the reason.
  bool Begin(const std::string& Path, std::string& Reason);
  const std::string& ScratchPath() const { return scratch_; }
  // Gives the written scratch file the picture's name.
  bool Commit(std::string& Reason);

 private:
  std::string path_;
  std::string scratch_;
};
