// Screenshots as PNG files.
#pragma once

#include <string>

#include "ui/render.h"

namespace zeno {

bool WritePng(const std::string& path, const RgbImage& image);
// Reads a PNG written by WritePng (8-bit RGB); false if it cannot.
bool ReadPng(const std::string& path, RgbImage& image);

}  // namespace zeno
