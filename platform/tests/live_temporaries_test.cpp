// The registry of live temporaries and the stop signals' removal of them.
#include "platform/live_temporaries.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/atomic_file.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

class LiveTemporaries : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("live_temporaries_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fd_ = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
  }
  void TearDown() override {
    ::close(fd_);
    fs::remove_all(dir_);
  }
  void make(const char* name) { std::ofstream(dir_ / name) << "x"; }
  bool exists(const char* name) const { return fs::exists(dir_ / name); }

  fs::path dir_;
  int fd_ = -1;
};

TEST_F(LiveTemporaries, OnlyTrackedTemporariesAreRemovedAndSlotsAreReused) {
  make(".a.1.0");
  make(".b.1.0");
  make("kept");
  const int a = track_temporary(fd_, ".a.1.0");
  const int b = track_temporary(fd_, ".b.1.0");
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_NE(a, b);
  untrack_temporary(b);
  remove_live_temporaries();
  EXPECT_FALSE(exists(".a.1.0"));
  EXPECT_TRUE(exists(".b.1.0"));
  EXPECT_TRUE(exists("kept"));
  untrack_temporary(a);

  // Every slot taken: the next temporary is refused, and a freed slot serves again.
  std::vector<int> slots;
  for (int slot; (slot = track_temporary(fd_, ".c")) >= 0;) slots.push_back(slot);
  EXPECT_GE(slots.size(), 16u);
  untrack_temporary(slots.back());
  EXPECT_EQ(track_temporary(fd_, ".c"), slots.back());
  for (const int slot : slots) untrack_temporary(slot);
  EXPECT_EQ(track_temporary(fd_, std::string(300, 'n').c_str()), -1);  // longer than any file name
}

// In a child: a file half written when a stop signal comes loses its temporary, the old file
// stays, and the child ends with that signal.
TEST_F(LiveTemporaries, AStopSignalRemovesTheTemporaryAndStillEndsTheProcess) {
  make("out.bin");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(strsignal(signal));
    const pid_t child = ::fork();
    if (child == 0) {
      const rlimit no_core{0, 0};  // SIGQUIT's core dump
      ::setrlimit(RLIMIT_CORE, &no_core);
      remove_temporaries_on_stop_signals();
      std::string error;
      std::optional<AtomicFile> file = AtomicFile::create_for((dir_ / "out.bin").string(), &error);
      if (!file || !file->write_all("new", 3)) ::_exit(2);
      ::raise(signal);
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir_))
      names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"out.bin"});
  }
}

}  // namespace
}  // namespace pc
