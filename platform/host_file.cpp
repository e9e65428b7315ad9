#include "platform/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pc {

int open_regular_file(const std::string& path, int flags) {
  const bool truncate = flags & O_TRUNC;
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
  errno = error;
  return -1;
}

std::optional<std::vector<uint8_t>> read_regular_file(const std::string& path) {
  const int fd = open_regular_file(path, O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t block[65536];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(fd);
      if (got < 0) return std::nullopt;
      return bytes;
    }
    bytes.insert(bytes.end(), block, block + got);
  }
}

bool write_regular_file(const std::string& path, const void* data, size_t size) {
  const int fd = open_regular_file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (fd < 0) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t put = ::write(fd, bytes + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += size_t(put);
  }
  return ::close(fd) == 0 && done == size;
}

}  // namespace pc
