/*
 * Builds the PCX header with little-endian words, and streams run-length codes through a fixed
 * buffer that is handed to the sink whenever it fills.
 */
#include "engine/pcx_writer.h"

#include <utility>

namespace engine {
namespace {

void put_word(std::array<uint8_t, kPcxHeaderSize>& h, int at, uint16_t value) {
  h[at] = uint8_t(value);
  h[at + 1] = uint8_t(value >> 8);
}

}  // namespace

std::array<uint8_t, kPcxHeaderSize> pcx_header() {
  std::array<uint8_t, kPcxHeaderSize> h{};  // the 16-colour palette and the tail stay 0
  h[0] = 0x0A;                              // manufacturer
  h[1] = 5;                                 // version
  h[2] = 1;                                 // run-length encoding
  h[3] = 8;                                 // bits per pixel
  // Right and bottom edges (inclusive), the 320 by 200 resolution fields, and 320 bytes per line.
  put_word(h, 8, 319);
  put_word(h, 10, 199);
  put_word(h, 12, 320);
  put_word(h, 14, 200);
  h[65] = 1;  // colour planes
  put_word(h, 66, 320);
  return h;
}

BufferedOutput::BufferedOutput(std::span<uint8_t> buffer, Sink sink)
    : buffer_(buffer), sink_(std::move(sink)) {}

void BufferedOutput::put(uint8_t byte) {
  if (used_ == buffer_.size()) flush();
  // The bound check keeps a zero-size buffer from being written; its bytes are dropped.
  if (used_ < buffer_.size()) buffer_[used_++] = byte;
}

void BufferedOutput::put(std::span<const uint8_t> bytes) {
  for (uint8_t b : bytes) put(b);
}

bool BufferedOutput::flush() {
  // After a failed sink, data is dropped but used_ still resets.
  if (used_ > 0 && ok_) ok_ = sink_(buffer_.first(used_));
  used_ = 0;
  return ok_;
}

void RunLengthEncoder::add(uint8_t pixel) {
  // Runs stop at 63 because the count sits in the low 6 bits of a 0xC0 byte.
  if (run_ > 0 && pixel == value_ && run_ < kPcxMaxRun) {
    ++run_;
    return;
  }
  end();
  value_ = pixel;
  run_ = 1;
}

void RunLengthEncoder::end() {
  if (run_ == 0) return;
  // A single byte of 0xC0 or more needs the count byte 0xC1, or it would read as a run marker.
  if (run_ > 1 || value_ >= 0xC0) out_.put(uint8_t(0xC0 | run_));
  out_.put(value_);
  run_ = 0;
}

}  // namespace engine
