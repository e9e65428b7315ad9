#include "platform/png_writer.h"

#include <fcntl.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/host_file.h"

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
    for (size_t c = 0; c < 3; ++c) rgb[i * 3 + c] = dac_to_8bit(frame.dac[size_t(frame.pixels[i]) * 3 + c]);
  return rgb;
}

bool write_png(const std::string& path, const Frame& frame, std::string* error) {
  int width = 0, height = 0;
  const std::vector<uint8_t> rgb = frame_rgb(frame, &width, &height);
  const int fd = open_regular_file(path, O_WRONLY | O_CREAT | O_TRUNC);
  std::unique_ptr<FILE, int (*)(FILE*)> file(fd < 0 ? nullptr : ::fdopen(fd, "wb"), &std::fclose);
  if (!file) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    *error = path + ": out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    *error = path + ": cannot write the PNG";
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, rgb.data() + size_t(y) * size_t(width) * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(file.get()) != 0) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace pc
