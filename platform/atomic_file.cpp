/*
 * Writes a file's replacement under a hidden temporary name in the same folder and renames it over
 * the file only on commit. create makes the temporary, registers it with track_temporary before it
 * exists and copies the old file's mode; create_for turns a user's path into the folder and name
 * that create takes. fd, reopen and write_all reach the temporary, commit syncs, closes and
 * renames it, and discard unlinks it. The temporary's name and tracking slot move with the object,
 * and forget gives both up once the temporary is renamed or gone.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/live_temporaries.h"

namespace pc {
namespace {

// The name is cut to this before the dot, process id and counter are added.
constexpr size_t kLongestNamePart = 200;  // the temporary's name stays within 255

std::string what_it_is(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISFIFO(mode)) return "is a FIFO, not a file";
  return "is not a regular file";
}

}  // namespace

// Any write bit counts, not only the running user's, so the answer is the same whoever runs the
// program.
bool writable_folder(int dir) {
  struct stat st {};
  struct statvfs fs {};
  return ::fstat(dir, &st) == 0 && (st.st_mode & 0222) != 0 && ::fstatvfs(dir, &fs) == 0 &&
         !(fs.f_flag & ST_RDONLY);
}

AtomicFile::AtomicFile(OwnedFd dir, std::string name, std::string temp, OwnedFd fd, int slot)
    : dir_(std::move(dir)),
      name_(std::move(name)),
      temp_(std::move(temp)),
      fd_(std::move(fd)),
      slot_(slot) {}

// The source's temp_ is emptied and its slot set to -1, so its destructor neither unlinks nor
// untracks what this object now owns.
AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : dir_(std::move(other.dir_)),
      name_(std::move(other.name_)),
      temp_(std::exchange(other.temp_, {})),
      fd_(std::move(other.fd_)),
      slot_(std::exchange(other.slot_, -1)) {}

AtomicFile& AtomicFile::operator=(AtomicFile&& other) noexcept {
  // This object's own temporary, if any, is removed before it takes the other's.
  discard();
  dir_ = std::move(other.dir_);
  name_ = std::move(other.name_);
  temp_ = std::exchange(other.temp_, {});
  fd_ = std::move(other.fd_);
  slot_ = std::exchange(other.slot_, -1);
  return *this;
}

std::optional<AtomicFile> AtomicFile::create(OwnedFd dir, std::string name) {
  if (!writable_folder(dir.get())) {
    errno = EACCES;
    return std::nullopt;
  }
  // Shared by every call in the process, so no two temporaries made here get the same counter.
  // Example: for "HISCORE.DAT" in process 4321 the names are ".HISCORE.DAT.4321.0", then ".1" and
  // so on.
  static std::atomic<unsigned> made = 0;
  const std::string stem =
      "." + name.substr(0, kLongestNamePart) + "." + std::to_string(::getpid()) + ".";
  for (;;) {
    std::string temp = stem + std::to_string(made++);
    // Tracked before it exists, so that no moment leaves it to a stop signal.
    const int slot = track_temporary(dir.get(), temp.c_str());
    // O_EXCL refuses a name that already exists instead of reusing someone else's file.
    OwnedFd fd(::openat(dir.get(), temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
      // untrack_temporary may change errno, so the open's error is kept for the caller.
      const int error = errno;
      untrack_temporary(slot);
      errno = error;
      if (error == EEXIST) continue;  // left by an earlier process of this number
      return std::nullopt;
    }
    struct stat old {};
    // Only a regular file's permission bits are copied; for a link or a new name, the mode openat
    // gave (0666 less the umask) stays.
    if (::fstatat(dir.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
      ::fchmod(fd.get(), old.st_mode & 07777);
    return AtomicFile(std::move(dir), std::move(name), std::move(temp), std::move(fd), slot);
  }
}

std::optional<AtomicFile> AtomicFile::create_for(const std::string& path, std::string* error) {
  const auto fail = [&](const std::string& why) -> std::optional<AtomicFile> {
    *error = path + ": " + why;
    return std::nullopt;
  };
  std::string target = path;
  struct stat st {};
  // A link is resolved to its target's real path, so the rename replaces the target and the link
  // stays a link; a dangling link fails here with realpath's error.
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    if (!real) return fail(std::strerror(errno));
    target = real.get();
  }
  // A target that does not exist is allowed: it becomes a new file.
  if (::stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return fail(what_it_is(st.st_mode));
    if ((st.st_mode & 0222) == 0) return fail("is read-only");
  }
  const size_t slash = target.rfind('/');
  // Example: "scores.txt" gives "." and "scores.txt", "/x" gives "/" and "x", and "data/" gives an
  // empty name, refused below.
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : target.substr(0, slash);
  std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.empty()) return fail("names a folder, not a file");
  OwnedFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return fail(std::strerror(errno));
  std::optional<AtomicFile> file = create(std::move(dir), std::move(name));
  if (!file) return fail(std::strerror(errno));
  return file;
}

int AtomicFile::reopen(int flags) const {
  // O_NOFOLLOW refuses the name if a link has taken the temporary's place.
  return ::openat(dir_.get(), temp_.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
}

bool AtomicFile::write_all(const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t put = ::write(fd_.get(), bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // A write that returns 0 has made no progress; it is reported as a full disk rather than
      // retried.
      if (put == 0) errno = ENOSPC;
      return false;
    }
    bytes += put;
    size -= size_t(put);
  }
  return true;
}

bool AtomicFile::commit() {
  struct stat old {};
  const bool replaces = ::fstatat(dir_.get(), name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  // Only a replacement is synced first, so that a crash cannot leave the old contents gone and the
  // new ones not yet on disk.
  bool done = !replaces || ::fdatasync(fd_.get()) == 0;
  // The close runs whatever happened before, so the descriptor is always released, and its failure
  // fails the commit too.
  done = ::close(fd_.release()) == 0 && done;
  done = done && ::renameat(dir_.get(), temp_.c_str(), dir_.get(), name_.c_str()) == 0;
  if (!done) {
    // discard's unlink may change errno, so the error that stopped the commit is kept for the
    // caller.
    const int error = errno;
    discard();
    errno = error;
    return false;
  }
  // forget empties temp_, so the destructor does not unlink the name, which now belongs to the
  // file.
  forget();
  return true;
}

void AtomicFile::discard() {
  // An empty temp_ means committed, discarded or moved from: there is nothing to remove.
  if (temp_.empty()) return;
  fd_ = OwnedFd();
  ::unlinkat(dir_.get(), temp_.c_str(), 0);
  forget();
}

void AtomicFile::forget() {
  temp_.clear();
  untrack_temporary(std::exchange(slot_, -1));
}

}  // namespace pc
