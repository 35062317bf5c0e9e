/*
 * Converts between PNG files and an RgbImage, whose pixels are 0xRRGGBB words stored row after
 * row. Writing sends libpng one row at a time; reading decodes the whole picture into a byte
 * buffer and then repacks it.
 */
#include "host/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace zeno {

bool WritePng(const std::string& path, const RgbImage& image) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
  // On an error libpng jumps back here with a nonzero value and the block is skipped. row is made
  // earlier so that a jump does not pass over its destructor, and ok turns true only after the
  // last call that can jump.
  if (png != nullptr && info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        uint32_t rgb = image.pixels[static_cast<size_t>(y) * image.width + x];
        row[x * 3 + 0] = static_cast<uint8_t>(rgb >> 16);
        row[x * 3 + 1] = static_cast<uint8_t>(rgb >> 8);
        row[x * 3 + 2] = static_cast<uint8_t>(rgb);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  // fclose comes first so that the file is closed even when ok is false; its result also reports a
  // failed flush.
  return std::fclose(file) == 0 && ok;
}

bool ReadPng(const std::string& path, RgbImage& image) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
  img.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(img));
  // A stride of 0 packs the rows without padding, as the i * 3 indexing below expects.
  if (!png_image_finish_read(&img, nullptr, buffer.data(), 0, nullptr)) {
    png_image_free(&img);
    return false;
  }
  image.width = static_cast<int>(img.width);
  image.height = static_cast<int>(img.height);
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] =
        (uint32_t{buffer[i * 3]} << 16) | (uint32_t{buffer[i * 3 + 1]} << 8) | buffer[i * 3 + 2];
  return true;
}

}  // namespace zeno
