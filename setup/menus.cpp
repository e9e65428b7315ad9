// The main menu "SELECT SOUND CARD" with the current settings, and the IRQ, DMA and port
// sub-menus a card choice runs in turn.
#include "setup/setup_program.h"

namespace setup {

namespace {

// Make codes of the PC keyboard's scan code set 1; a code with kBreakBit set reports a key's
// release.
constexpr uint8_t kScanEsc = 0x01;
constexpr uint8_t kScanEnter = 0x1C;
constexpr uint8_t kScanUp = 0x48;
constexpr uint8_t kScanDown = 0x50;
constexpr uint8_t kBreakBit = 0x80;
// Frames a held key is ignored after a cursor move, so holding an arrow steps slowly.
constexpr uint8_t kKeyRepeatFrames = 20;

constexpr uint8_t kTitleColour = 0x40;
constexpr uint8_t kCaptionColour = 0x39;
// Each item owns kItemColours palette entries from here: item 0 has 41h to 44h, item 2 has 49h to
// 4Ch, item 5 has 55h to 58h. The selected item's entries shimmer.
constexpr uint8_t kFirstItemColour = 0x41;
constexpr int kItemColours = 4;

constexpr int kMainItems = 6;
constexpr int kItemNone = 0;
constexpr int kItemSoundBlaster = 1;
constexpr int kItemSoundBlasterPro = 2;
constexpr int kItemGravis = 3;
constexpr int kItemExitSave = 4;
constexpr int kItemExitNoSave = 5;

constexpr const char* kMainItemTexts[kMainItems] = {
    "NONE",       "SOUND BLASTER", "SOUND BLASTER PRO", "GRAVIS ULTRASOUND",
    "EXIT, SAVE", "EXIT, NO SAVE",
};
// Indexed by config.card_type, so the order follows the values of the kCard constants, not the
// main menu's order.
constexpr const char* kCardTexts[kCardCount] = {
    "NONE (PC SPEAKER)",
    "SOUNDBLASTER PRO",
    "GRAVIS ULTRASOUND",
    "  SOUNDBLASTER",
};
constexpr const char* kPortTexts[kPortCount] = {
    "PORT 210H", "PORT 220H", "PORT 230H", "PORT 240H", "PORT 250H", "PORT 260H",
};
// Indexed by irq_choice, a position in kIrqItems, so both arrays keep one order; the same holds
// for the DMA and port arrays.
constexpr const char* kIrqTexts[kIrqCount] = {
    "IRQ 2", "IRQ 3", "IRQ 5", "IRQ 7", "IRQ 11", "IRQ 12", "IRQ 15",
};
// By the DMA menu's channels, so that the line shows the channel chosen.
constexpr const char* kDmaTexts[kDmaCount] = {"DMA 1", "DMA 3", "DMA 5", "DMA 7"};

constexpr const char* kIrqItems[kIrqCount] = {"2", "3", "5", "7", "11", "12", "15"};
constexpr const char* kDmaItems[kDmaCount] = {"1", "3", "5", "7"};
constexpr const char* kPortItems[kPortCount] = {"210h", "220h", "230h", "240h", "250h", "260h"};

// IRQ items lie at y 42 to 126, DMA at 52 to 94, port at 52 to 122; palette_last ends the red
// range set_submenu_palette gives the item colours.
constexpr Submenu kIrqMenu{kIrqItems, kIrqCount, 42, &SetupConfig::irq_choice, 0x5F};
constexpr Submenu kDmaMenu{kDmaItems, kDmaCount, 52, &SetupConfig::dma_choice, 0x58};
constexpr Submenu kPortMenu{kPortItems, kPortCount, 52, &SetupConfig::port_choice, 0x58};
constexpr int kSubmenuItemX = 150;
constexpr int kSubmenuItemStep = 14;

uint8_t first_colour(int item) { return uint8_t(kFirstItemColour + kItemColours * item); }
uint8_t last_colour(int item) { return uint8_t(first_colour(item) + kItemColours - 1); }

}  // namespace

struct TitleAt {
  const char* text;
  int x, y;
};

struct CardFlow {
  uint8_t card_type;
  uint8_t irq_default;
  TitleAt irq, dma, port;
};

namespace {

// irq_default is an index into kIrqItems: 3 stands for "7", and Gravis's 4 for "11".
constexpr CardFlow kSoundBlasterFlow{kCardSoundBlaster,
                                     3,
                                     {"SOUNDBLASTER IRQ", 32, 8},
                                     {"SOUNDBLASTER DMA", 32, 18},
                                     {"SOUNDBLASTER PORT", 24, 18}};
constexpr CardFlow kSoundBlasterProFlow{kCardSoundBlasterPro, 3, kSoundBlasterFlow.irq,
                                        kSoundBlasterFlow.dma, kSoundBlasterFlow.port};
constexpr CardFlow kGravisFlow{
    kCardGravis, 4, {"GRAVIS IRQ", 80, 18}, {"GRAVIS DMA", 80, 18}, {"GRAVIS PORT", 72, 18}};
// Index 0 is DMA 1 and index 1 is port 220h.
constexpr uint8_t kDmaDefault = 0;
constexpr uint8_t kPortDefault = 1;

}  // namespace

// build_main_menu tests only port to decide whether the second settings line is drawn.
SettingsLine settings_line(const SetupConfig& config) {
  SettingsLine line{kCardTexts[config.card_type]};
  if (config.card_type != kCardNone) {
    line.port = kPortTexts[config.port_choice];
    line.irq = kIrqTexts[config.irq_choice];
    line.dma = kDmaTexts[config.dma_choice];
  }
  return line;
}

// --- Main menu --------------------------------------------------------------------------------

void SetupProgram::main_menu() {
  build_main_menu();
  for (;;) {
    const std::optional<uint8_t> key = menu_frame(menu_.menu_cursor);
    if (!key) continue;
    switch (*key) {
      case kScanUp:
      case kScanDown:
        // menu_cursor is signed so that 0 minus 1 gives -1, which wraps to item 5; item 5 plus 1
        // wraps to 0.
        menu_.menu_cursor = int8_t(menu_.menu_cursor + (*key == kScanUp ? -1 : 1));
        if (menu_.menu_cursor < 0) menu_.menu_cursor = kMainItems - 1;
        if (menu_.menu_cursor >= kMainItems) menu_.menu_cursor = 0;
        menu_.key_repeat = kKeyRepeatFrames;
        // Turns every item colour back to red, so only the new selection shimmers.
        set_main_palette();
        break;
      case kScanEsc: exit_setup();
      case kScanEnter:
        // Object 0 is the title: it rises while every item explodes.
        text_.set_state(0, kRise);
        for (int object = 1; object < text_.object_count(); ++object)
          text_.set_state(object, kExplode);
        text_.play_leave_animation();
        // A failed save returns to the caller, which builds the whole screen again; otherwise the
        // menu is rebuilt so the settings line shows the new choice.
        if (!choose_main_item()) return;
        build_main_menu();
        break;
      default:
        // Any other make code acts as a choice while EXIT, NO SAVE is selected.
        if (menu_.menu_cursor == kItemExitNoSave) exit_setup();
        break;
    }
  }
}

bool SetupProgram::choose_main_item() {
  switch (menu_.menu_cursor) {
    // Only the card type changes; the earlier IRQ, DMA and port choices stay in config_ but are no
    // longer shown.
    case kItemNone: config_.card_type = kCardNone; return true;
    case kItemSoundBlaster: run_card_flow(kSoundBlasterFlow); return true;
    case kItemSoundBlasterPro: run_card_flow(kSoundBlasterProFlow); return true;
    case kItemGravis: run_card_flow(kGravisFlow); return true;
    case kItemExitSave:
      if (write_config()) exit_setup();
      return false;  // not saved: the whole screen is rebuilt, without a message
    default: exit_setup();
  }
}

void SetupProgram::run_card_flow(const CardFlow& flow) {
  config_.card_type = flow.card_type;
  // Each choice is set to its default and the cursor starts on it, so Esc in a sub-menu keeps the
  // default, not the earlier value.
  config_.irq_choice = menu_.submenu_cursor = flow.irq_default;
  // make_title starts a new screen, so the title becomes object 0 and the sub-menu's items follow
  // it.
  text_.make_title(flow.irq.text, kLargeFont, kStill, flow.irq.x, flow.irq.y, kTitleColour,
                   kTitleColour);
  irq_menu();
  config_.dma_choice = menu_.submenu_cursor = kDmaDefault;
  text_.make_title(flow.dma.text, kLargeFont, kStill, flow.dma.x, flow.dma.y, kTitleColour,
                   kTitleColour);
  dma_menu();
  config_.port_choice = menu_.submenu_cursor = kPortDefault;
  text_.make_title(flow.port.text, kLargeFont, kStill, flow.port.x, flow.port.y, kTitleColour,
                   kTitleColour);
  port_menu();
}

void SetupProgram::build_main_menu() {
  // The title is object 0; the six items then take objects 1 to 6 at y 40 to 110.
  text_.make_title("SELECT SOUND CARD", kSmallFont, kStill, 64, 8, kTitleColour, kTitleColour);
  for (int item = 0; item < kMainItems; ++item)
    add_still_item(kMainItemTexts[item], 60, 40 + 14 * item, first_colour(item), last_colour(item));
  add_still_item("CURRENT SETTINGS", 64, 134, kCaptionColour, kCaptionColour);
  const SettingsLine line = settings_line(config_);
  add_still_item(line.card, 66, 148, kTitleColour, kTitleColour);
  if (line.port) {
    add_still_item(line.port, 20, 162, kTitleColour, kTitleColour);
    add_still_item(line.irq, 148, 162, kTitleColour, kTitleColour);
    add_still_item(line.dma, 232, 162, kTitleColour, kTitleColour);
  }
  set_main_palette();
}

void SetupProgram::add_still_item(const char* text, int x, int y, uint8_t first, uint8_t last) {
  // add_item_small uses whatever state the next slot holds, so that state is set first.
  text_.set_state(text_.object_count(), kStill);
  text_.add_item_small(text, x, y, first, last);
}

void SetupProgram::set_main_palette() {
  // The range comes first because title 40h and caption 39h lie inside it and are overridden
  // afterwards.
  video_.set_dac_range(0x30, 0x5F, 50, 0, 0);
  video_.set_dac_entry(kLatticeColour, 15, 0, 0);
  video_.set_dac_entry(0x00, 0, 0, 0);
  video_.set_dac_entry(kTitleColour, 58, 0, 0);
  video_.set_dac_entry(kCaptionColour, 32, 0, 0);
}

// --- Frames and shimmer -------------------------------------------------------------------------

std::optional<uint8_t> SetupProgram::menu_frame(int selected) {
  video_.flip_page(0);
  text_.update_and_draw_particles();
  shimmer_selection(selected);
  // Read once, since the keyboard handler may change the volatile byte between the tests.
  const uint8_t code = last_scan_code_;
  if (code & kBreakBit) {
    // A release clears the delay, so the next press acts at once.
    menu_.key_repeat = 0;
    return std::nullopt;
  }
  // A held key keeps its make code in last_scan_code_, so an arrow acts again every
  // kKeyRepeatFrames frames.
  if (menu_.key_repeat != 0) {
    --menu_.key_repeat;
    return std::nullopt;
  }
  return code;
}

void SetupProgram::shimmer_selection(int item) {
  for (int i = 0; i < kItemColours; ++i) {
    uint8_t& level = menu_.shimmer_levels[size_t(i)];
    video_.set_dac_entry(uint8_t(first_colour(item) + i), level, level, level);
    // Levels climb 15 a frame from 3, 18, 33 and 48: 48 becomes 63, and 63 would become 78, so it
    // falls back to 3, a five-step cycle within the DAC's 0 to 63.
    level = uint8_t(level + 15);
    if (level > 63) level = 3;
  }
}

// --- Sub-menus ----------------------------------------------------------------------------------

void SetupProgram::irq_menu() { run_submenu(kIrqMenu); }
void SetupProgram::dma_menu() { run_submenu(kDmaMenu); }
void SetupProgram::port_menu() { run_submenu(kPortMenu); }

void SetupProgram::run_submenu(const Submenu& menu) {
  for (int item = 0; item < menu.count; ++item)
    add_still_item(menu.items[item], kSubmenuItemX, menu.first_y + kSubmenuItemStep * item,
                   first_colour(item), last_colour(item));
  text_.set_state(text_.object_count(), kStill);
  text_.add_item_narrow("USE ARROW KEYS AND ENTER TO SELECT", 34, 186, kCaptionColour,
                        kCaptionColour);
  set_submenu_palette(menu.palette_last);

  // Moves wrap: up from 0 goes to last, down from last goes to 0.
  const uint8_t last = uint8_t(menu.count - 1);
  for (bool open = true; open;) {
    const std::optional<uint8_t> key = menu_frame(menu_.submenu_cursor);
    if (!key) continue;
    switch (*key) {
      case kScanUp:
      case kScanDown:
        if (*key == kScanUp)
          menu_.submenu_cursor =
              menu_.submenu_cursor == 0 ? last : uint8_t(menu_.submenu_cursor - 1);
        else
          menu_.submenu_cursor =
              menu_.submenu_cursor == last ? 0 : uint8_t(menu_.submenu_cursor + 1);
        menu_.key_repeat = kKeyRepeatFrames;
        set_submenu_palette(menu.palette_last);
        break;
      case kScanEnter:
        // Stores the index through the pointer-to-member into irq_choice, dma_choice or
        // port_choice; Esc leaves the default set by run_card_flow.
        config_.*menu.choice = menu_.submenu_cursor;
        open = false;
        break;
      case kScanEsc: open = false; break;
      default: break;
    }
  }
  // Every object, the title included, explodes before the next screen is built.
  for (int object = 0; object < text_.object_count(); ++object) text_.set_state(object, kExplode);
  text_.play_leave_animation();
}

void SetupProgram::set_submenu_palette(uint8_t last) {
  // The range starts at the title colour 40h, so here the title takes the items' red.
  video_.set_dac_range(0x40, last, 50, 0, 0);
  video_.set_dac_entry(kLatticeColour, 13, 0, 0);
}

}  // namespace setup
