// Build-time converter: turns two Hershey stroke fonts (.jhf) and a PSF1
// console font into the C++ tables of draw/fonts.h.
//
//   zeno_fontgen <sans.jhf> <small.jhf> <vga8.psf.gz> <out.cpp>
//
// The Hershey fonts were created by Dr. A. V. Hershey while working at the
// U. S. National Bureau of Standards; their conversion to this format is due
// to James Hurt. The game draws its stroked text from them.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "zeno_fontgen: " << message << "\n";
  std::exit(1);
}

// Unicode code point of each code page 437 character. Code 0 shows blank.
constexpr std::array<uint16_t, 256> kCp437 = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// Second choices where a font lacks the usual code point (the triangle pointers).
constexpr std::array<std::pair<uint16_t, uint16_t>, 2> kAlternates = {{
    {0x25BA, 0x25B6},
    {0x25C4, 0x25C0},
}};

// Characters the game cannot do without: printable ASCII and the three shades.
bool Essential(int code) {
  return (code >= 32 && code <= 126) || (code >= 176 && code <= 178);
}

struct Glyph {
  int left = 0;
  int right = 0;
  std::vector<std::pair<int, int>> points;  // {kPenUp, kPenUp} lifts the pen
};
constexpr int kPenUp = -128;
constexpr int kGlyphs = 96;

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot open " + path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// One glyph a line: 5 columns of id, 3 of pair count (the bearings included),
// then the pairs; a long glyph may go on over the following lines.
std::vector<Glyph> ReadHershey(const std::string& path) {
  const auto lines = ReadLines(path);
  std::vector<Glyph> glyphs;
  for (size_t i = 0; i < lines.size() && glyphs.size() < kGlyphs;) {
    std::string text = lines[i++];
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    if (text.size() < 10) Fail(path + ": short glyph line " + std::to_string(i));
    const int pairs = std::atoi(text.substr(5, 3).c_str());
    if (pairs < 1) Fail(path + ": bad pair count on line " + std::to_string(i));
    const size_t needed = 8 + 2 * static_cast<size_t>(pairs);
    while (text.size() < needed && i < lines.size()) text += lines[i++];
    if (text.size() < needed) Fail(path + ": glyph cut short at the end of the file");
    Glyph glyph;
    glyph.left = text[8] - 'R';
    glyph.right = text[9] - 'R';
    for (int p = 1; p < pairs; ++p) {
      const char cx = text[8 + 2 * p];
      const char cy = text[9 + 2 * p];
      if (cx == ' ' && cy == 'R') {
        glyph.points.emplace_back(kPenUp, kPenUp);
        continue;
      }
      const int x = cx - 'R';
      const int y = cy - 'R';
      if (x <= kPenUp || x > 127 || y <= kPenUp || y > 127) Fail(path + ": coordinate range");
      glyph.points.emplace_back(x, y);
    }
    glyphs.push_back(std::move(glyph));
  }
  if (glyphs.size() != kGlyphs) Fail(path + ": fewer than 96 glyphs");
  return glyphs;
}

std::vector<uint8_t> ReadGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) Fail("cannot open " + path);
  std::vector<uint8_t> data;
  std::array<uint8_t, 4096> chunk;
  int got = 0;
  while ((got = gzread(file, chunk.data(), chunk.size())) > 0)
    data.insert(data.end(), chunk.begin(), chunk.begin() + got);
  const bool failed = got < 0;
  gzclose(file);
  if (failed) Fail("cannot decompress " + path);
  return data;
}

// PSF1: magic 36 04, mode, height; 256 or 512 glyphs; with a Unicode table
// (per glyph: 16-bit code points, 0xFFFE starts sequences, 0xFFFF ends).
std::array<std::array<uint8_t, 8>, 256> ReadPsf(const std::string& path) {
  const auto data = ReadGzip(path);
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) Fail(path + ": not a PSF1 font");
  const int mode = data[2];
  const int height = data[3];
  if (height != 8) Fail(path + ": glyphs are not 8 pixels high");
  if (!(mode & 0x02)) Fail(path + ": no Unicode table");
  const size_t count = (mode & 0x01) ? 512 : 256;
  size_t pos = 4 + count * 8;
  if (data.size() < pos) Fail(path + ": truncated glyphs");

  std::map<uint16_t, size_t> glyphOf;
  for (size_t glyph = 0; glyph < count; ++glyph) {
    bool sequence = false;
    for (;;) {
      if (pos + 2 > data.size()) Fail(path + ": truncated Unicode table");
      const uint16_t code = static_cast<uint16_t>(data[pos] | (data[pos + 1] << 8));
      pos += 2;
      if (code == 0xFFFF) break;
      if (code == 0xFFFE) sequence = true;
      if (!sequence) glyphOf.emplace(code, glyph);
    }
  }

  std::array<std::array<uint8_t, 8>, 256> out{};
  std::string blanks;
  for (int c = 0; c < 256; ++c) {
    auto found = glyphOf.find(kCp437[c]);
    for (const auto& [usual, second] : kAlternates)
      if (found == glyphOf.end() && kCp437[c] == usual) found = glyphOf.find(second);
    if (found == glyphOf.end()) {
      if (Essential(c)) Fail(path + ": no glyph for code page 437 character " + std::to_string(c));
      if (c != 0) {
        blanks += ' ';
        blanks += std::to_string(c);
      }
      continue;
    }
    for (int row = 0; row < 8; ++row) out[c][row] = data[4 + found->second * 8 + row];
  }
  if (!blanks.empty())
    std::cerr << "zeno_fontgen: code page 437 characters left blank (not in the font):" << blanks
              << "\n";
  return out;
}

void WriteStrokeFont(std::ostream& out, const std::string& name, const std::vector<Glyph>& glyphs) {
  std::ostringstream points;
  std::ostringstream table;
  size_t first = 0;
  for (const auto& glyph : glyphs) {
    table << "    {" << glyph.left << ", " << glyph.right << ", " << first << ", "
          << glyph.points.size() << "},\n";
    for (const auto& [x, y] : glyph.points) points << "{" << x << "," << y << "},";
    points << "\n";
    first += glyph.points.size();
  }
  if (first > 65535) Fail("too many points in one font");
  out << "const StrokePoint k" << name << "Points[] = {\n" << points.str() << "};\n";
  out << "const StrokeGlyph k" << name << "Glyphs[] = {\n" << table.str() << "};\n";
  out << "}  // namespace\n\n";
  out << "const StrokeFont k" << name << "Strokes = {k" << name << "Glyphs, " << glyphs.size()
      << ", k" << name << "Points, " << first << "};\n\n";
  out << "namespace {\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) Fail("usage: zeno_fontgen <sans.jhf> <small.jhf> <vga8.psf.gz> <out.cpp>");
  const auto sans = ReadHershey(argv[1]);
  const auto small = ReadHershey(argv[2]);
  const auto bitmap = ReadPsf(argv[3]);

  std::ostringstream out;
  out << "// Generated by zeno_fontgen from " << argv[1] << ", " << argv[2] << " and " << argv[3]
      << ". Do not edit.\n"
      << "// Hershey fonts: created by Dr. A. V. Hershey at the U. S. National Bureau of\n"
      << "// Standards; format conversion by James Hurt.\n"
      << "#include \"draw/fonts.h\"\n\nnamespace zeno {\nnamespace {\n";
  WriteStrokeFont(out, "SansSerif", sans);
  WriteStrokeFont(out, "Small", small);
  out << "}  // namespace\n\nconst std::array<BitmapGlyph, 256> kBitmapGlyphs = {{\n";
  for (const auto& glyph : bitmap) {
    out << "    {";
    for (int row = 0; row < 8; ++row) out << (row ? ", " : "") << static_cast<int>(glyph[row]);
    out << "},\n";
  }
  out << "}};\n\n}  // namespace zeno\n";

  // Write through a temporary name so a failed run leaves no half file behind.
  const std::string target = argv[4];
  const std::string temporary = target + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary);
    file << out.str();
    if (!file) Fail("cannot write " + temporary);
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) Fail("cannot write " + target);
  return 0;
}
