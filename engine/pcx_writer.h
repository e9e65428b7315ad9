// PCX pieces of the screenshot: the 128-byte header of a 320 x 200 256-colour picture and the
// run-length encoding of a pixel stream, collected in a bounded buffer that is handed on each
// time it fills, so that no stream ever writes past it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace engine {

constexpr int kPcxHeaderSize = 128;
constexpr uint8_t kPcxPaletteMarker = 0x0C;
constexpr int kPcxMaxRun = 63;

std::array<uint8_t, kPcxHeaderSize> pcx_header();

// Bytes go into the buffer; a full buffer (and the rest at flush) goes to the sink, which
// answers false when it could not take them. After a failure nothing more is passed on.
class BufferedOutput {
 public:
  using Sink = std::function<bool(std::span<const uint8_t>)>;
  BufferedOutput(std::span<uint8_t> buffer, Sink sink);
  void put(uint8_t byte);
  void put(std::span<const uint8_t> bytes);
  bool flush();
  bool ok() const { return ok_; }

 private:
  std::span<uint8_t> buffer_;
  Sink sink_;
  std::size_t used_ = 0;
  bool ok_ = true;
};

// One stream of pixels: runs of up to 63 equal pixels continue across row ends but never past
// end(), which closes the stream.
class RunLengthEncoder {
 public:
  explicit RunLengthEncoder(BufferedOutput& out) : out_(out) {}
  void add(uint8_t pixel);
  void end();

 private:
  BufferedOutput& out_;
  uint8_t value_ = 0;
  int run_ = 0;
};

}  // namespace engine
