// PNG files of screens and captures (8-bit RGB), through libpng's simplified
// interface. The runner, the tools and the tests all read and write PNGs here.
#pragma once

#include <string>

#include "draw/render.h"

namespace zeno {

// The PNG file's bytes; false if libpng cannot make them.
bool EncodePng(const RgbImage& image, std::string& bytes);
// Writes the file through a temporary, so that a failure leaves any file at
// `path` as it was. False if it cannot be written.
bool WritePng(const std::string& path, const RgbImage& image);
// Reads a PNG as 8-bit RGB; false if it cannot.
bool ReadPng(const std::string& path, RgbImage& image);

}  // namespace zeno
