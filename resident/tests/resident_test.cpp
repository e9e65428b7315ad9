// The resident parts in a program run by the runtime: named by --resident, placed below the
// program before it loads, the shared area handed back through its file at the end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/dos.h"
#include "platform/host_options.h"
#include "platform/machine.h"
#include "platform/tests/bytes_read.h"
#include "resident/music_driver.h"
#include "resident/resident.h"
#include "resident/sound_sets.h"
#include "resident/tests/temp_dir.h"
#include "tables/registry.h"
#include "tables/table_tunes.h"

namespace launcher {
namespace {

// Only music and the two file names are set, so the driver and area addresses in the expected text
// come from ResidentOption's own defaults; the parse must then give back every field.
TEST(ResidentOption, RoundTripAndFaults) {
  ResidentOption resident;
  resident.music = 6;
  resident.area_file = "/tmp/a b/area.bin";
  resident.call_log = "calls.txt";
  const std::string text = format_resident_option(resident);
  EXPECT_EQ(text, "driver=0101:0020,area=0101:0100,music=6,file=/tmp/a b/area.bin,log=calls.txt");
  std::string error;
  // kTableCount is the highest music table the parse accepts; the fault list below tries one past
  // it.
  const auto back = parse_resident_option(text, tables::kTableCount, &error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(back->driver, resident.driver);
  EXPECT_EQ(back->area, resident.area);
  EXPECT_EQ(back->music, 6);
  EXPECT_EQ(back->area_file, resident.area_file);
  EXPECT_EQ(back->call_log, resident.call_log);

  // Any character of a file name goes through: commas and backslashes are escaped.
  resident.area_file = "/tmp/x,b\\,\\/area.bin";
  resident.call_log = "c,=d\\";
  // Names holding commas, equals signs and backslashes, including a log name that ends in a
  // backslash, must survive formatting and parsing unchanged.
  const auto odd =
      parse_resident_option(format_resident_option(resident), tables::kTableCount, &error);
  ASSERT_TRUE(odd.has_value()) << error;
  EXPECT_EQ(odd->area_file, resident.area_file);
  EXPECT_EQ(odd->call_log, resident.call_log);

  // Each case pairs a text with the exact message left in error: no file field, a driver without
  // an offset, an offset too wide for four hex digits, a music table one past the last, an empty
  // file name, an unknown field, and an unknown field whose escape byte comes back as \x1B and
  // whose text is cut short and ended with "...".
  const struct {
    std::string text;
    std::string error;
  } faults[] = {
      {"driver=0101:0020,area=0101:0100", "needs driver=, area= and file="},
      {"driver=0101,area=0101:0100,file=a", "driver needs a far address SSSS:OOOO, not '0101'"},
      {"driver=0101:0020,area=1:10000,file=a", "area needs a far address SSSS:OOOO, not '1:10000'"},
      {"driver=0101:0020,area=0101:0100,music=" + std::to_string(tables::kTableCount + 1) +
           ",file=a",
       "music needs a table 1-" + std::to_string(tables::kTableCount)},
      {"driver=0101:0020,area=0101:0100,file=", "file needs a file name"},
      {"driver=0101:0020,area=0101:0100,file=a,colour=red", "unknown field 'colour=red'"},
      // Hostile input comes back short and escaped.
      {"driver=0101:0020,area=0101:0100,file=a,\x1b[2J" + std::string(100, 'x'),
       "unknown field '\\x1B[2J" + std::string(36, 'x') + "...'"},
  };
  // error is shared by every case, so each message check sees what that case's parse wrote.
  for (const auto& f : faults) {
    EXPECT_FALSE(parse_resident_option(f.text, tables::kTableCount, &error).has_value()) << f.text;
    EXPECT_EQ(error, f.error);
  }
}

// Runs a table program through the launcher with --resident, keeping the area file and call log in
// the test's own directory.
class ResidentRun : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Both paths lie in the fresh dir_, so neither file exists until a test makes it.
    option_.area_file = (dir_ / "area.bin").string();
    option_.call_log = (dir_ / "calls.txt").string();
  }
  // Writes the first size bytes of table1's records as the area file; a size below kAreaSize makes
  // a short file.
  void write_area(size_t size) {
    const auto records = shared_area_records(tables::sounds_of(1));
    std::ofstream(option_.area_file, std::ios::binary)
        .write(reinterpret_cast<const char*>(records.data()), std::streamsize(size));
  }
  // A missing file gives an empty vector, since the failed stream yields no characters.
  std::vector<uint8_t> read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // option_ is formatted on each call, so changes made between runs take effect; argv's six
  // entries match the argc of 6, with "tail" after "--", and the launcher's exit code is returned.
  int run(void (*entry)(pc::Machine&)) {
    const std::string resident = format_resident_option(option_);
    const char* argv[] = {"table1", "--headless", "--resident", resident.c_str(), "--", "tail"};
    return run_table_program(6, const_cast<char**>(argv), {"table1", entry}, tables::kTableTunes);
  }

  ResidentOption option_;
};

// What a table program does with the parts: calls the driver at the address of the tail,
// writes a mailbox over record 0, ends with a code.
void table_like_program(pc::Machine& m) {
  // The program was loaded above the launcher's block.
  EXPECT_GT(m.dos().psp_segment(), kResidentSegment + kResidentParagraphs);
  // Asks the driver to start an effect, passing CX:DI as the address of record 2 of the shared
  // area.
  pc::Regs r;
  r.bx = engine::driver::kEffects;
  r.set_dl(engine::driver::kStartEffect);
  r.cx = kSharedArea.seg;
  r.di = uint16_t(kSharedArea.off + 2 * kRecordSize);
  m.far_call(kDriverEntry, r);
  EXPECT_NE(r.al(), engine::driver::kRefused);  // the records came from the area file
  // Writes 'S', 'C' and the word 4321, low byte first, over the start of record 0; the test reads
  // these back from the area file after the run.
  m.poke(kSharedArea.seg, kSharedArea.off, 'S');
  m.poke(kSharedArea.seg, uint16_t(kSharedArea.off + 1), 'C');
  m.poked(kSharedArea.seg, uint16_t(kSharedArea.off + 2), 4321);
  // Ending by ProgramExit makes the run return 3.
  throw pc::ProgramExit{3};
}

// The area file must come back at its full size, with the mailbox in its first four bytes and
// every byte from record 1 on unchanged, and the call log must hold the one start call.
TEST_F(ResidentRun, PlacedBeforeTheProgramAndHandedBackAfterIt) {
  write_area(kAreaSize);
  EXPECT_EQ(run(table_like_program), 3);
  const std::vector<uint8_t> area = read(option_.area_file);
  ASSERT_EQ(area.size(), size_t(kAreaSize));
  EXPECT_EQ(area[0], 'S');
  EXPECT_EQ(area[1], 'C');
  EXPECT_EQ(area[2] | area[3] << 8, 4321);
  const auto records = shared_area_records(tables::sounds_of(1));
  // Starts at kRecordSize to skip record 0, which the program overwrote.
  EXPECT_TRUE(std::equal(area.begin() + kRecordSize, area.end(), records.begin() + kRecordSize));
  const std::vector<uint8_t> log = read(option_.call_log);
  EXPECT_EQ(std::string(log.begin(), log.end()), "start 0101:0180 -> 04\n");
}

// ran is static so the captureless lambda can convert to the function pointer run takes; it stays
// false only if neither run reached the program.
TEST_F(ResidentRun, AMissingOrShortAreaFileStopsTheRunBeforeTheProgram) {
  static bool ran = false;
  const auto program = [](pc::Machine&) { ran = true; };
  // No area file exists yet, so the run ends with 1.
  EXPECT_EQ(run(program), 1);
  // A file one byte short is refused in the same way.
  write_area(kAreaSize - 1);
  EXPECT_EQ(run(program), 1);
  EXPECT_FALSE(ran);
}

// A sparse area file of 200 MB is refused by its size, with nothing of it read.
TEST_F(ResidentRun, AnAreaFileOfAnyOtherSizeIsRefusedUnread) {
  // truncate grows the empty file to 200 MB without writing its bytes.
  std::ofstream(option_.area_file).close();
  ASSERT_EQ(::truncate(option_.area_file.c_str(), off_t(200) << 20), 0);
  // The counter covers reads in this process, so the difference bounds what the launcher read: no
  // more than kAreaSize plus 64 KiB.
  const uint64_t before = pc::test::bytes_read_so_far();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(run([](pc::Machine&) {}), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("is missing or not"), std::string::npos);
  EXPECT_LT(pc::test::bytes_read_so_far() - before, uint64_t(kAreaSize) + 65536);
}

// Another process puts something else where the area file was while the program runs.
TEST_F(ResidentRun, AnAreaFileReplacedByADirectoryOrFifoEndsTheRunWithoutWaiting) {
  // Static so the captureless lambdas, which must convert to function pointers, can reach the
  // path.
  static std::string area_file;
  area_file = option_.area_file;
  const auto by_directory = [](pc::Machine&) {
    std::filesystem::remove(area_file);
    std::filesystem::create_directory(area_file);
  };
  const auto by_fifo = [](pc::Machine&) {
    std::filesystem::remove(area_file);
    ::mkfifo(area_file.c_str(), 0666);
  };
  // Unary + turns each lambda into a plain function pointer so both fit one list; each pass writes
  // a regular area file, and the program swaps it for a directory or a FIFO while running.
  for (void (*program)(pc::Machine&) : {+by_directory, +by_fifo}) {
    // remove_all also clears the directory left by the previous pass.
    std::filesystem::remove_all(area_file);
    write_area(kAreaSize);
    EXPECT_EQ(run(program), 1);
  }
  // A FIFO already standing in place of the area file before the run must give 1 as well.
  std::filesystem::remove(area_file);
  ::mkfifo(area_file.c_str(), 0666);
  EXPECT_EQ(run([](pc::Machine&) {}), 1);
}

// Without --resident the program loads below the resident block and finds nothing at the driver
// entry; an invalid --resident value gives the usage exit.
TEST_F(ResidentRun, WithoutResidentTheProgramRunsAlone) {
  static pc::FarPtr entry_seen{};
  const char* argv[] = {"table1", "--headless", "--", "tail"};
  const auto program = [](pc::Machine& m) {
    entry_seen = {m.dos().psp_segment(), 0};
    EXPECT_FALSE(m.has_far(kDriverEntry));
  };
  const int code =
      run_table_program(4, const_cast<char**>(argv), {"table1", program}, tables::kTableTunes);
  EXPECT_EQ(code, 0);
  EXPECT_LT(entry_seen.seg, kResidentSegment + kResidentParagraphs);

  // "driver=1" is not a valid resident option, so the run ends with pc::kUsageExit.
  const char* bad[] = {"table1", "--headless", "--resident", "driver=1", "--", "tail"};
  const auto nothing = [](pc::Machine&) {};
  EXPECT_EQ(run_table_program(6, const_cast<char**>(bad), {"table1", nothing}, tables::kTableTunes),
            pc::kUsageExit);
}

}  // namespace
}  // namespace launcher
