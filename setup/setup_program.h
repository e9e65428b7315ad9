// The setup program: start-up, its keyboard handler, config.pin and intro.pin, the menus and
// the exit. One instance is the program's data segment.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/machine.h"
#include "setup/config.h"
#include "setup/dos_calls.h"
#include "setup/intro_layout.h"
#include "setup/particles.h"
#include "setup/video.h"

namespace setup {

// The program image's data starts right after the 256-byte PSP.
constexpr uint16_t kPspParagraphs = 0x10;
// Where setup keeps its 10-byte record for DOS reads and writes, past the scratch area.
constexpr uint16_t kConfigRecord = DosCalls::kScratchSize;
constexpr uint16_t kDataParagraphs = (kConfigRecord + kConfigSize + 15) / 16;

struct MenuState {
  int8_t menu_cursor = 0;
  uint8_t submenu_cursor = 0;
  uint8_t key_repeat = 0;
  std::array<uint8_t, 4> shimmer_levels{3, 18, 33, 48};
};

// A sub-menu: its item texts, where they start and which byte of SetupConfig Enter sets.
struct Submenu {
  const char* const* items;
  uint8_t count;
  int first_y;
  uint8_t SetupConfig::*choice;
  uint8_t palette_last;
};

// The texts of the main menu's settings line; port, IRQ and DMA only with a card.
struct SettingsLine {
  const char* card;
  const char* port = nullptr;
  const char* irq = nullptr;
  const char* dma = nullptr;
};
SettingsLine settings_line(const SetupConfig& config);

struct CardFlow;

class SetupProgram {
 public:
  SetupProgram(pc::Machine& m, uint16_t psp);

  [[noreturn]] void setup_main();
  [[noreturn]] void exit_setup();

 private:
  // Start-up and files.
  uint32_t get_file_size(const char* name);
  // The buffer's segment with `*loaded` bytes of the file read into it; nothing when the file
  // could not be opened or read (a missing or oversized file ends the program).
  std::optional<uint16_t> load_file(const char* name, uint32_t* loaded);
  void load_intro();
  [[noreturn]] void data_file_exit(const char* reason);
  // The video mode and keyboard vector found at start back, `message` printed, exit code 0.
  [[noreturn]] void restore_and_exit(const char* message);
  void read_config();
  bool write_config();
  void setup_keyboard_isr();
  // Loads intro.pin and draws the background (again after a failed save).
  void build_screen();

  // Menus.
  // Runs until a save fails, which asks for the whole screen to be built again.
  void main_menu();
  void build_main_menu();
  // Acts on the item chosen; false when the screen must be built again.
  bool choose_main_item();
  void run_card_flow(const CardFlow& flow);
  void set_main_palette();
  void set_submenu_palette(uint8_t last);
  void shimmer_selection(int item);
  // One frame of a menu; returns the make code to act on, or nothing.
  std::optional<uint8_t> menu_frame(int selected);
  void run_submenu(const Submenu& menu);
  void irq_menu();
  void dma_menu();
  void port_menu();
  void add_still_item(const char* text, int x, int y, uint8_t first, uint8_t last);

  pc::Machine& m_;
  uint16_t psp_;
  DosCalls dos_;
  SetupVideo video_;
  ParticleText text_;

  volatile uint8_t last_scan_code_ = 0;
  uint8_t saved_video_mode_ = 0;
  pc::FarPtr saved_keyboard_vector_{};
  uint16_t buffer_segment_ = 0;
  SetupConfig config_;
  MenuState menu_;
};

// The program's entry: asks DOS for its PSP and runs setup_main.
[[noreturn]] void run_setup(pc::Machine& m);

}  // namespace setup
