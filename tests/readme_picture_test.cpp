// The README's pictures are what the runner's commands printed beside them
// draw today. A picture that differs fails the test; run it with
// ZENO_UPDATE_GOLDEN=1 to write the runner's screenshots over the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/png_writer.h"
#include "support/headless_run.h"

namespace zeno {
namespace {

using testing::RunGame;
using testing::RunRequest;

const std::filesystem::path kSourceDir = ZENO_SOURCE_DIR;

// A picture of the README and the runner's command that draws it.
struct ReadmePicture {
  std::string picture;  // path from the source directory
  std::string command;  // "zenosphere-headless ..."
};

// Each picture `![...](FILE.png)` with the first `zenosphere-headless ...`
// in backquotes that follows it before the next heading.
std::vector<ReadmePicture> PicturesOf(const std::string& readme) {
  std::vector<ReadmePicture> out;
  const std::regex picture(R"(!\[[^\]]*\]\(([^)]+\.png)\))");
  const std::regex command("`(zenosphere-headless [^`]+)`");
  for (auto it = std::sregex_iterator(readme.begin(), readme.end(), picture);
       it != std::sregex_iterator(); ++it) {
    const size_t after = static_cast<size_t>(it->position() + it->length());
    const size_t heading = readme.find("\n#", after);
    const std::string rest =
        readme.substr(after, heading == std::string::npos ? std::string::npos : heading - after);
    std::smatch found;
    if (std::regex_search(rest, found, command)) out.push_back({(*it)[1], found[1]});
  }
  return out;
}

// Words of a command line; double quotes keep blanks in a word.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, inWord = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (c == ' ' && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// The run the command asks for, its screenshot written to "picture.png".
RunRequest RunOf(const std::string& command) {
  const std::vector<std::string> words = Words(command);
  RunRequest run;
  for (size_t i = 1; i + 1 < words.size(); i += 2) {
    const std::string& option = words[i];
    const std::string& value = words[i + 1];
    if (option == "--keys") {
      run.keys = value;
    } else if (option == "--clock") {
      run.clock = value;
    } else if (option != "--screenshot") {
      run.extraArgs.insert(run.extraArgs.end(), {option, value});
    }
  }
  run.extraArgs.insert(run.extraArgs.end(), {"--screenshot", "picture.png"});
  return run;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ReadmePicture, IsWhatItsCommandDraws) {
  const std::vector<ReadmePicture> pictures = PicturesOf(ReadText(kSourceDir / "README.md"));
  ASSERT_FALSE(pictures.empty()) << "no picture with its command in the README";
  const char* update = std::getenv("ZENO_UPDATE_GOLDEN");
  const bool updating = update != nullptr && std::string(update) == "1";
  for (const ReadmePicture& p : pictures) {
    SCOPED_TRACE(p.picture);
    const auto run = RunGame(RunOf(p.command));
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const std::filesystem::path drawn = run.dir / "picture.png";
    if (updating) {
      std::filesystem::copy_file(drawn, kSourceDir / p.picture,
                                 std::filesystem::copy_options::overwrite_existing);
      continue;
    }
    RgbImage expected, actual;
    ASSERT_TRUE(ReadPng((kSourceDir / p.picture).string(), expected));
    ASSERT_TRUE(ReadPng(drawn.string(), actual));
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    int differing = 0;
    for (size_t i = 0; i < actual.pixels.size(); ++i)
      differing += actual.pixels[i] != expected.pixels[i];
    EXPECT_EQ(differing, 0) << "pixels differ from what `" << p.command
                            << "` draws; ZENO_UPDATE_GOLDEN=1 rewrites the picture";
  }
}

}  // namespace
}  // namespace zeno
