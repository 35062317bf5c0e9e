// PNG files of screens and captures (8-bit RGB), through libpng's simplified
// interface. The runner, the tools and the tests all read and write PNGs here.
#pragma once

#include <string>

#include "ui/render.h"

namespace zeno {

// False if the file cannot be written.
bool WritePng(const std::string& path, const RgbImage& image);
// Reads a PNG as 8-bit RGB; false if it cannot.
bool ReadPng(const std::string& path, RgbImage& image);

}  // namespace zeno
