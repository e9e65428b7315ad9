/*
 * Writes an RgbImage to a PNG file with libpng as 8-bit RGB rows without interlacing. The file
 * handle is held in a unique_ptr so it closes on every path out, including the exceptions thrown
 * for open, setup and write failures.
 */
#include "png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace dataview {

void write_png(const std::string& path, const RgbImage& image) {
  // fclose runs as the deleter whenever this function returns or throws.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error(path + ": cannot be written");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // Each structure is created only if the previous one was; when either is missing the write
  // structure is destroyed and the call throws.
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng could not start");
  }
  // libpng jumps back here on a write error; the structures are freed before throwing, and the
  // file closes through its unique_ptr.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error(path + ": PNG writing failed");
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // One reused row buffer of 3 bytes per pixel, filled with r, g, b in that order.
  std::vector<uint8_t> row(size_t(image.width) * 3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      Rgb c = image.get(x, y);
      row[3 * x] = c.r;
      row[3 * x + 1] = c.g;
      row[3 * x + 2] = c.b;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace dataview
