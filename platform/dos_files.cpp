#include "platform/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <utility>

namespace pc {
namespace {

using namespace dos_error;

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = upper(c);
  return out;
}

bool valid_char(char c) {
  return static_cast<unsigned char>(c) > 0x20 &&
         std::string_view("\"*+,/:;<=>?[\\]|").find(c) == std::string_view::npos;
}

// One name component cut to 8.3 and upper-cased, as DOS stores it; nullopt if it is no name.
std::optional<std::string> to_83(std::string_view part) {
  const size_t dot = part.find('.');
  std::string_view base = part.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : part.substr(dot + 1);
  if (base.empty() || ext.find('.') != std::string_view::npos) return std::nullopt;
  for (char c : part)
    if (c != '.' && !valid_char(c)) return std::nullopt;
  std::string out = upper(base.substr(0, 8));
  if (!ext.empty()) out += "." + upper(ext.substr(0, 3));
  return out;
}

// A descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// The host name in the open directory `dir` whose DOS form is `name`.
std::optional<std::string> find_entry(int dir, const std::string& name) {
  const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return std::nullopt;
  DIR* d = ::fdopendir(listing);
  if (!d) {
    ::close(listing);
    return std::nullopt;
  }
  std::optional<std::string> found;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view host = e->d_name;
    if (host != "." && host != ".." && upper(host) == name) {
      found = std::string(host);
      break;
    }
  }
  ::closedir(d);
  return found;
}

uint16_t error_of(int err) {
  switch (err) {
    case ENOENT:
    case ENXIO:  // a FIFO without a reader: no file
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    default:
      return kAccessDenied;
  }
}

}  // namespace

DosFiles::DosFiles(std::function<void(std::string_view)> console)
    : console_(std::move(console)), handles_(kHandles) {
  handles_[0] = {Kind::kNull, -1, 0};     // stdin: nothing to read
  handles_[1] = {Kind::kConsole, -1, 2};  // stdout
  handles_[2] = {Kind::kError, -1, 2};    // stderr
  handles_[3] = {Kind::kNull, -1, 2};     // aux
  handles_[4] = {Kind::kNull, -1, 2};     // printer
}

DosFiles::~DosFiles() {
  for (Handle& h : handles_)
    if (h.kind == Kind::kFile) ::close(h.fd);
}

struct DosFiles::Located {
  Fd dir;
  std::string name;
  bool exists;
};

std::optional<DosFiles::Located> DosFiles::locate(std::string_view name, uint16_t* error) const {
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  std::vector<std::string_view> parts;
  for (size_t start = 0; start <= name.size();) {
    size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    if (end > start && name.substr(start, end - start) != ".") parts.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  const auto fail = [error](uint16_t code) -> std::optional<Located> {
    *error = code;
    return std::nullopt;
  };
  if (parts.empty()) return fail(kFileNotFound);
  Fd dir(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return fail(kPathNotFound);
  for (size_t i = 0;; ++i) {
    const bool last = i + 1 == parts.size();
    const std::optional<std::string> part = parts[i] == ".." ? std::nullopt : to_83(parts[i]);
    if (!part) return fail(last ? kFileNotFound : kPathNotFound);
    const std::optional<std::string> found = find_entry(dir.get(), *part);
    if (last) {
      if (found) return Located{std::move(dir), *found, true};
      std::string lowered = *part;
      for (char& c : lowered) c = lower(c);
      return Located{std::move(dir), lowered, false};
    }
    if (!found) return fail(kPathNotFound);
    struct stat st {};
    if (::fstatat(dir.get(), found->c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return fail(kPathNotFound);
    if (S_ISLNK(st.st_mode)) return fail(kAccessDenied);
    if (!S_ISDIR(st.st_mode)) return fail(kPathNotFound);
    // Swapped for a link since: refused here, never followed.
    Fd next(::openat(dir.get(), found->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next.get() < 0) return fail(errno == ENOENT ? kPathNotFound : kAccessDenied);
    dir = std::move(next);
  }
}

bool DosFiles::handle_free() const {
  return std::any_of(handles_.begin(), handles_.end(), [](const Handle& h) { return h.kind == Kind::kClosed; });
}

DosFiles::Result DosFiles::install(int fd, uint8_t access) {
  for (size_t n = 0; n < handles_.size(); ++n) {
    if (handles_[n].kind != Kind::kClosed) continue;
    handles_[n] = {Kind::kFile, fd, access};
    return {true, uint32_t(n)};
  }
  ::close(fd);
  return {false, kTooManyOpenFiles};
}

DosFiles::Handle* DosFiles::handle(uint16_t n) {
  if (n >= handles_.size() || handles_[n].kind == Kind::kClosed) return nullptr;
  return &handles_[n];
}

namespace {

// `fd` opened without blocking: a regular file, made blocking again, or the DOS error for
// what it is instead.
uint16_t check_regular(int fd, bool writing) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return kAccessDenied;
  if (S_ISDIR(st.st_mode)) return kAccessDenied;
  if (!S_ISREG(st.st_mode)) return kFileNotFound;
  if (writing && (st.st_mode & 0222) == 0) return kAccessDenied;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return kAccessDenied;
  return 0;
}

// A link where a file was named is refused, as one leading out would be.
uint16_t open_error(int err) { return err == ELOOP || err == EISDIR ? kAccessDenied : error_of(err); }

constexpr int kNoFollow = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

}  // namespace

DosFiles::Result DosFiles::open(std::string_view name, uint8_t mode) {
  const uint8_t access = mode & 7;
  if (access > 2) return {false, kBadAccessCode};
  uint16_t error = 0;
  const std::optional<Located> at = locate(name, &error);
  if (!at) return {false, error};
  if (!at->exists) return {false, kFileNotFound};
  const int flags = access == 0 ? O_RDONLY : access == 1 ? O_WRONLY : O_RDWR;
  Fd fd(::openat(at->dir.get(), at->name.c_str(), flags | kNoFollow));
  if (fd.get() < 0) return {false, open_error(errno)};
  if (const uint16_t refused = check_regular(fd.get(), access != 0)) return {false, refused};
  return install(fd.release(), access);
}

DosFiles::Result DosFiles::create(std::string_view name, uint16_t attributes) {
  uint16_t error = 0;
  const std::optional<Located> at = locate(name, &error);
  if (!at) return {false, error};
  if (!handle_free()) return {false, kTooManyOpenFiles};  // before the file is emptied
  Fd fd(::openat(at->dir.get(), at->name.c_str(), O_RDWR | O_CREAT | kNoFollow, 0666));
  if (fd.get() < 0) return {false, open_error(errno)};
  if (const uint16_t refused = check_regular(fd.get(), true)) return {false, refused};
  if (::ftruncate(fd.get(), 0) != 0) return {false, kAccessDenied};
  if (attributes & 1) ::fchmod(fd.get(), 0444);  // read-only attribute: this handle may still write
  return install(fd.release(), 2);
}

namespace {

// What an existing entry is to DOS's delete and rename: 0 for a regular file that may change.
uint16_t changeable(int dir, const std::string& name) {
  struct stat st {};
  if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return error_of(errno);
  if (S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode)) return kAccessDenied;
  if (!S_ISREG(st.st_mode)) return kFileNotFound;
  return (st.st_mode & 0222) == 0 ? kAccessDenied : 0;
}

}  // namespace

DosFiles::Result DosFiles::remove(std::string_view name) {
  uint16_t error = 0;
  const std::optional<Located> at = locate(name, &error);
  if (!at) return {false, error};
  if (!at->exists) return {false, kFileNotFound};
  if (const uint16_t refused = changeable(at->dir.get(), at->name)) return {false, refused};
  if (::unlinkat(at->dir.get(), at->name.c_str(), 0) != 0) return {false, error_of(errno)};
  return {true, 0};
}

DosFiles::Result DosFiles::rename(std::string_view from, std::string_view to) {
  uint16_t error = 0;
  const std::optional<Located> old_at = locate(from, &error);
  if (!old_at) return {false, error};
  if (!old_at->exists) return {false, kFileNotFound};
  if (const uint16_t refused = changeable(old_at->dir.get(), old_at->name)) return {false, refused};
  const std::optional<Located> new_at = locate(to, &error);
  if (!new_at) return {false, error};
  if (new_at->exists) return {false, kAccessDenied};
  if (::renameat2(old_at->dir.get(), old_at->name.c_str(), new_at->dir.get(), new_at->name.c_str(),
                  RENAME_NOREPLACE) != 0)
    return {false, errno == EEXIST ? kAccessDenied : error_of(errno)};
  return {true, 0};
}

DosFiles::Result DosFiles::close(uint16_t n) {
  Handle* h = handle(n);
  if (!h) return {false, kBadHandle};
  if (h->kind == Kind::kFile) ::close(h->fd);
  *h = Handle{};
  return {true, 0};
}

DosFiles::Result DosFiles::read(uint16_t n, uint8_t* data, uint16_t size) {
  Handle* h = handle(n);
  if (!h) return {false, kBadHandle};
  if (h->access == 1) return {false, kAccessDenied};
  if (h->kind != Kind::kFile) return {true, 0};
  uint32_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(h->fd, data + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {false, kAccessDenied};
    if (got == 0) break;
    done += uint32_t(got);
  }
  return {true, done};
}

DosFiles::Result DosFiles::write(uint16_t n, const uint8_t* data, uint16_t size) {
  Handle* h = handle(n);
  if (!h) return {false, kBadHandle};
  if (h->access == 0) return {false, kAccessDenied};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  switch (h->kind) {
    case Kind::kConsole:
      console_(text);
      return {true, size};
    case Kind::kError:
      std::fwrite(text.data(), 1, text.size(), stderr);
      return {true, size};
    case Kind::kFile:
      break;
    default:
      return {true, size};
  }
  if (size == 0) {  // DOS: a write of nothing cuts the file at the current position
    const off_t at = ::lseek(h->fd, 0, SEEK_CUR);
    if (at < 0 || ::ftruncate(h->fd, at) != 0) return {false, kAccessDenied};
    return {true, 0};
  }
  uint32_t done = 0;
  while (done < size) {
    const ssize_t put = ::write(h->fd, data + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;  // disk full: DOS reports the short count
    done += uint32_t(put);
  }
  return {true, done};
}

DosFiles::Result DosFiles::seek(uint16_t n, uint8_t origin, int32_t offset) {
  Handle* h = handle(n);
  if (!h) return {false, kBadHandle};
  if (origin > 2) return {false, kBadFunction};
  if (h->kind != Kind::kFile) return {true, 0};
  const int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END;
  const off_t at = ::lseek(h->fd, offset, whence);
  if (at < 0 || at > 0xFFFFFFFFLL) return {false, kSeekError};
  return {true, uint32_t(at)};
}

}  // namespace pc
