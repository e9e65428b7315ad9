#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

namespace pc {
namespace {

namespace fs = std::filesystem;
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

std::optional<fs::path> find_entry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
    if (upper(e.path().filename().string()) == name) return e.path();
  return std::nullopt;
}

// `path` exists (a dangling link counts as leading out: creating through it writes wherever
// it points).
bool inside(const fs::path& path, const fs::path& root) {
  std::error_code ec;
  const fs::path p = fs::canonical(path, ec);
  if (ec) return false;
  const fs::path r = fs::canonical(root, ec);
  if (ec) return false;
  auto [ri, pi] = std::mismatch(r.begin(), r.end(), p.begin(), p.end());
  return ri == r.end();
}

bool read_only(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
}

uint16_t error_of(int err) {
  switch (err) {
    case ENOENT:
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

std::optional<DosFiles::Resolved> DosFiles::resolve(std::string_view name, uint16_t* error) const {
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  std::vector<std::string_view> parts;
  for (size_t start = 0; start <= name.size();) {
    size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    if (end > start) parts.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  fs::path current = dir_;
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    if (parts[i] == ".") continue;
    const std::optional<std::string> part = parts[i] == ".." ? std::nullopt : to_83(parts[i]);
    if (!part) {
      *error = last ? kFileNotFound : kPathNotFound;
      return std::nullopt;
    }
    const std::optional<fs::path> found = find_entry(current, *part);
    std::error_code ec;
    if (!last) {
      if (!found || !fs::is_directory(*found, ec)) {
        *error = kPathNotFound;
        return std::nullopt;
      }
      current = *found;
      continue;
    }
    Resolved r{found ? *found : current / fs::path(std::string(part->begin(), part->end())),
               found.has_value()};
    if (!found) {
      std::string lowered = r.path.filename().string();
      for (char& c : lowered) c = lower(c);
      r.path.replace_filename(lowered);
    }
    if (!inside(found ? r.path : current, dir_)) {
      *error = kAccessDenied;
      return std::nullopt;
    }
    return r;
  }
  *error = kFileNotFound;
  return std::nullopt;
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

DosFiles::Result DosFiles::open(std::string_view name, uint8_t mode) {
  const uint8_t access = mode & 7;
  if (access > 2) return {false, kBadAccessCode};
  uint16_t error = 0;
  const std::optional<Resolved> r = resolve(name, &error);
  if (!r) return {false, error};
  if (!r->exists) return {false, kFileNotFound};
  std::error_code ec;
  if (fs::is_directory(r->path, ec)) return {false, kAccessDenied};
  if (access != 0 && read_only(r->path)) return {false, kAccessDenied};
  const int flags = access == 0 ? O_RDONLY : access == 1 ? O_WRONLY : O_RDWR;
  const int fd = ::open(r->path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return {false, error_of(errno)};
  return install(fd, access);
}

DosFiles::Result DosFiles::create(std::string_view name, uint16_t attributes) {
  uint16_t error = 0;
  const std::optional<Resolved> r = resolve(name, &error);
  if (!r) return {false, error};
  std::error_code ec;
  if (r->exists && (fs::is_directory(r->path, ec) || read_only(r->path))) return {false, kAccessDenied};
  if (!handle_free()) return {false, kTooManyOpenFiles};  // before the file is emptied
  const int fd = ::open(r->path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return {false, error_of(errno)};
  if (attributes & 1) ::fchmod(fd, 0444);  // read-only attribute: this handle may still write
  return install(fd, 2);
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
