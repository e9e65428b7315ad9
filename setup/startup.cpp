// Start-up, the keyboard handler, config.pin and intro.pin, and the exit.
#include <algorithm>
#include <string>

#include "setup/setup_program.h"

namespace setup {

namespace {

constexpr const char* kExecutableName = "setup.exe";
constexpr const char* kIntroName = "intro.pin";
constexpr const char* kConfigName = "config.pin";

constexpr uint8_t kKeyboardVector = 9;
constexpr uint16_t kKeyboardData = 0x60;
constexpr uint16_t kKeyboardControl = 0x61;
constexpr uint8_t kKeyboardAcknowledge = 0x80;
constexpr uint16_t kPicCommand = 0x20;
constexpr uint8_t kEndOfInterrupt = 0x20;

constexpr uint16_t kReadBlock = 65520;
constexpr uint16_t kReadBlockParagraphs = kReadBlock / 16;

// The block is shrunk to the program's size in paragraphs. The program's own file is a host
// executable far larger than a DOS program could be, so the size is clamped: at least the PSP
// and the data DOS calls use, at most what leaves the intro.pin buffer room in conventional
// memory.
constexpr uint32_t kMinImageParagraphs = kPspParagraphs + kDataParagraphs;
constexpr uint32_t kMaxImageParagraphs = 0x2000;  // 128 KiB

}  // namespace

SetupProgram::SetupProgram(pc::Machine& m, uint16_t psp)
    : m_(m),
      psp_(psp),
      dos_(m, uint16_t(psp + kPspParagraphs)),
      video_(m, dos_),
      text_(m, video_, last_scan_code_) {}

void run_setup(pc::Machine& m) {
  pc::Regs r;
  r.ax = 0x6200;  // get PSP
  m.intr(0x21, r);
  SetupProgram(m, r.bx).setup_main();
}

void SetupProgram::setup_main() {
  const uint32_t own_size = get_file_size(kExecutableName);
  if (own_size == 0) {
    dos_.print("Hey! You changed the name of the executable!");
    dos_.exit(0);
  }
  const uint32_t image = std::clamp(own_size / 16, kMinImageParagraphs, kMaxImageParagraphs);
  if (!dos_.resize_block(psp_, uint16_t(image))) {
    dos_.print("Error releasing executable data.");
    dos_.exit(0);
  }
  const std::optional<uint16_t> buffer = dos_.allocate(kIntroBufferParagraphs);
  if (!buffer) dos_.exit(0);
  buffer_segment_ = *buffer;

  saved_video_mode_ = dos_.video_mode();
  video_.setup_init_video();
  video_.flip_page(0);

  saved_keyboard_vector_ = dos_.get_vector(kKeyboardVector);
  dos_.set_vector(kKeyboardVector, m_.register_far([this](pc::Regs&) { setup_keyboard_isr(); }));

  video_.set_dac_range(0, 255, 0, 0, 0);
  read_config();
  for (;;) {
    build_screen();
    main_menu();
  }
}

void SetupProgram::build_screen() {
  load_intro();
  video_.draw_lattice();
  video_.set_dac_range(1, 254, 0, 0, 0);
  text_.set_clip(ClipRect{});
  menu_.menu_cursor = 0;
}

void SetupProgram::setup_keyboard_isr() {
  const uint8_t code = m_.in(kKeyboardData);
  const uint8_t control = m_.in(kKeyboardControl);
  m_.out(kKeyboardControl, control | kKeyboardAcknowledge);
  m_.out(kKeyboardControl, control);
  m_.out(kPicCommand, kEndOfInterrupt);
  last_scan_code_ = code;
}

void SetupProgram::exit_setup() { restore_and_exit("Type ZANTOR to start the game."); }

void SetupProgram::restore_and_exit(const char* message) {
  dos_.set_video_mode(saved_video_mode_);
  dos_.set_vector(kKeyboardVector, saved_keyboard_vector_);
  dos_.print(message);
  dos_.exit(0);
}

uint32_t SetupProgram::get_file_size(const char* name) {
  const std::optional<uint16_t> handle = dos_.open(name, kReadWrite);
  if (!handle) return 0;
  const uint32_t size = dos_.seek_to_end(*handle).value_or(0);
  dos_.close(*handle);
  return size;
}

std::optional<uint16_t> SetupProgram::load_file(const char* name, uint32_t* loaded) {
  const uint32_t size = get_file_size(name);
  if (size == 0) data_file_exit("File Not Found");
  // Never read past the buffer's end.
  if (size > kIntroBufferSize) data_file_exit("Data file too large");
  const std::optional<uint16_t> handle = dos_.open(name, kReadWrite);
  if (!handle) return std::nullopt;
  uint16_t segment = buffer_segment_;
  uint32_t room = kIntroBufferSize;
  *loaded = 0;
  for (;;) {
    const uint16_t want = uint16_t(std::min<uint32_t>(kReadBlock, room));
    const std::optional<uint16_t> got = dos_.read(*handle, segment, 0, want);
    if (!got) {
      dos_.close(*handle);
      return std::nullopt;
    }
    room -= *got;
    *loaded += *got;
    if (*got < want || room == 0) break;
    segment = uint16_t(segment + kReadBlockParagraphs);
  }
  dos_.close(*handle);
  return buffer_segment_;
}

void SetupProgram::load_intro() {
  uint32_t size = 0;
  const std::optional<uint16_t> segment = load_file(kIntroName, &size);
  if (!segment) data_file_exit("Read error");
  uint8_t* file = m_.ram(uint32_t(*segment) << 4, kIntroBufferSize);
  IntroLayout layout;
  if (const char* refused = locate_resources(file, size, &layout)) data_file_exit(refused);
  text_.attach(file, layout);
}

void SetupProgram::data_file_exit(const char* reason) {
  restore_and_exit(("Error loading data file > " + std::string(reason)).c_str());
}

void SetupProgram::read_config() {
  const std::optional<uint16_t> handle = dos_.open(kConfigName, kReadWrite);
  if (!handle) return;
  const uint16_t ds = dos_.data_segment();
  const uint16_t got = dos_.read(*handle, ds, kConfigRecord, kConfigSize).value_or(0);
  dos_.close(*handle);
  std::array<uint8_t, kConfigSize> raw{};
  for (uint16_t i = 0; i < got && i < kConfigSize; ++i)
    raw[i] = m_.peek(ds, uint16_t(kConfigRecord + i));
  config_ = config_from_bytes(raw.data(), got);
}

// The DOS of this PC puts the new config.pin in the old one's place only once it is written
// whole and closed, so the folder always holds one whole config.pin, whatever stops the save.
bool SetupProgram::write_config() {
  const std::optional<uint16_t> handle = dos_.create(kConfigName);
  if (!handle) return false;
  const uint16_t ds = dos_.data_segment();
  const std::array<uint8_t, kConfigSize> raw = config_.bytes();
  for (uint16_t i = 0; i < kConfigSize; ++i) m_.poke(ds, uint16_t(kConfigRecord + i), raw[i]);
  const std::optional<uint16_t> written = dos_.write(*handle, ds, kConfigRecord, kConfigSize);
  const bool closed = dos_.close(*handle);
  // A file that was not written whole counts as not created.
  return written == kConfigSize && closed;
}

}  // namespace setup
