// Failures of the saved game and the printer are told in words on the message
// line: upper case, and short enough for the line whatever the error.
#include "platform/error_words.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "draw/graphics.h"

namespace zeno {
namespace {

TEST(ErrorWords, NamesTheReasonsAFileMeets) {
  const struct {
    int error;
    const char* words;
  } cases[] = {
      {EROFS, "READ-ONLY FILE SYSTEM"},
      {EISDIR, "IS A DIRECTORY"},
      {ENOSPC, "DISK FULL"},
      {EACCES, "PERMISSION DENIED"},
      {ENOENT, "FILE NOT FOUND"},
      {EIO, "I/O ERROR"},
      {EEXIST, "FILE ALREADY EXISTS"},
      // Failures that are no system error.
      {kFileTooShort, "FILE TOO SHORT"},
      {kNotRegularFile, "NOT A REGULAR FILE"},
      // Without words of its own: the system's text, upper-cased.
      {EPIPE, "BROKEN PIPE"},
      // Not an error the system knows.
      {4000, "ERROR 4000"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorWords(c.error), c.words) << c.error;
}

TEST(ErrorWords, EveryMessageFitsTheMessageLineInCapitals) {
  // The message line's text style and the room between its ends.
  OpenGraphicsScreen();
  SetTextStyle(TextFont::Small, 0);
  SetTextRatio(1, 1, 4, 3);
  constexpr int kLineWidth = 630 - 7 + 1;
  for (int error = kNotRegularFile; error < 200; ++error) {
    if (error == 0) continue;
    const std::string words = ErrorWords(error);
    EXPECT_LE(words.size(), kMaxErrorWords) << words;
    EXPECT_EQ(words.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << words;
    for (const char* prefix : {"SAVE FAILED: ", "RESTORE FAILED: ", "PRINTER ERROR: "})
      EXPECT_LE(TextWidth(prefix + words), kLineWidth) << prefix << words;
  }
  SetTextRatio(1, 1, 1, 1);
}

TEST(ErrorWords, TheErrorStreamGetsTheSystemsText) {
  EXPECT_EQ(ErrorText(ENOSPC), "No space left on device");
  EXPECT_EQ(ErrorText(kNotRegularFile), "Not a regular file");
  EXPECT_EQ(ErrorText(kFileTooShort), "File too short");
}

}  // namespace
}  // namespace zeno
