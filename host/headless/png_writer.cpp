/*
 * Converts between RgbImage, with its pixels as 0xRRGGBB numbers, and PNG, by way of a packed
 * buffer of three bytes per pixel for libpng's simplified interface. Writing encodes in memory
 * first, so a failed encoding never touches the file.
 */
#include "host/headless/png_writer.h"

#include <png.h>

#include <vector>

#include "platform/regular_file.h"

namespace zeno {

bool EncodePng(const RgbImage& image, std::string& bytes) {
  std::vector<uint8_t> rgb;
  rgb.reserve(image.pixels.size() * 3);
  for (const uint32_t pixel : image.pixels) {
    // The casts keep the low byte: 0x123456 is stored as 0x12, 0x34, 0x56.
    rgb.push_back(static_cast<uint8_t>(pixel >> 16));
    rgb.push_back(static_cast<uint8_t>(pixel >> 8));
    rgb.push_back(static_cast<uint8_t>(pixel));
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // Room for the largest PNG an image of this size makes, trimmed after.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  bytes.resize(size);
  // On success libpng sets `size` to the bytes used, and the resize below cuts the string to that;
  // on failure it is emptied.
  const bool ok =
      png_image_write_to_memory(&png, bytes.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&png);
  bytes.resize(ok ? size : 0);
  return ok;
}

bool WritePng(const std::string& path, const RgbImage& image) {
  std::string bytes;
  return EncodePng(image, bytes) && ReplaceFile(path, bytes, Flush::None) == 0;
}

bool ReadPng(const std::string& path, RgbImage& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format.
  png.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&png);
    return false;
  }
  // Reached only after a complete read, so a failure leaves `image` unchanged.
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] =
        (uint32_t{rgb[i * 3]} << 16) | (uint32_t{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2];
  return true;
}

}  // namespace zeno
