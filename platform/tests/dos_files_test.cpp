/*
 * Exercises the emulated DOS file, console, exit, vector and program-loading services the way a
 * program does: registers are loaded, INT 21h is raised through the test `dos` helper, and carry
 * and AX are checked against what happened in a host folder. Each DosFilesTest gets a fresh
 * temporary folder holding DATA.BIN, sub/inner.txt and a read-only locked.pin, and the machine's
 * DOS is pointed at it before any call. The fixture helpers put file names at DS:0 (a rename
 * target at DS:0x100), read into DS:0x100 and write from DS:0x200, so a test reads results back
 * with memory(). Several tests show that a file's new contents reach the host only when its last
 * handle closes or the program exits, and never through a link leading outside the folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/dos.h"
#include "platform/tests/dos_test_support.h"

namespace pc {
namespace {

namespace fs = std::filesystem;
using test::dos;
using test::put_string;

class DosFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps concurrent runs and separate tests from sharing a folder;
    // remove_all first clears anything an interrupted run left behind.
    dir_ =
        fs::temp_directory_path() / ("dos_files_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sub");
    write_file("DATA.BIN", "0123456789");
    write_file("sub/inner.txt", "inner");
    write_file("locked.pin", "ro");
    // With every write bit cleared, locked.pin is read-only on the host, and the tests expect 5
    // whenever it is opened for writing, created over, deleted or renamed.
    fs::permissions(dir_ / "locked.pin",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Must come after the files exist: every DOS name in the tests is resolved against this
    // folder.
    m_.dos().set_directory(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write_file(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
  }
  std::string read_file(const std::string& name) {
    std::ifstream in(dir_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The access mode goes in AL under the open function in AH; the tests use 0 for read, 1 for
  // write, 2 for read/write and 3 as an invalid mode.
  Regs open(const std::string& name, uint8_t mode) {
    Regs r;
    r.dx = put_string(m_, 0, name);
    return dos(m_, uint16_t(0x3D00 | mode), r);
  }
  Regs create(const std::string& name) {
    Regs r;
    r.dx = put_string(m_, 0, name);
    return dos(m_, 0x3C00, r);
  }
  // Reads always land at DS:0x100, which is also where rename puts its target name; memory(0x100,
  // n) reads the bytes back.
  Regs read(uint16_t handle, uint16_t count) {
    Regs r;
    r.bx = handle;
    r.cx = count;
    r.dx = 0x100;
    return dos(m_, 0x3F00, r);
  }
  // CX is the byte count, so an empty string makes a zero-length write, which
  // WriteOfNothingTruncates relies on.
  Regs write(uint16_t handle, const std::string& text) {
    Regs r;
    r.bx = handle;
    r.cx = uint16_t(text.size());
    r.dx = put_string(m_, 0x200, text);
    return dos(m_, 0x4000, r);
  }
  Regs remove(const std::string& name) {
    Regs r;
    r.dx = put_string(m_, 0, name);
    return dos(m_, 0x4100, r);
  }
  // The new name is taken from ES:DI, so ES is set here; the `dos` helper fills in only DS.
  Regs rename(const std::string& from, const std::string& to) {
    Regs r;
    r.dx = put_string(m_, 0, from);
    r.es = test::kDataSegment;
    r.di = put_string(m_, 0x100, to);
    return dos(m_, 0x5600, r);
  }
  Regs close(uint16_t handle) {
    Regs r;
    r.bx = handle;
    return dos(m_, 0x3E00, r);
  }
  // Reads paths outside the fixture folder, which read_file cannot reach because it always
  // prefixes dir_.
  static std::string slurp_outside(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Offsets are kept to 16 bits, so a range running past 0xFFFF wraps within kDataSegment.
  std::string memory(uint16_t offset, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += char(m_.peek(test::kDataSegment, uint16_t(offset + i)));
    return s;
  }

  fs::path dir_;
  Machine m_;
};

TEST_F(DosFilesTest, OpenReadSeekAndShortRead) {
  const Regs o = open("c:data.bin", 0);
  ASSERT_FALSE(o.cf);
  const uint16_t h = o.ax;
  Regs r = read(h, 4);
  EXPECT_FALSE(r.cf);
  EXPECT_EQ(r.ax, 4);
  EXPECT_EQ(memory(0x100, 4), "0123");
  Regs s;
  s.bx = h;
  s.cx = 0xFFFF;  // -3 from the end
  s.dx = 0xFFFD;
  // CX:DX is a signed 32-bit offset, here -3; with AL = 2 it counts from the end, so the 10-byte
  // file gives position 7, returned split across DX (high) and AX (low).
  s = dos(m_, 0x4202, s);
  EXPECT_FALSE(s.cf);
  EXPECT_EQ(s.dx << 16 | s.ax, 7);
  r = read(h, 100);  // asks for more than is left
  EXPECT_FALSE(r.cf);
  // Only positions 7 to 9 remain, so three bytes come back and carry stays clear.
  EXPECT_EQ(r.ax, 3);
  EXPECT_EQ(memory(0x100, 3), "789");
  // At end of file a read succeeds with a count of zero rather than setting carry.
  EXPECT_EQ(read(h, 10).ax, 0);
  EXPECT_FALSE(close(h).cf);
  // A second close of the same handle fails with 6, the invalid-handle code.
  const Regs again = close(h);
  EXPECT_TRUE(again.cf);
  EXPECT_EQ(again.ax, 6);
}

// Lookups ignore case, accept backslash or slash, skip '.' components and accept a leading root
// separator.
TEST_F(DosFilesTest, NamesAreMatchedAsDosNames) {
  EXPECT_FALSE(open("Data.Bin", 0).cf);
  EXPECT_FALSE(open("SUB\\INNER.TXT", 0).cf);
  EXPECT_FALSE(open("sub/inner.txt", 0).cf);
  EXPECT_FALSE(open("\\sub\\.\\inner.txt", 0).cf);
  EXPECT_FALSE(open("DATA.BINARY", 0).cf);  // cut to 8.3 as DOS does
}

TEST_F(DosFilesTest, ErrorsAsDosGivesThem) {
  struct Case {
    const char* name;
    uint8_t mode;
    uint16_t error;
  };
  // Codes expected: 2 for a missing file, 3 for a missing path or one climbing out of the folder,
  // 5 for denied access (including a directory), 12 for an invalid mode; a wildcard matches
  // nothing and gives 2.
  const Case cases[] = {
      {"missing.txt", 0, 2},  {"nodir\\data.bin", 0, 3},
      {"locked.pin", 1, 5},                   // read-only file opened for writing
      {"locked.pin", 2, 5},   {"sub", 0, 5},  // a directory
      {"data.bin", 3, 12},                    // no such access mode
      {"..\\data.bin", 0, 3}, {"sub\\..\\..\\x", 0, 3},
      {"*.*", 0, 2},
  };
  for (const Case& c : cases) {
    const Regs r = open(c.name, c.mode);
    EXPECT_TRUE(r.cf) << c.name;
    EXPECT_EQ(r.ax, c.error) << c.name;
  }
  // The read-only file still opens for reading, so the failures above come from the mode asked,
  // not the file.
  EXPECT_FALSE(open("locked.pin", 0).cf);
}

// The handle keeps its open mode: a read-only handle refuses writes and a write-only one refuses
// reads, both with 5.
TEST_F(DosFilesTest, AccessModeLimitsTheHandle) {
  const uint16_t ro = open("data.bin", 0).ax;
  Regs w = write(ro, "x");
  EXPECT_TRUE(w.cf);
  EXPECT_EQ(w.ax, 5);
  const uint16_t wo = open("data.bin", 1).ax;
  Regs r = read(wo, 1);
  EXPECT_TRUE(r.cf);
  EXPECT_EQ(r.ax, 5);
}

TEST_F(DosFilesTest, CreateReplacesAnExistingFileAndWrites) {
  Regs c = create("DATA.BIN");
  ASSERT_FALSE(c.cf);
  // AX holds the number of bytes written; after close the host file holds only the new three
  // bytes.
  EXPECT_EQ(write(c.ax, "new").ax, 3);
  close(c.ax);
  EXPECT_EQ(read_file("DATA.BIN"), "new");

  c = create("SCREEN.PCX");  // a new file gets a lower-case host name
  ASSERT_FALSE(c.cf);
  close(c.ax);
  // Checked under the lower-case host name, which on a case-sensitive host would not match any
  // other spelling.
  EXPECT_TRUE(fs::exists(dir_ / "screen.pcx"));

  const Regs locked = create("locked.pin");
  EXPECT_TRUE(locked.cf);
  EXPECT_EQ(locked.ax, 5);
  // A name climbing above the folder fails, and nothing appears in the parent.
  const Regs outside = create("..\\escape.txt");
  EXPECT_TRUE(outside.cf);
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.txt"));
}

TEST_F(DosFilesTest, LinksLeadingOutsideAreRefused) {
  // A directory link inside the folder leading to its parent: creating through it would put a file
  // outside.
  fs::create_directory_symlink(dir_.parent_path(), dir_ / "up");
  const Regs r = create("up\\escape.txt");
  EXPECT_TRUE(r.cf);
  EXPECT_EQ(r.ax, 5);
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.txt"));
  // A link to a file outside that does not exist yet: creating through it would write there.
  const fs::path target = dir_.parent_path() / (dir_.filename().string() + "_planted.txt");
  fs::create_symlink(target, dir_ / "planted.txt");
  const Regs dangling = create("planted.txt");
  EXPECT_TRUE(dangling.cf);
  EXPECT_EQ(dangling.ax, 5);
  // The target still does not exist, so the create did not follow the dangling link.
  EXPECT_FALSE(fs::exists(target));
  fs::remove(target);
}

TEST_F(DosFilesTest, DeleteAndRenameAsDos) {
  // Both names are resolved as DOS names; the file moves into sub and its new host name is lower
  // case.
  EXPECT_FALSE(rename("Data.Bin", "SUB\\MOVED.BIN").cf);
  EXPECT_FALSE(fs::exists(dir_ / "DATA.BIN"));
  EXPECT_EQ(read_file("sub/moved.bin"), "0123456789");
  EXPECT_FALSE(remove("sub\\moved.bin").cf);
  EXPECT_FALSE(fs::exists(dir_ / "sub/moved.bin"));

  // A link inside the folder to a file inside it is still refused deletion (5) below, and stays a
  // link afterwards.
  fs::create_symlink(dir_ / "sub/inner.txt", dir_ / "link.txt");
  struct Case {
    const char* from;
    const char* to;  // null: delete `from`
    uint16_t error;
  };
  // Every case must fail without changing anything; the checks after the loop confirm inner.txt,
  // locked.pin and link.txt are untouched.
  const Case cases[] = {
      {"missing.txt", nullptr, 2},
      {"nodir\\x.txt", nullptr, 3},
      {"locked.pin", nullptr, 5},
      {"sub", nullptr, 5},
      {"link.txt", nullptr, 5},
      {"missing.txt", "new.txt", 2},
      {"sub\\inner.txt", "locked.pin", 5},  // DOS renames onto a free name only
      {"sub\\inner.txt", "..\\out.txt", 3},
      {"locked.pin", "new.txt", 5},
  };
  for (const Case& c : cases) {
    const Regs r = c.to ? rename(c.from, c.to) : remove(c.from);
    EXPECT_TRUE(r.cf) << c.from;
    EXPECT_EQ(r.ax, c.error) << c.from;
  }
  EXPECT_EQ(read_file("sub/inner.txt"), "inner");
  EXPECT_EQ(read_file("locked.pin"), "ro");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
}

TEST_F(DosFilesTest, AFifoIsNoFileAndNothingWaits) {
  // A named pipe in the folder: opening it on the host would block until the other end opens, so
  // the test would hang instead of getting error 2 for every mode.
  ASSERT_EQ(::mkfifo((dir_ / "pipe.pin").c_str(), 0666), 0);
  for (uint8_t mode : {0, 1, 2}) {
    const Regs r = open("pipe.pin", mode);
    EXPECT_TRUE(r.cf);
    EXPECT_EQ(r.ax, 2);
  }
  EXPECT_TRUE(create("pipe.pin").cf);
  EXPECT_TRUE(remove("pipe.pin").cf);
}

// Another process swaps links into the directory while the program creates files in it.
TEST_F(DosFilesTest, NoRaceWithSwappedLinksReachesOutside) {
  // A folder beside the fixture folder that must stay empty whatever the timing.
  const fs::path outside = dir_.parent_path() / (dir_.filename().string() + "_outside");
  fs::remove_all(outside);
  fs::create_directory(outside);
  fs::create_directory(dir_ / "d");
  // d_link leads to the outside folder and v_link to a file there; the swapper trades each with
  // the real d and victim.txt, so at any moment either name may be a link.
  fs::create_directory_symlink(outside, dir_ / "d_link");
  fs::create_symlink(outside / "victim.txt", dir_ / "v_link");
  write_file("victim.txt", "x");
  std::atomic<bool> stop = false;
  std::thread swapper([&] {
    const std::string d = (dir_ / "d").string(), d_link = (dir_ / "d_link").string();
    const std::string v = (dir_ / "victim.txt").string(), v_link = (dir_ / "v_link").string();
    // RENAME_EXCHANGE swaps two names atomically, so each create sees either the real entry or the
    // link, never a missing name.
    while (!stop) {
      ::renameat2(AT_FDCWD, d.c_str(), AT_FDCWD, d_link.c_str(), RENAME_EXCHANGE);
      ::renameat2(AT_FDCWD, v.c_str(), AT_FDCWD, v_link.c_str(), RENAME_EXCHANGE);
    }
  });
  // 3000 rounds of two creates give the swapper many chances to land between a check of a path and
  // its use.
  for (int i = 0; i < 3000; ++i) {
    for (const char* name : {"d\\escape.txt", "victim.txt"}) {
      const Regs c = create(name);
      // A create may fail while a name is a link; only the successful ones write and close.
      if (!c.cf) {
        write(c.ax, "w");
        close(c.ax);
      }
    }
  }
  stop = true;
  swapper.join();
  // Nothing may have been written through either link.
  EXPECT_TRUE(fs::is_empty(outside));
  fs::remove_all(outside);
}

TEST_F(DosFilesTest, WriteOfNothingTruncates) {
  const uint16_t h = open("data.bin", 2).ax;
  Regs s;
  s.bx = h;
  s.dx = 4;
  // Seeks to offset 4 from the start; CX is left 0, so the 32-bit offset is exactly 4.
  dos(m_, 0x4200, s);
  // A zero-count write cuts the file at the current position, leaving the first four bytes.
  EXPECT_FALSE(write(h, "").cf);
  close(h);
  EXPECT_EQ(read_file("DATA.BIN"), "0123");
}

TEST_F(DosFilesTest, TooManyOpenFiles) {
  Regs last;
  // The last of kHandles opens fails with 4, too many open files, so fewer than kHandles files can
  // be open at once here.
  for (int i = 0; i < DosFiles::kHandles; ++i) last = open("data.bin", 0);
  EXPECT_TRUE(last.cf);
  EXPECT_EQ(last.ax, 4);
  // With no handle free, creating over an existing file fails before it empties the file.
  const Regs created = create("data.bin");
  EXPECT_TRUE(created.cf);
  EXPECT_EQ(created.ax, 4);
  EXPECT_EQ(read_file("DATA.BIN"), "0123456789");
}

// Every host file beside the DOS files, hidden ones too: a temporary left behind would show.
std::vector<std::string> listing(const fs::path& dir) {
  // Sorted so two listings compare equal whatever order the directory returns.
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A file-size limit in a child process: the write falls short, the close cannot put the file in
// place, and the old contents stay, with nothing left beside them.
TEST_F(DosFilesTest, AWriteThatFallsShortLeavesTheOldFile) {
  const std::vector<std::string> before = listing(dir_);
  // Both ways of getting a writable handle: create, which replaces, and open for read/write.
  for (const bool created : {true, false}) {
    // The size limit and signal setting apply only to the child; _exit ends it without running the
    // test framework's teardown there.
    const pid_t child = ::fork();
    if (child == 0) {
      // Ignoring SIGXFSZ makes the write past the limit return short instead of killing the child.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{12, 12};  // the old file fits, the new one does not
      ::setrlimit(RLIMIT_FSIZE, &limit);
      const Regs h = created ? create("data.bin") : open("data.bin", 2);
      // The text is 13 bytes, so with the 12-byte limit the write reports 12.
      const Regs w = write(h.ax, "a longer text");
      const Regs c = close(h.ax);
      // The failed save is also recorded in unsaved(), one entry naming the DOS file and the host
      // error.
      const bool reported = m_.dos().files().unsaved().size() == 1 &&
                            m_.dos().files().unsaved()[0].starts_with("DATA.BIN: File too large");
      ::_exit(!h.cf && !w.cf && w.ax == 12 && c.cf && c.ax == 5 && reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "created " << created;
    // The parent still finds the old contents and the same directory entries, so no temporary file
    // was left beside them.
    EXPECT_EQ(read_file("DATA.BIN"), "0123456789") << "created " << created;
    EXPECT_EQ(listing(dir_), before) << "created " << created;
  }
}

TEST_F(DosFilesTest, TheFileChangesOnlyWhenItsLastHandleCloses) {
  const uint16_t reader = open("data.bin", 0).ax;
  const uint16_t writer = open("data.bin", 2).ax;
  EXPECT_EQ(read(reader, 2).ax, 2);
  EXPECT_EQ(write(writer, "AB").ax, 2);
  EXPECT_EQ(read_file("DATA.BIN"), "0123456789");  // still the old file on the host
  EXPECT_EQ(read(reader, 3).ax, 3);                // but every handle sees the new contents
  EXPECT_EQ(memory(0x100, 3), "234");
  Regs s;
  s.bx = reader;
  // Seeks the reader back to 0 with CX:DX left zero; it then sees the AB written through the other
  // handle.
  dos(m_, 0x4200, s);
  EXPECT_EQ(read(reader, 4).ax, 4);
  EXPECT_EQ(memory(0x100, 4), "AB23");

  const uint16_t created = create("new.txt").ax;
  EXPECT_EQ(write(created, "fresh").ax, 5);
  const uint16_t again = open("NEW.TXT", 0).ax;  // a created file opens before it is closed
  EXPECT_EQ(read(again, 10).ax, 5);
  // Nothing of new.txt is on the host while its handles are open.
  EXPECT_FALSE(fs::exists(dir_ / "new.txt"));

  EXPECT_FALSE(close(writer).cf);
  // Closing the writer alone does not save: the reader still holds the file open.
  EXPECT_EQ(read_file("DATA.BIN"), "0123456789");
  EXPECT_FALSE(close(reader).cf);
  EXPECT_EQ(read_file("DATA.BIN"), "AB23456789");
  close(created);
  close(again);
  EXPECT_EQ(read_file("new.txt"), "fresh");
  // Every save succeeded, so no failure was recorded.
  EXPECT_TRUE(m_.dos().files().unsaved().empty());
}

TEST_F(DosFilesTest, AWriteThroughAHardLinkLeavesTheOtherNamesFile) {
  const fs::path outside = dir_.parent_path() / (dir_.filename().string() + "_linked.txt");
  std::ofstream(outside) << "outside";
  // The folder's name and the outside name share one file; changing it in place would change both.
  fs::create_hard_link(outside, dir_ / "linked.txt");
  for (const bool created : {false, true}) {
    const uint16_t h = created ? create("linked.txt").ax : open("linked.txt", 1).ax;
    EXPECT_EQ(write(h, "in").ax, 2);
    EXPECT_FALSE(close(h).cf);
  }
  // The folder's name now holds "in" while the outside name still reads "outside", for both open
  // and create, so the two no longer share contents.
  EXPECT_EQ(read_file("linked.txt"), "in");
  EXPECT_EQ(slurp_outside(outside), "outside");
  fs::remove(outside);
}

TEST_F(DosFilesTest, TheProgramsExitPutsItsOpenFilesInPlace) {
  const uint16_t h = create("left.txt").ax;
  write(h, "open at exit");
  // Function 4Ch throws ProgramExit, and the file still open is saved by then.
  EXPECT_THROW(dos(m_, 0x4C00), ProgramExit);
  EXPECT_EQ(read_file("left.txt"), "open at exit");
}

TEST_F(DosFilesTest, AFolderWithoutWritePermissionTakesNoFileWhoeverRuns) {
  // With no write bit on the folder, both a create and a write through a read/write handle fail
  // with 5.
  fs::permissions(dir_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const Regs c = create("data.bin");
  EXPECT_TRUE(c.cf);
  EXPECT_EQ(c.ax, 5);
  const uint16_t h = open("data.bin", 2).ax;
  const Regs w = write(h, "x");
  EXPECT_TRUE(w.cf);
  EXPECT_EQ(w.ax, 5);
  close(h);
  // Restores owner write so TearDown can remove the folder.
  fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(read_file("DATA.BIN"), "0123456789");
}

TEST(DosConsole, DollarStringAndHandleOneGoToTheConsole) {
  Machine m;
  std::string out;
  m.dos().set_console([&](std::string_view s) { out += s; });
  Regs r;
  r.dx = put_string(m, 0, "Music not connected$ignored");
  // Function 09h prints up to the '$', which is dropped along with everything after it.
  dos(m, 0x0900, r);
  r.dx = put_string(m, 0x40, "!\r\n");
  // Handle 1 given to the write function sends CX bytes to the console, not a file.
  r.bx = 1;
  r.cx = 3;
  dos(m, 0x4000, r);
  EXPECT_EQ(out, "Music not connected!\r\n");
}

TEST(DosExit, FunctionFourCThrowsTheCode) {
  Machine m;
  // AL carries the exit code into ProgramExit::code, from 0 to 255.
  for (int code : {0, 1, 124, 255}) {
    try {
      dos(m, uint16_t(0x4C00 | code));
      FAIL() << "no exit";
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.code, code);
    }
  }
}

TEST(DosVectors, SetAndGet) {
  Machine m;
  Regs r;
  r.ds = 0x1234;
  r.dx = 0x5678;
  // AH = 25h sets the vector numbered in AL (9) to DS:DX; AH = 35h returns it in ES:BX.
  dos(m, 0x2509, r);
  EXPECT_EQ(m.vector(9), (FarPtr{0x1234, 0x5678}));
  const Regs g = dos(m, 0x3509);
  EXPECT_EQ(g.es, 0x1234);
  EXPECT_EQ(g.bx, 0x5678);
}

TEST(DosProgram, TailInThePspAndItsLimit) {
  Machine m;
  // The tail's length goes at PSP offset 0x80 and its text from 0x81, followed by a carriage
  // return: " 1ABC" is 5 bytes ending at 0x85, with 0x0D at 0x86.
  const uint16_t psp = m.dos().load_program(" 1ABC");
  EXPECT_EQ(m.peek(psp, 0x80), 5);
  EXPECT_EQ(m.peek(psp, 0x81), ' ');
  EXPECT_EQ(m.peek(psp, 0x85), 'C');
  EXPECT_EQ(m.peek(psp, 0x86), 0x0D);
  // Function 62h returns the current PSP segment in BX.
  EXPECT_EQ(dos(m, 0x6200).bx, psp);

  Machine full;
  // 126 characters from 0x81 end at 0xFE, so the carriage return lands at 0xFF, the last byte of
  // the PSP; 127 would not fit and throws length_error.
  EXPECT_NO_THROW(full.dos().load_program(std::string(126, 'x')));
  EXPECT_EQ(full.peek(full.dos().psp_segment(), 0xFF), 0x0D);
  Machine over;
  EXPECT_THROW(over.dos().load_program(std::string(127, 'x')), std::length_error);
}

}  // namespace
}  // namespace pc
