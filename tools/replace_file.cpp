#include "tools/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tools {
namespace {

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) { throw ReplaceError(path + ": " + reason); }

[[noreturn]] void Fail(const std::string& path, const std::string& doing, int error) {
  Refuse(path, doing + ": " + std::strerror(error) + "; the file is left as it was");
}

// While the temporary file exists: SIGINT, SIGTERM, SIGHUP and SIGQUIT wait
// until it is renamed or removed, and SIGXFSZ, whose default action would end
// the process in the middle of a write past the file-size limit, is ignored so
// that the write fails with EFBIG and is handled as any other failure.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, s);
    sigprocmask(SIG_BLOCK, &held, &mask_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &fileSize_);
  }
  ~HeldSignals() {
    sigaction(SIGXFSZ, &fileSize_, nullptr);
    sigprocmask(SIG_SETMASK, &mask_, nullptr);
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t mask_;
  struct sigaction fileSize_;
};

// The temporary file beside the target, "<name>.tmp-XXXXXX", removed when it
// goes out of scope unless it has been renamed into place.
class TempFile {
 public:
  explicit TempFile(const std::string& target) {
    const std::filesystem::path t(target);
    name_ = (t.parent_path().empty() ? std::filesystem::path(".") : t.parent_path()) /
            (t.filename().string() + ".tmp-XXXXXX");
    fd_ = ::mkstemp(name_.data());
    if (fd_ < 0) Fail(target, "cannot create a file beside it", errno);
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!placed_) ::unlink(name_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int Fd() const { return fd_; }
  const std::string& Name() const { return name_; }
  // Closes the file; false with errno set when the close reports a failure.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  void Placed() { placed_ = true; }

 private:
  std::string name_;
  int fd_ = -1;
  bool placed_ = false;
};

// Writes all of Bytes; false with errno set on a failure.
bool WriteAll(int fd, std::span<const unsigned char> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// The permissions that the file takes: those of the file it replaces, or, for
// a new file, what the umask leaves of rw-rw-rw-.
mode_t PermissionsFor(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string ReplacementTarget(const std::string& Path, const std::vector<std::string>& Keep) {
  if (std::filesystem::path(Path).filename().empty()) Refuse(Path, "names a folder, not a file");
  struct stat link;
  if (::lstat(Path.c_str(), &link) != 0) {
    if (errno == ENOENT) return Path;  // a new file; its folder is checked when the file is made
    Fail(Path, "cannot look at it", errno);
  }
  std::string target = Path;
  if (S_ISLNK(link.st_mode)) {
    char* resolved = ::realpath(Path.c_str(), nullptr);
    if (resolved == nullptr) {
      if (errno == ENOENT) Refuse(Path, "is a symbolic link that leads to no file");
      Fail(Path, "cannot follow the symbolic link", errno);
    }
    target = resolved;
    std::free(resolved);
  }
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) Fail(Path, "cannot look at it", errno);
  if (!S_ISREG(st.st_mode)) Refuse(Path, "exists and is not a regular file; only a regular file is replaced");
  for (const std::string& keep : Keep) {
    struct stat k;
    if (::stat(keep.c_str(), &k) == 0 && k.st_dev == st.st_dev && k.st_ino == st.st_ino)
      Refuse(Path, "is the same file as " + keep + ", which is not overwritten");
  }
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) Fail(Path, "may not be written", errno);
  return target;
}

struct Replacement::Impl {
  Impl(const std::string& Path, const std::vector<std::string>& Keep)
      : path(Path), target(ReplacementTarget(Path, Keep)), temp(target) {
    if (::fchmod(temp.Fd(), PermissionsFor(target)) != 0) Fail(path, "cannot set the permissions", errno);
  }
  std::string path;
  std::string target;
  HeldSignals held;  // outlives the temporary file
  TempFile temp;
};

Replacement::Replacement(const std::string& Path, const std::vector<std::string>& Keep)
    : impl_(std::make_unique<Impl>(Path, Keep)) {}

Replacement::~Replacement() = default;

const std::string& Replacement::ScratchPath() const { return impl_->temp.Name(); }

int Replacement::ScratchFd() const { return impl_->temp.Fd(); }

void Replacement::Commit() {
  const std::string& path = impl_->path;
  TempFile& temp = impl_->temp;
  if (::fsync(temp.Fd()) != 0) Fail(path, "cannot flush the file beside it to the disk", errno);
  if (!temp.Close()) Fail(path, "cannot close the file beside it", errno);
  if (::rename(temp.Name().c_str(), impl_->target.c_str()) != 0) Fail(path, "cannot put the new file in place", errno);
  temp.Placed();
  // The rename itself reaches the disk with its folder; the file is in place
  // already, so a folder that cannot be flushed is no failure of the replacement.
  const std::string folder = std::filesystem::path(impl_->target).parent_path().string();
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void ReplaceFile(const std::string& Path, std::span<const unsigned char> Bytes, const std::vector<std::string>& Keep) {
  Replacement replacement(Path, Keep);
  if (!WriteAll(replacement.ScratchFd(), Bytes)) Fail(Path, "cannot write the file beside it", errno);
  replacement.Commit();
}

}  // namespace tools
