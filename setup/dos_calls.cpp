/*
 * Wraps DOS and video BIOS services as interrupt calls on the machine. Names are copied into a
 * scratch buffer at kScratch in segment ds_, and call loads DS with ds_ before interrupt 21h;
 * transfer and set_vector set DS themselves. A set carry flag on return marks failure, which
 * result turns into no value.
 */
#include "setup/dos_calls.h"

namespace setup {

namespace {

constexpr uint8_t kDos = 0x21;
constexpr uint8_t kVideoBios = 0x10;

// On success AX holds what the function returns: a handle, a byte count or a segment.
std::optional<uint16_t> result(const pc::Regs& r) {
  if (r.cf) return std::nullopt;
  return r.ax;
}

}  // namespace

pc::Regs DosCalls::call(pc::Regs r) {
  r.ds = ds_;
  m_.intr(kDos, r);
  return r;
}

// At most kScratchSize − 1 characters are copied, so the end mark always fits; longer text is cut.
void DosCalls::put_scratch(const char* text, char end) {
  uint16_t i = 0;
  for (; text[i] != '\0' && i + 1 < kScratchSize; ++i)
    m_.poke(ds_, uint16_t(kScratch + i), uint8_t(text[i]));
  m_.poke(ds_, uint16_t(kScratch + i), uint8_t(end));
}

void DosCalls::print(const char* text) {
  // Function 09h prints up to the '$' mark, so a '$' inside text ends the output early.
  put_scratch(text, '$');
  pc::Regs r;
  r.ax = 0x0900;
  r.dx = kScratch;
  call(r);
}

void DosCalls::exit(uint8_t code) {
  pc::Regs r;
  r.ax = uint16_t(0x4C00 | code);
  call(r);
  throw pc::ProgramExit{code};  // DOS does not come back from 4Ch
}

std::optional<uint16_t> DosCalls::open(const char* name, uint8_t mode) {
  put_scratch(name, '\0');
  pc::Regs r;
  // The access mode goes in AL.
  r.ax = uint16_t(0x3D00 | mode);
  r.dx = kScratch;
  return result(call(r));
}

std::optional<uint16_t> DosCalls::create(const char* name) {
  put_scratch(name, '\0');
  pc::Regs r;
  r.ax = 0x3C00;
  r.cx = 0;  // normal attributes
  r.dx = kScratch;
  return result(call(r));
}

// DS is set to seg rather than ds_, so the buffer may lie in any segment.
std::optional<uint16_t> DosCalls::transfer(uint8_t function, uint16_t handle, uint16_t seg,
                                           uint16_t off, uint16_t count) {
  pc::Regs r;
  r.set_ah(function);
  r.bx = handle;
  r.cx = count;
  r.dx = off;
  r.ds = seg;
  m_.intr(kDos, r);
  return result(r);
}

std::optional<uint16_t> DosCalls::read(uint16_t handle, uint16_t seg, uint16_t off,
                                       uint16_t count) {
  return transfer(0x3F, handle, seg, off, count);
}

std::optional<uint16_t> DosCalls::write(uint16_t handle, uint16_t seg, uint16_t off,
                                        uint16_t count) {
  return transfer(0x40, handle, seg, off, count);
}

bool DosCalls::close(uint16_t handle) {
  pc::Regs r;
  r.ax = 0x3E00;
  r.bx = handle;
  return !call(r).cf;
}

std::optional<uint32_t> DosCalls::seek_to_end(uint16_t handle) {
  pc::Regs r;
  r.ax = 0x4202;
  r.bx = handle;
  r = call(r);
  if (r.cf) return std::nullopt;
  // The new position DX:AX is the file's length in bytes.
  return uint32_t(r.dx) << 16 | r.ax;
}

pc::FarPtr DosCalls::get_vector(uint8_t n) {
  pc::Regs r;
  r.ax = uint16_t(0x3500 | n);
  r = call(r);
  // The handler address comes back in ES:BX.
  return {r.es, r.bx};
}

// DS:DX carries the handler, so this calls intr directly instead of call, which would overwrite DS
// with ds_.
void DosCalls::set_vector(uint8_t n, pc::FarPtr handler) {
  pc::Regs r;
  r.ax = uint16_t(0x2500 | n);
  r.dx = handler.off;
  r.ds = handler.seg;
  m_.intr(kDos, r);
}

bool DosCalls::resize_block(uint16_t seg, uint16_t paragraphs) {
  pc::Regs r;
  r.ax = 0x4A00;
  r.bx = paragraphs;
  r.es = seg;
  return !call(r).cf;
}

std::optional<uint16_t> DosCalls::allocate(uint16_t paragraphs) {
  pc::Regs r;
  r.ax = 0x4800;
  r.bx = paragraphs;
  // AX holds the segment of the new block.
  return result(call(r));
}

uint8_t DosCalls::video_mode() {
  pc::Regs r;
  r.ax = 0x0F00;
  m_.intr(kVideoBios, r);
  // AL holds the current mode.
  return r.al();
}

void DosCalls::set_video_mode(uint8_t mode) {
  pc::Regs r;
  // AH is 0, the set-mode function, with the mode in AL.
  r.ax = mode;
  m_.intr(kVideoBios, r);
}

}  // namespace setup
