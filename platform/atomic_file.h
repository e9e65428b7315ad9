// A file replaced whole or not at all. Its new contents go to a temporary file beside it, which
// takes the file's name by one rename once everything is written; until then, whatever stops
// the process or the write, the file keeps its old contents. The temporary's hidden name
// (".NAME.PID.N") is no DOS name, so a temporary left by a killed process never shows in the
// DOS directory. A folder without write permission takes no new file, whoever runs the program.
// A stop signal removes the temporary too (live_temporaries.h): only SIGKILL can leave one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/owned_fd.h"

namespace pc {

// Whether new files can be made in the open directory `dir`: not on a read-only file system, and
// with write permission.
bool writable_folder(int dir);

class AtomicFile {
 public:
  // A temporary for `name` in the open directory `dir`, with the mode of the file it is to
  // replace (a new file's: 0666 less the umask). Nothing, with errno set, when it cannot be made.
  static std::optional<AtomicFile> create(OwnedFd dir, std::string name);
  // The same for a host path a user named: a link is followed to its file, and anything there
  // but a regular file with write permission is refused, with `*error` saying what it is.
  static std::optional<AtomicFile> create_for(const std::string& path, std::string* error);

  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&& other) noexcept;
  ~AtomicFile() { discard(); }

  // The temporary, open for reading and writing.
  int fd() const { return fd_.get(); }
  // Another descriptor of the temporary (O_RDONLY or O_RDWR), or -1 with errno set.
  int reopen(int flags) const;
  // All of it or false, with errno set.
  bool write_all(const void* data, size_t size);
  // Puts the temporary in the file's place: where it replaces a file, its data reaches the disk
  // first, so that not even a crash leaves neither. False with errno set: the temporary is gone
  // and the file as it was.
  bool commit();

 private:
  AtomicFile(OwnedFd dir, std::string name, std::string temp, OwnedFd fd, int slot);
  void discard();
  void forget();

  OwnedFd dir_;
  std::string name_;
  std::string temp_;  // empty once committed or discarded
  OwnedFd fd_;
  int slot_;  // the temporary's in live_temporaries.h, or -1
};

}  // namespace pc
