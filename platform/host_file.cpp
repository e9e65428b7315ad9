/*
 * Opens host paths so that only regular files are accepted and no open waits. The open is
 * non-blocking, the type is checked on the open descriptor, and only then is the file emptied and
 * blocking mode restored. Reading builds on this with a size cap, and writing goes through
 * AtomicFile.
 */
#include "platform/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/atomic_file.h"
#include "platform/owned_fd.h"

namespace pc {

int open_regular_file(const std::string& path, int flags) {
  const bool truncate = flags & O_TRUNC;
  // O_TRUNC is held back so nothing is emptied before it is known to be a regular file; O_NONBLOCK
  // keeps a FIFO with no writer from stalling the open.
  const int fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  int error = 0;
  if (::fstat(fd, &st) != 0) error = errno;
  else if (!S_ISREG(st.st_mode)) error = S_ISDIR(st.st_mode) ? EISDIR : ENOENT;
  // Emptied only once it is known to be a regular file.
  else if (truncate && ::ftruncate(fd, 0) != 0) error = errno;
  else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) error = errno;
  if (error == 0) return fd;
  ::close(fd);
  // Set again after close, which may change errno.
  errno = error;
  return -1;
}

std::optional<std::vector<uint8_t>> read_regular_file(const std::string& path, size_t max_size) {
  const OwnedFd fd(open_regular_file(path, O_RDONLY));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) return std::nullopt;
  // A file that grows while it is read is still cut off at the limit.
  if (uint64_t(st.st_size) > max_size) {
    errno = EFBIG;
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(size_t(st.st_size));
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done > max_size) {
        errno = EFBIG;
        return std::nullopt;
      }
      // The buffer grows by 64 KiB past the stat size, up to max_size + 1 only: with max_size 100
      // and a 100-byte stat it becomes 101, and a 101st byte read makes done exceed the limit,
      // giving EFBIG.
      bytes.resize(std::min(done + 65536, max_size + 1));
    }
    const ssize_t got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    // An interrupted read is retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    done += size_t(got);
  }
  bytes.resize(done);
  return bytes;
}

bool write_regular_file(const std::string& path, const void* data, size_t size) {
  std::string error;
  std::optional<AtomicFile> file = AtomicFile::create_for(path, &error);
  // commit runs only once every byte is written.
  return file && file->write_all(data, size) && file->commit();
}

}  // namespace pc
