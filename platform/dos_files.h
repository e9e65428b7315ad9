// DOS file handles over the files of one host directory, the DOS current directory. Names are
// DOS names: an optional drive, components split by '\' or '/', each cut to 8.3 and matched
// against the host names without regard to case. Nothing outside the directory can be named:
// every step is opened relative to the one before without following links, so ".." and links
// are refused, and a link swapped in while a name is being looked up is never followed. Only
// regular files are files: a FIFO, device or socket is not found, and nothing blocks on an
// open. New files are created with lower-case names. A host file without write permission is a
// read-only file, whoever runs the program.
//
// A file is changed whole or not at all: from its first change (a create, or the first write
// through a handle opened for writing) its contents live in a temporary beside it, which takes
// its name when the last handle of it is closed (see atomic_file.h). Until then the host file
// keeps its old contents, whatever stops the program; every handle of the file reads and writes
// the new contents, as one DOS file. A write that falls short leaves the file as it was, and so
// does a close that cannot put it in place: that close fails with access denied, and the file
// is listed in unsaved(). A write through a hard link never changes the other names' file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

namespace dos_error {
constexpr uint16_t kBadFunction = 1;
constexpr uint16_t kFileNotFound = 2;
constexpr uint16_t kPathNotFound = 3;
constexpr uint16_t kTooManyOpenFiles = 4;
constexpr uint16_t kAccessDenied = 5;
constexpr uint16_t kBadHandle = 6;
constexpr uint16_t kBadAccessCode = 12;
constexpr uint16_t kSeekError = 25;
}  // namespace dos_error

class DosFiles {
 public:
  // A call's outcome: ok with a value (handle, byte count, position) or a DOS error code.
  struct Result {
    bool ok;
    uint32_t value;  // the error code when !ok
  };
  static constexpr int kHandles = 20;

  // `console` receives what is written to handle 1 (stdout); handle 2 goes to stderr.
  explicit DosFiles(std::function<void(std::string_view)> console);
  ~DosFiles();
  DosFiles(const DosFiles&) = delete;
  DosFiles& operator=(const DosFiles&) = delete;

  void set_directory(std::filesystem::path dir) { dir_ = std::move(dir); }
  const std::filesystem::path& directory() const { return dir_; }
  void set_console(std::function<void(std::string_view)> console) { console_ = std::move(console); }
  void write_console(std::string_view text) { console_(text); }

  Result open(std::string_view name, uint8_t mode);                   // 3Dh
  Result create(std::string_view name, uint16_t attributes);          // 3Ch
  Result close(uint16_t handle);                                      // 3Eh
  Result read(uint16_t handle, uint8_t* data, uint16_t size);         // 3Fh
  Result write(uint16_t handle, const uint8_t* data, uint16_t size);  // 40h; size 0 truncates
  Result seek(uint16_t handle, uint8_t origin, int32_t offset);       // 42h
  Result remove(std::string_view name);                               // 41h
  // 56h: as DOS, onto a name that is free only.
  Result rename(std::string_view from, std::string_view to);
  // At the program's exit, as DOS closes its files.
  void close_all();

  // The files a program wrote that could not be put in place, each with what stopped it.
  const std::vector<std::string>& unsaved() const { return unsaved_; }

 private:
  // Where a DOS name lies: its directory, open, and the host name in it (the existing entry's,
  // or the new lower-case one).
  struct Located;
  std::optional<Located> locate(std::string_view name, uint16_t* error) const;

  // A file as its open handles share it.
  struct OpenFile;
  std::shared_ptr<OpenFile> open_file(Located& at);
  // Moves the file's contents into a temporary (copied from `copy_from` unless it is -1) and
  // every handle of it there; 0 or a DOS error.
  uint16_t stage(OpenFile& file, int copy_from);
  // The last handle of `file` is closed: its new contents take its name.
  bool put_in_place(OpenFile& file);

  enum class Kind { kClosed, kFile, kConsole, kError, kNull };
  struct Handle {
    Kind kind = Kind::kClosed;
    int fd = -1;
    uint8_t access = 2;  // 0 read, 1 write, 2 both
    std::shared_ptr<OpenFile> file;
  };
  bool handle_free() const;
  Result install(int fd, uint8_t access, std::shared_ptr<OpenFile> file);
  Handle* handle(uint16_t n);

  std::filesystem::path dir_ = ".";
  std::function<void(std::string_view)> console_;
  std::vector<Handle> handles_;
  std::vector<std::string> unsaved_;
};

}  // namespace pc
