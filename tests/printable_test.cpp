// Whatever the game state holds, the printer gets only printable characters
// and line ends, and the message line only printable characters: any other
// byte comes out as "?".
#include "platform/printable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "draw/graphics.h"
#include "host/headless/headless_host.h"
#include "persist/reports.h"
#include "platform/platform.h"
#include "screen/display.h"
#include "support/game_fixture.h"

namespace zeno {
namespace {

using namespace testing;

// A printer that keeps what it is given.
class PaperHost : public HeadlessHost {
 public:
  bool PrinterWrite(std::string_view bytes, int&) override {
    paper.append(bytes);
    return true;
  }
  std::string paper;
};

const std::string kControlBytes = std::string("\x1b[2J\r\n\f") + '\0' + "\x7f\xff";

class PrintableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BindHost(&host_);
    OpenGraphicsScreen();
  }
  void TearDown() override { BindHost(nullptr); }
  PaperHost host_;
};

// Every character on paper is printable, but for the CR LF that ends each line.
void ExpectPlainLines(const std::string& paper) {
  ASSERT_TRUE(paper.ends_with("\r\n"));
  size_t start = 0;
  for (size_t end = paper.find("\r\n"); end != std::string::npos;
       start = end + 2, end = paper.find("\r\n", start)) {
    const std::string line = paper.substr(start, end - start);
    EXPECT_EQ(line, PrintableText(line));
  }
  EXPECT_EQ(start, paper.size());
}

TEST_F(PrintableTest, ReportsPrintControlBytesAsQuestionMarks) {
  Game = MakeGame(2, 6);
  Game.CurrentPlayer = 1;
  Mothership& ship = Game.Ships[1][1];
  ship.Name.Assign("T" + kControlBytes);
  ship.Origin = CoordNamed(111);
  ship.Destination = CoordNamed(112);
  ship.WarpTurn = 1;
  ship.BattleFleets = 5;
  Game.Sectors[1][1][2].ProductionCode.Assign("\t\x08");

  ASSERT_TRUE(PrintPlayerReport());
  ExpectPlainLines(host_.paper);
  EXPECT_NE(host_.paper.find("\r\nT?[2J??????     ORIG: 111  DEST: 112"), std::string::npos)
      << host_.paper;

  host_.paper.clear();
  ASSERT_TRUE(PrintSectorReport());
  ExpectPlainLines(host_.paper);
  EXPECT_NE(host_.paper.find(" 112    N    50     0    20     5     5    ??\r\n"),
            std::string::npos);
}

TEST_F(PrintableTest, TheMessageLineShowsControlBytesAsQuestionMarks) {
  ShowMessage("SECTOR " + kControlBytes);
  ASSERT_FALSE(host_.trace().empty());
  EXPECT_EQ(host_.trace().back().text, "SECTOR ?[2J??????");
}

}  // namespace
}  // namespace zeno
