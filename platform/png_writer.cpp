/*
 * Converts a frame to RGB, encodes it with libpng into a byte vector, and only then writes it:
 * write_png opens the AtomicFile before encoding and commits it after every byte is written.
 * frame_rgb looks each palette index up in the frame's DAC; encode_png feeds libpng the rows and
 * collects its output through append_to_vector.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/atomic_file.h"

namespace pc {
namespace {

constexpr int kTextWidth = 720;
constexpr int kTextHeight = 400;

}  // namespace

std::vector<uint8_t> frame_rgb(const Frame& frame, int* width, int* height) {
  if (frame.text_mode || frame.pixels.empty()) {
    *width = kTextWidth;
    *height = kTextHeight;
    return std::vector<uint8_t>(size_t(kTextWidth) * kTextHeight * 3, 0);
  }
  *width = frame.width;
  *height = frame.height;
  std::vector<uint8_t> rgb(frame.pixels.size() * 3);
  for (size_t i = 0; i < frame.pixels.size(); ++i)
    for (size_t c = 0; c < 3; ++c)
      rgb[i * 3 + c] = dac_to_8bit(frame.dac[size_t(frame.pixels[i]) * 3 + c]);
  return rgb;
}

namespace {

void append_to_vector(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

void no_flush(png_structp) {}

// The frame as PNG file bytes; empty when the encoder fails.
std::vector<uint8_t> encode_png(const Frame& frame) {
  int width = 0, height = 0;
  const std::vector<uint8_t> rgb = frame_rgb(frame, &width, &height);
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Failing to create either struct and any later libpng error both land here, giving the empty
  // vector that write_png reports as failure.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, &append_to_vector, &no_flush);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are width*3 bytes apart: in a 320-wide frame, row 2 starts at byte 1,920.
  for (int y = 0; y < height; ++y) png_write_row(png, rgb.data() + size_t(y) * size_t(width) * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace

bool write_png(const std::string& path, const Frame& frame, std::string* error) {
  std::optional<AtomicFile> file = AtomicFile::create_for(path, error);
  if (!file) return false;
  const std::vector<uint8_t> bytes = encode_png(frame);
  if (bytes.empty()) {
    *error = path + ": cannot make the PNG";
    return false;
  }
  if (!file->write_all(bytes.data(), bytes.size()) || !file->commit()) {
    *error = path + ": " + std::strerror(errno) + "; nothing was replaced";
    return false;
  }
  return true;
}

}  // namespace pc
