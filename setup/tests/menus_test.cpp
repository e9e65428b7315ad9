#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "setup/setup_program.h"
#include "setup/tests/setup_run.h"

namespace {

using setup::test::RunResult;
using setup::test::SetupRun;
namespace scan = setup::test::scan;

using Bytes = std::vector<uint8_t>;
const Bytes kDefaults{0, 0, 3, 4, 2, 1, 1, 0, 1, 1};
const char* kGoodbye = "Type ZANTOR to start the game.";

SetupRun& arrows(SetupRun& run, uint8_t make, int times) {
  for (int i = 0; i < times; ++i) run.arrow(make);
  return run;
}

TEST(SetupMenus, ExitSaveWritesTheRecordBackWithKeptBytesAsRead) {
  struct Case {
    const char* what;
    std::optional<Bytes> file;
    Bytes saved;
  };
  const Case cases[] = {
      {"missing", std::nullopt, kDefaults},
      {"short", Bytes{9, 3}, {9, 3, 3, 4, 2, 1, 1, 0, 1, 1}},
      {"no card",
       Bytes{7, 0, 5, 6, 0xEE, 3, 200, 201, 202, 203},
       {7, 0, 5, 6, 0xEE, 3, 200, 201, 202, 203}},
      {"sound blaster pro", Bytes{7, 1, 0, 0, 9, 0, 1, 2, 3, 4}, {7, 1, 0, 0, 9, 0, 1, 2, 3, 4}},
      {"gravis", Bytes{7, 2, 4, 5, 0, 2, 0, 0, 0, 0}, {7, 2, 4, 5, 0, 2, 0, 0, 0, 0}},
      {"sound blaster",
       Bytes{0xFF, 3, 1, 3, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0xFF},
       {0xFF, 3, 1, 3, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"menu bytes out of range",
       Bytes{0x55, 4, 6, 7, 0xEE, 4, 1, 2, 3, 4},
       {0x55, 0, 3, 4, 0xEE, 1, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SetupRun run("save");
    if (c.file) run.write_file("config.pin", *c.file);
    arrows(run, scan::kDown, 4).choose();
    const RunResult result = run.run();
    EXPECT_EQ(result.exit_code, 0) << c.what;
    EXPECT_EQ(result.console(), kGoodbye) << c.what;
    EXPECT_EQ(run.read_file("config.pin"), c.saved) << c.what;
  }
}

TEST(SetupMenus, EachCardsFlowStoresItsChoicesOrItsDefaults) {
  using Script = std::function<void(SetupRun&)>;
  struct Case {
    const char* what;
    Script script;
    Bytes saved;
  };
  const Case cases[] = {
      {"sound blaster, Esc on every sub-menu",
       [](SetupRun& r) {
         arrows(r, scan::kDown, 1)
             .choose()
             .choose(scan::kEsc)
             .choose(scan::kEsc)
             .choose(scan::kEsc);
         arrows(r, scan::kDown, 3).choose();
       },
       {0, 3, 1, 3, 2, 0, 1, 0, 1, 1}},
      {"gravis, Esc on every sub-menu",
       [](SetupRun& r) {
         arrows(r, scan::kDown, 3)
             .choose()
             .choose(scan::kEsc)
             .choose(scan::kEsc)
             .choose(scan::kEsc);
         arrows(r, scan::kDown, 1).choose();
       },
       {0, 2, 1, 4, 2, 0, 1, 0, 1, 1}},
      {"sound blaster pro, every sub-menu wrapping upwards or downwards",
       [](SetupRun& r) {
         arrows(r, scan::kDown, 2).choose();
         arrows(r, scan::kUp, 4).choose();    // IRQ 3 -> 15 (past the top)
         arrows(r, scan::kUp, 1).choose();    // DMA 1 -> 7
         arrows(r, scan::kDown, 5).choose();  // port 220h -> 210h (past the bottom)
         arrows(r, scan::kDown, 2).choose();
       },
       {0, 1, 0, 6, 2, 3, 1, 0, 1, 1}},
      {"gravis, the other way round",
       [](SetupRun& r) {
         arrows(r, scan::kDown, 3).choose();
         arrows(r, scan::kDown, 3).choose();  // IRQ 11 -> 2
         arrows(r, scan::kDown, 4).choose();  // DMA 1 -> 1, all the way round
         arrows(r, scan::kUp, 2).choose();    // port 220h -> 260h
         arrows(r, scan::kDown, 1).choose();
       },
       {0, 2, 5, 0, 2, 0, 1, 0, 1, 1}},
      {"a card, then none: the card byte only",
       [](SetupRun& r) {
         arrows(r, scan::kDown, 1).choose().choose().choose().choose();
         arrows(r, scan::kUp, 1).choose();
         arrows(r, scan::kDown, 4).choose();
       },
       {0, 0, 1, 3, 2, 0, 1, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SetupRun run("flow");
    c.script(run);
    const RunResult result = run.run(3000);
    EXPECT_EQ(result.exit_code, 0) << c.what;
    EXPECT_EQ(result.console(), kGoodbye) << c.what;
    EXPECT_EQ(run.read_file("config.pin"), c.saved) << c.what;
  }
}

TEST(SetupMenus, EscAndExitNoSaveLeaveConfigPinAsItWas) {
  const Bytes original{7, 2, 4, 5, 0, 2, 0, 0, 0, 0};
  for (bool existing : {true, false}) {
    for (bool by_menu : {true, false}) {
      SetupRun run("nosave");
      if (existing) run.write_file("config.pin", original);
      arrows(run, scan::kDown, 1).choose().choose().choose().choose();  // sound blaster, defaults
      if (by_menu) arrows(run, scan::kDown, 4).choose();                // EXIT, NO SAVE
      else run.choose(scan::kEsc);
      const RunResult result = run.run(3000);
      EXPECT_EQ(result.exit_code, 0);
      EXPECT_EQ(result.console(), kGoodbye);
      EXPECT_EQ(run.read_file("config.pin"), existing ? std::optional(original) : std::nullopt)
          << "existing " << existing << " by menu " << by_menu;
    }
  }
}

TEST(SetupMenus, AnyOtherKeyOnTheLastItemExitsAtOnce) {
  SetupRun run("last_item");
  run.arrow(scan::kUp);  // wraps from the first item to "EXIT, NO SAVE"
  run.key(40, scan::kA);
  const RunResult result = run.run();
  EXPECT_EQ(result.console(), kGoodbye);
  EXPECT_LE(result.frames, 40u + 3u);  // no leave animation
  EXPECT_EQ(run.read_file("config.pin"), std::nullopt);
}

TEST(SetupMenus, OtherKeysElsewhereDoNothing) {
  SetupRun run("other_key");
  run.arrow(scan::kUp).arrow(scan::kDown);  // back to the first item
  run.key(40, scan::kA);
  EXPECT_EQ(run.run(200).exit_code, 124);
}

TEST(SetupMenus, AHeldArrowMovesOnceThenEvery21Frames) {
  // Moves at 0, 21, 42, 63 and 84 frames after the press: four moves reach "EXIT, SAVE", five
  // "EXIT, NO SAVE", where the next key exits.
  for (const auto& [held, exits] : {std::pair{70, false}, std::pair{90, true}}) {
    SetupRun run("repeat");
    run.key(10, scan::kDown, uint64_t(held));
    run.key(uint64_t(10 + held + 5), scan::kA);
    EXPECT_EQ(run.run(300).exit_code, exits ? 0 : 124) << "held " << held;
  }
}

TEST(SetupMenus, AConfigPinThatCannotBeCreatedRebuildsTheScreenSilently) {
  const Bytes original{7, 0, 5, 6, 0xEE, 3, 200, 201, 202, 203};
  SetupRun run("read_only");
  run.write_file("config.pin", original);
  std::filesystem::permissions(run.dir() / "config.pin", std::filesystem::perms::owner_read);
  arrows(run, scan::kDown, 4).choose();  // EXIT, SAVE fails
  // The cursor is back on the first item: Up reaches the last one, where a key exits.
  run.arrow(scan::kUp).arrow(scan::kA);
  const RunResult result = run.run();
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.console(), kGoodbye);
  EXPECT_EQ(run.read_file("config.pin"), original);
}

// As on a full disk: nothing can be written, and the old settings stay whole.
TEST(SetupMenus, ASaveThatCannotWriteLeavesConfigPinWhole) {
  const Bytes original{7, 0, 5, 6, 0xEE, 3, 200, 201, 202, 203};
  SetupRun run("disk_full");
  run.write_file("config.pin", original);
  arrows(run, scan::kDown, 1).choose().choose().choose().choose();  // sound blaster, defaults
  arrows(run, scan::kDown, 3).choose();                             // EXIT, SAVE fails
  run.arrow(scan::kUp).arrow(scan::kA);                             // EXIT, NO SAVE
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  rlimit none = before;
  none.rlim_cur = 0;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &none);
  const RunResult result = run.run(3000);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.console(), kGoodbye);  // once, on the way out without saving
  EXPECT_EQ(run.read_file("config.pin"), original);
  EXPECT_EQ(run.read_file("config.$$$"), std::nullopt);
}

// A signal at any step of the save, from the create of the new file to the exit: a copy of
// the program at that step is ended by it, and the folder then holds the old config.pin or the
// new one, whole; never none.
TEST(SetupMenus, ASignalAtAnyStepOfTheSaveLeavesOneWholeConfigPin) {
  const Bytes original{7, 0, 5, 6, 0xEE, 3, 200, 201, 202, 203};
  const Bytes chosen{7, 3, 1, 3, 0xEE, 0, 200, 201, 202, 203};
  for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
    SetupRun run("signal");
    run.write_file("config.pin", original);
    arrows(run, scan::kDown, 1).choose().choose().choose().choose();  // sound blaster, defaults
    arrows(run, scan::kDown, 3).choose();                             // EXIT, SAVE
    std::vector<std::optional<Bytes>> left;  // config.pin after a signal before each DOS call
    run.on_dos([&](pc::Regs& r) {
      if (r.ah() != 0x3C && left.empty()) return false;  // the save begins with a create
      const pid_t copy = ::fork();
      if (copy == 0) {
        ::raise(signal);
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(copy, &status, 0);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
      left.push_back(run.read_file("config.pin"));
      return false;
    });
    EXPECT_EQ(run.run(3000).console(), kGoodbye);
    // The create, the write and the close leave the old file; from then on it is the new one.
    ASSERT_GE(left.size(), 4u);
    for (size_t step = 0; step < left.size(); ++step)
      EXPECT_EQ(left[step], step < 3 ? original : chosen)
          << "signal " << signal << " before DOS call " << step;
  }
}

TEST(SetupMenus, AFifoNamedConfigPinIsNoFileAndIsNotReplaced) {
  SetupRun run("fifo");
  ASSERT_EQ(::mkfifo((run.dir() / "config.pin").c_str(), 0666), 0);
  arrows(run, scan::kDown, 4).choose();  // EXIT, SAVE cannot put the file in its place
  run.arrow(scan::kUp).arrow(scan::kA);
  const RunResult result = run.run();
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.console(), kGoodbye);
  EXPECT_TRUE(std::filesystem::is_fifo(run.dir() / "config.pin"));
  EXPECT_EQ(run.read_file("config.$$$"), std::nullopt);
}

TEST(SetupMenus, AShortWriteIsNotASaveAndTheChoicesStayForTheNextOne) {
  SetupRun run("short_write");
  run.write_file("config.pin", {7, 0, 5, 6, 0xEE, 3, 200, 201, 202, 203});
  bool failed_once = false;
  run.on_dos([&](pc::Regs& r) {
    if (r.ah() != 0x40 || failed_once) return false;
    failed_once = true;
    r.ax = 4;  // four of the ten bytes
    return true;
  });
  arrows(run, scan::kDown, 1).choose().choose().choose().choose();  // sound blaster, defaults
  arrows(run, scan::kDown, 3).choose();  // EXIT, SAVE: the write falls short
  arrows(run, scan::kDown, 4).choose();  // from the first item again: EXIT, SAVE
  const RunResult result = run.run(3000);
  EXPECT_TRUE(failed_once);
  EXPECT_EQ(result.console(), kGoodbye);
  EXPECT_EQ(run.read_file("config.pin"), (Bytes{7, 3, 1, 3, 0xEE, 0, 200, 201, 202, 203}));
}

TEST(SetupMenus, SettingsLineShowsTheChannelTheDmaMenuChose) {
  setup::SetupConfig config;
  EXPECT_STREQ(setup::settings_line(config).card, "NONE (PC SPEAKER)");
  EXPECT_EQ(setup::settings_line(config).port, nullptr);
  config.card_type = setup::kCardSoundBlaster;
  const std::array<const char*, 4> channels{"DMA 1", "DMA 3", "DMA 5", "DMA 7"};
  for (uint8_t dma = 0; dma < 4; ++dma) {
    config.dma_choice = dma;
    EXPECT_STREQ(setup::settings_line(config).dma, channels[dma]);
  }
  EXPECT_STREQ(setup::settings_line(config).card, "  SOUNDBLASTER");
}

}  // namespace
