// The printer file of the native backends: lines are appended to what is
// there, and anything but a regular file is refused at once.
#include "host/printer_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/error_words.h"
#include "support/headless_run.h"

namespace zeno {
namespace {

// Binary mode and the stream buffer iterators keep each byte, CR LF included. A file that cannot
// be opened reads as empty.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PrinterFile, LinesAreAppendedToWhatIsThere) {
  const std::filesystem::path dir = testing::ScratchDir("printer");
  struct Case {
    const char* what;
    // Sets up what stands at the printer path before the first line is written.
    std::function<void(const std::filesystem::path& printer)> plant;
    std::string before;  // what the file holds before the lines
  };
  const Case cases[] = {
      {"no file yet", [](const auto&) {}, ""},
      {"earlier reports", [](const auto& printer) { std::ofstream(printer) << "EARLIER\r\n"; },
       "EARLIER\r\n"},
      {"link to a file",
       [&](const auto& printer) {
         // The link's target is relative and so is resolved from the link's own folder, which is
         // also where paper.txt lies.
         std::ofstream(dir / "paper.txt") << "PAPER\r\n";
         std::filesystem::create_symlink("paper.txt", printer);
       },
       "PAPER\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The description doubles as file name, which keeps the cases apart in their shared folder.
    const std::filesystem::path printer = dir / c.what;
    c.plant(printer);
    int error = 0;
    EXPECT_TRUE(AppendToPrinterFile("FIRST\r\n", error, printer));
    // Writing nothing succeeds and must leave no trace between the two lines.
    EXPECT_TRUE(AppendToPrinterFile("", error, printer));
    EXPECT_TRUE(AppendToPrinterFile("SECOND\r\n", error, printer));
    EXPECT_EQ(Contents(printer), c.before + "FIRST\r\nSECOND\r\n");
  }
  // The lines went through the link into paper.txt; the link itself was not replaced by a new
  // file.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link to a file"));
}

TEST(PrinterFile, AnythingButARegularFileIsRefused) {
  const std::filesystem::path dir = testing::ScratchDir("printer");
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& printer)> plant;
    int error;
  };
  const Case cases[] = {
      {"FIFO", [](const auto& printer) { ASSERT_EQ(::mkfifo(printer.c_str(), 0644), 0); },
       kNotRegularFile},
      {"directory", [](const auto& printer) { std::filesystem::create_directory(printer); },
       kNotRegularFile},
      {"link to a FIFO",
       [&](const auto& printer) {
         // A failed ASSERT leaves only this lambda, not the test around it.
         ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
         std::filesystem::create_symlink("pipe", printer);
       },
       kNotRegularFile},
      {"missing folder", [](const auto&) {}, ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // For ENOENT the path runs through "nowhere", a folder that no case creates; the other cases
    // sit directly in the scratch folder.
    const std::filesystem::path printer =
        c.error == ENOENT ? dir / "nowhere" / c.what : dir / c.what;
    c.plant(printer);
    // Starts at 0, which no case expects, so a match proves that the call set it.
    int error = 0;
    EXPECT_FALSE(AppendToPrinterFile("LINE\r\n", error, printer));
    EXPECT_EQ(error, c.error);
  }
  // The refusal left the FIFO in place instead of putting a regular file there.
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "FIFO"));
}

}  // namespace
}  // namespace zeno
