/*
 * Serves DOS file functions from a host directory, matching each path component to an existing
 * host name by its upper-cased 8.3 form and refusing ".." and links among the folders on the way.
 * Handles live in a fixed table whose first five are devices; handles naming the same file share
 * one OpenFile, found by directory device, inode and name. The first write or create stages the
 * file in an AtomicFile and moves every handle on it to the temporary at the same offset, so
 * readers see pending writes. When the last handle closes, put_in_place commits the temporary
 * unless a write fell short, recording failures in unsaved_; until then the host file keeps its
 * old contents.
 */
#include "platform/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/owned_fd.h"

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

// Control characters, space and the listed characters are not allowed in a DOS name.
bool valid_char(char c) {
  return static_cast<unsigned char>(c) > 0x20 &&
         std::string_view("\"*+,/:;<=>?[\\]|").find(c) == std::string_view::npos;
}

// One name component cut to 8.3 and upper-cased, as DOS stores it; nullopt if it is no name.
std::optional<std::string> to_83(std::string_view part) {
  // Example: "readme.text" becomes "README.TEX" and "longfilename.txt" "LONGFILE.TXT"; ".profile"
  // (no base) and "a.b.c" (two dots) are no names.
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

// The host name in the open directory `dir` whose DOS form is `name`.
std::optional<std::string> find_entry(int dir, const std::string& name) {
  // A second descriptor is opened for the listing because closedir closes the one fdopendir took,
  // and the caller keeps dir.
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
    // The host name is upper-cased but not cut, so only host names already within 8.3 can match,
    // and the first match in listing order wins.
    if (host != "." && host != ".." && upper(host) == name) {
      found = std::string(host);
      break;
    }
  }
  ::closedir(d);
  return found;
}

// Errors without a closer DOS code become access denied.
uint16_t error_of(int err) {
  switch (err) {
    case ENOENT:
    case ENXIO:  // a FIFO without a reader: no file
      return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    default: return kAccessDenied;
  }
}

}  // namespace

DosFiles::DosFiles(std::function<void(std::string_view)> console)
    : console_(std::move(console)), handles_(kHandles) {
  // The third field is the access code, 0 for reading and 2 for both, so stdin refuses writes and
  // the other devices take them.
  handles_[0] = {Kind::kNull, -1, 0};     // stdin: nothing to read
  handles_[1] = {Kind::kConsole, -1, 2};  // stdout
  handles_[2] = {Kind::kError, -1, 2};    // stderr
  handles_[3] = {Kind::kNull, -1, 2};     // aux
  handles_[4] = {Kind::kNull, -1, 2};     // printer
}

DosFiles::~DosFiles() {
  // Only host descriptors are closed here; a staged temporary goes with its OpenFile, whose
  // AtomicFile removes it, so a file the program never closed keeps its old contents.
  for (Handle& h : handles_)
    if (h.kind == Kind::kFile) ::close(h.fd);
}

struct DosFiles::OpenFile {
  OwnedFd dir;
  // With dir_inode, identifies the directory, so two paths to one file reach one OpenFile.
  dev_t dir_device;
  ino_t dir_inode;
  std::string name;
  std::optional<AtomicFile> staged;  // the new contents, from the first change on
  bool read_only = false;  // created with the read-only attribute: set as it takes its name
  int write_error = 0;     // why a write fell short: the file then stays as it was
};

struct DosFiles::Located {
  OwnedFd dir;
  std::string name;
  bool exists;
};

std::optional<DosFiles::Located> DosFiles::locate(std::string_view name, uint16_t* error) const {
  // A drive letter is ignored: every path starts at dir_. Example: "C:\DATA\.\HI.DAT" gives the
  // parts "DATA" and "HI.DAT".
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  std::vector<std::string_view> parts;
  for (size_t start = 0; start <= name.size();) {
    size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    if (end > start && name.substr(start, end - start) != ".")
      parts.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  const auto fail = [error](uint16_t code) -> std::optional<Located> {
    *error = code;
    return std::nullopt;
  };
  if (parts.empty()) return fail(kFileNotFound);
  OwnedFd dir(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return fail(kPathNotFound);
  for (size_t i = 0;; ++i) {
    const bool last = i + 1 == parts.size();
    // ".." is never looked up, so a path cannot climb out of dir_.
    const std::optional<std::string> part = parts[i] == ".." ? std::nullopt : to_83(parts[i]);
    if (!part) return fail(last ? kFileNotFound : kPathNotFound);
    const std::optional<std::string> found = find_entry(dir.get(), *part);
    if (last) {
      if (found) return Located{std::move(dir), *found, true};
      // A name not found comes back lower-cased, so a new "HI.DAT" is made on the host as
      // "hi.dat".
      std::string lowered = *part;
      for (char& c : lowered) c = lower(c);
      return Located{std::move(dir), lowered, false};
    }
    if (!found) return fail(kPathNotFound);
    struct stat st {};
    if (::fstatat(dir.get(), found->c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
      return fail(kPathNotFound);
    // Folders on the way must be real folders: a link is refused, not followed.
    if (S_ISLNK(st.st_mode)) return fail(kAccessDenied);
    if (!S_ISDIR(st.st_mode)) return fail(kPathNotFound);
    // Swapped for a link since: refused here, never followed.
    OwnedFd next(
        ::openat(dir.get(), found->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next.get() < 0) return fail(errno == ENOENT ? kPathNotFound : kAccessDenied);
    dir = std::move(next);
  }
}

bool DosFiles::handle_free() const {
  return std::any_of(handles_.begin(), handles_.end(),
                     [](const Handle& h) { return h.kind == Kind::kClosed; });
}

// The first closed slot takes the file; with none, fd is closed here, so the caller never has to.
DosFiles::Result DosFiles::install(int fd, uint8_t access, std::shared_ptr<OpenFile> file) {
  for (size_t n = 0; n < handles_.size(); ++n) {
    if (handles_[n].kind != Kind::kClosed) continue;
    handles_[n] = {Kind::kFile, fd, access, std::move(file)};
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
  // A device or FIFO counts as no file.
  if (!S_ISREG(st.st_mode)) return kFileNotFound;
  if (writing && (st.st_mode & 0222) == 0) return kAccessDenied;
  const int flags = ::fcntl(fd, F_GETFL);
  // The non-blocking open keeps a FIFO from stalling the open; from here on reads and writes block
  // as usual.
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return kAccessDenied;
  return 0;
}

// A link where a file was named is refused, as one leading out would be.
uint16_t open_error(int err) {
  return err == ELOOP || err == EISDIR ? kAccessDenied : error_of(err);
}

constexpr int kNoFollow = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// What an existing entry is to DOS's create, delete and rename: 0 for a regular file that may
// change.
uint16_t changeable(int dir, const std::string& name) {
  struct stat st {};
  if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return error_of(errno);
  // Folders and links may not be replaced or removed, and a file without any write bit is refused.
  if (S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode)) return kAccessDenied;
  if (!S_ISREG(st.st_mode)) return kFileNotFound;
  return (st.st_mode & 0222) == 0 ? kAccessDenied : 0;
}

}  // namespace

std::shared_ptr<DosFiles::OpenFile> DosFiles::open_file(Located& at) {
  struct stat st {};
  ::fstat(at.dir.get(), &st);
  // An open handle on the same directory and name lends its OpenFile, so both handles see one
  // staged temporary.
  for (const Handle& h : handles_)
    if (h.file && h.file->dir_device == st.st_dev && h.file->dir_inode == st.st_ino &&
        h.file->name == at.name)
      return h.file;
  return std::make_shared<OpenFile>(
      OpenFile{std::move(at.dir), st.st_dev, st.st_ino, at.name, std::nullopt});
}

namespace {

// Write-only access (1) still opens read-write on the host; read() enforces the DOS access code.
int host_access(uint8_t access) { return access == 0 ? O_RDONLY : O_RDWR; }

bool copy_contents(int from, AtomicFile& to) {
  uint8_t block[65536];
  for (off_t at = 0;;) {
    // pread leaves the source descriptor's offset alone, which stage then carries over to the new
    // descriptor.
    const ssize_t got = ::pread(from, block, sizeof block, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got == 0;
    if (!to.write_all(block, size_t(got))) return false;
    at += got;
  }
}

}  // namespace

// copy_from is a descriptor of the current contents, or -1 to start empty. Each handle of this
// file gets a descriptor of the temporary at its old offset, all opened before any old one is
// closed, so a failure leaves every handle as it was and temp's destructor removes the unused
// temporary.
uint16_t DosFiles::stage(OpenFile& file, int copy_from) {
  std::optional<AtomicFile> temp =
      AtomicFile::create(OwnedFd(::fcntl(file.dir.get(), F_DUPFD_CLOEXEC, 0)), file.name);
  if (!temp) return kAccessDenied;
  if (copy_from >= 0 && !copy_contents(copy_from, *temp)) return kAccessDenied;
  std::vector<std::pair<Handle*, OwnedFd>> moved;
  for (Handle& h : handles_) {
    if (h.file.get() != &file) continue;
    OwnedFd fd(temp->reopen(host_access(h.access)));
    if (fd.get() < 0 || ::lseek(fd.get(), ::lseek(h.fd, 0, SEEK_CUR), SEEK_SET) < 0)
      return kAccessDenied;
    moved.emplace_back(&h, std::move(fd));
  }
  for (auto& [h, fd] : moved) {
    ::close(h->fd);
    h->fd = fd.release();
  }
  file.staged = std::move(temp);
  return 0;
}

DosFiles::Result DosFiles::open(std::string_view name, uint8_t mode) {
  // Only the access bits count; sharing and inheritance bits are ignored, and codes above 2 are
  // refused.
  const uint8_t access = mode & 7;
  if (access > 2) return {false, kBadAccessCode};
  uint16_t error = 0;
  std::optional<Located> at = locate(name, &error);
  if (!at) return {false, error};
  const bool exists = at->exists;
  std::shared_ptr<OpenFile> file = open_file(*at);
  // A staged file is opened through its temporary, so the new handle sees writes not yet
  // committed; a file created read-only takes no new write access.
  if (file->staged) {
    if (access != 0 && file->read_only) return {false, kAccessDenied};
    OwnedFd fd(file->staged->reopen(host_access(access)));
    if (fd.get() < 0) return {false, error_of(errno)};
    return install(fd.release(), access, std::move(file));
  }
  // Open never creates: a name that is neither staged nor on the host is not found.
  if (!exists) return {false, kFileNotFound};
  OwnedFd fd(::openat(file->dir.get(), file->name.c_str(), host_access(access) | kNoFollow));
  if (fd.get() < 0) return {false, open_error(errno)};
  if (const uint16_t refused = check_regular(fd.get(), access != 0)) return {false, refused};
  return install(fd.release(), access, std::move(file));
}

DosFiles::Result DosFiles::create(std::string_view name, uint16_t attributes) {
  uint16_t error = 0;
  std::optional<Located> at = locate(name, &error);
  if (!at) return {false, error};
  // Checked before staging, so no temporary is made when no handle could hold it.
  if (!handle_free()) return {false, kTooManyOpenFiles};
  if (at->exists)
    if (const uint16_t refused = changeable(at->dir.get(), at->name)) return {false, refused};
  std::shared_ptr<OpenFile> file = open_file(*at);
  if (file->staged) {
    if (file->read_only) return {false, kAccessDenied};
    // Creating a staged file again empties it and clears its earlier write error.
    if (::ftruncate(file->staged->fd(), 0) != 0) return {false, kAccessDenied};
    file->write_error = 0;
  } else if (const uint16_t refused = stage(*file, -1)) {
    return {false, refused};
  }
  OwnedFd fd(file->staged->reopen(O_RDWR));
  if (fd.get() < 0) return {false, kAccessDenied};
  // The attribute is applied by put_in_place, as mode 0444, when the file takes its name.
  if (attributes & 1) file->read_only = true;  // this handle may still write
  return install(fd.release(), 2, std::move(file));
}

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
  // An existing target is refused here, and RENAME_NOREPLACE refuses one that appears in between.
  if (new_at->exists) return {false, kAccessDenied};
  if (::renameat2(old_at->dir.get(), old_at->name.c_str(), new_at->dir.get(), new_at->name.c_str(),
                  RENAME_NOREPLACE) != 0)
    return {false, errno == EEXIST ? kAccessDenied : error_of(errno)};
  return {true, 0};
}

bool DosFiles::put_in_place(OpenFile& file) {
  if (!file.staged) return true;
  // staged is moved out first, so file.staged is empty whatever follows; on a write error the
  // local AtomicFile's destructor removes the temporary and the file keeps its old contents.
  AtomicFile staged = std::move(*file.staged);
  file.staged.reset();
  if (file.read_only) ::fchmod(staged.fd(), 0444);
  int error = file.write_error;
  if (error == 0 && !staged.commit()) error = errno;
  if (error == 0) return true;
  // Recorded as "name: reason".
  unsaved_.push_back(file.name + ": " + std::strerror(error));
  return false;
}

DosFiles::Result DosFiles::close(uint16_t n) {
  Handle* h = handle(n);
  if (!h) return {false, kBadHandle};
  if (h->kind == Kind::kFile) ::close(h->fd);
  // After this handle lets go, a use_count of 1 means no other handle holds the file, so only then
  // is it put in place. Example: with two handles on one file, closing the first leaves the
  // temporary staged and closing the second commits it.
  const std::shared_ptr<OpenFile> file = std::move(h->file);
  *h = Handle{};
  // The handle is closed even when the commit fails.
  if (file && file.use_count() == 1 && !put_in_place(*file)) return {false, kAccessDenied};
  return {true, 0};
}

void DosFiles::close_all() {
  // Device handles stay open.
  for (size_t n = 0; n < handles_.size(); ++n)
    if (handles_[n].kind == Kind::kFile) close(uint16_t(n));
}

DosFiles::Result DosFiles::read(uint16_t n, uint8_t* data, uint16_t size) {
  Handle* h = handle(n);
  if (!h) return {false, kBadHandle};
  // Write-only handles refuse reads; device handles read nothing, as at end of file.
  if (h->access == 1) return {false, kAccessDenied};
  if (h->kind != Kind::kFile) return {true, 0};
  uint32_t done = 0;
  // Short reads are repeated until size bytes or end of file.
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
    case Kind::kConsole: console_(text); return {true, size};
    case Kind::kError: std::fwrite(text.data(), 1, text.size(), stderr); return {true, size};
    case Kind::kFile: break;
    // Null devices take every byte and keep none.
    default: return {true, size};
  }
  // The first write through any handle stages the file, copying its contents from this handle's
  // descriptor.
  if (!h->file->staged)
    if (const uint16_t refused = stage(*h->file, h->fd)) return {false, refused};
  if (size == 0) {  // DOS: a write of nothing cuts the file at the current position
    const off_t at = ::lseek(h->fd, 0, SEEK_CUR);
    if (at < 0 || ::ftruncate(h->fd, at) != 0) return {false, kAccessDenied};
    return {true, 0};
  }
  uint32_t done = 0;
  while (done < size) {
    const ssize_t put = ::write(h->fd, data + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {  // disk full: DOS reports the short count
      // Only the first error is kept: the program sees a short count, and put_in_place later keeps
      // the old file.
      if (h->file->write_error == 0) h->file->write_error = put < 0 ? errno : ENOSPC;
      break;
    }
    done += uint32_t(put);
  }
  return {true, done};
}

DosFiles::Result DosFiles::seek(uint16_t n, uint8_t origin, int32_t offset) {
  Handle* h = handle(n);
  if (!h) return {false, kBadHandle};
  // Origins 0, 1 and 2 are the start, the current position and the end.
  if (origin > 2) return {false, kBadFunction};
  if (h->kind != Kind::kFile) return {true, 0};
  const int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : SEEK_END;
  const off_t at = ::lseek(h->fd, offset, whence);
  // A position beyond 32 bits cannot be returned in DX:AX.
  if (at < 0 || at > 0xFFFFFFFFLL) return {false, kSeekError};
  return {true, uint32_t(at)};
}

}  // namespace pc
