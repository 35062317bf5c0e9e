/*
 * Turns the global game state into two plain-text reports and sends them to the printer. Each
 * report is first built in full as a list of lines, and building it only reads the game. Small
 * helpers pad numbers to fixed widths, which keeps the columns under their headings. The finished
 * list then goes to one shared printing routine, whose result is handed back to the caller.
 */
#include "persist/reports.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/error_words.h"
#include "platform/printable.h"
#include "screen/display.h"

namespace zeno {

namespace {

using Lines = std::vector<std::string>;

// A number right-aligned in `width` characters; a wider number is written in full.
std::string Field(long long value, size_t width) {
  std::string text = std::to_string(value);
  // The test also guards the subtraction, which is unsigned: 12345 in width 2 would otherwise ask
  // for a huge number of blanks. 7 in width 5 gets four.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string Blanks(size_t n) {
  return std::string(n, ' ');
}
std::string Dashes(size_t n) {
  return std::string(n, '-');
}

// The turn number keeps at most its first four characters.
std::string TurnText(size_t width) {
  std::string text = std::to_string(Game.TurnNumber).substr(0, 4);
  // Width 0 never pads, so the turn follows its heading directly; width 3 turns 7 into two blanks
  // and a 7.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string SectorDigits(SectorCoord c) {
  // The numbers run together without a separator: row 2, column 3, level 1 gives "231".
  return std::to_string(c.Row) + std::to_string(c.Column) + std::to_string(c.Level);
}

std::string SectorReportLine(const Sector& s) {
  // toupper is undefined for negative values other than EOF, which a plain char may hold, hence
  // the cast to unsigned char first.
  const char owner = static_cast<char>(std::toupper(static_cast<unsigned char>(s.Owner)));
  // The widths follow the heading: the owner stands under the A of AL, and the fleets end under
  // the F of BF. A number wider than its field pushes the rest of the line to the right.
  std::string line(1, ' ');
  for (const std::string& part :
       {SectorDigits(s.Coord()), Blanks(4), std::string(1, owner), Blanks(1),
        Field(s.BattleFleets, 5), Blanks(1), Field(s.WeaponsPlatforms, 5), Blanks(1),
        Field(s.DefenseBases, 5), Blanks(4), Field(s.ResourceLevel, 2), Blanks(4),
        Field(s.ProductionLevel, 2), Blanks(4), s.ProductionCode.Str()})
    line += part;
  return line;
}

Lines SectorReport() {
  Lines out = {Dashes(39), "ZENOSPHERE!  SECTOR REPORT:  TURN " + TurnText(0), Dashes(39)};
  for (int r = 1; r <= kRows; ++r) {
    // Rows 4 and 5 go on a second page under the heading again.
    if (r == 4) {
      // The gap between the pages is six empty lines, not a form feed.
      out.insert(out.end(), 6, "");
      out.insert(out.end(), {Dashes(26), "ZENOSPHERE!  SECTOR REPORT", Dashes(26)});
    }
    out.insert(out.end(), 2, "");
    out.insert(out.end(),
               {Dashes(45), "SECTOR  AL   BF    WP    PD    RL    PL    CP", Dashes(45)});
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) out.push_back(SectorReportLine(Game.Sectors[r][c][l]));
  }
  return out;
}

std::string PlayerSectorLine(const Sector& s) {
  std::string line(1, ' ');
  for (const std::string& part :
       {SectorDigits(s.Coord()), Blanks(6), Field(s.BattleFleets, 5), Blanks(4),
        Field(s.WeaponsPlatforms, 5), Blanks(4), Field(s.DefenseBases, 5), Blanks(7),
        Field(s.ResourceLevel, 2), Blanks(7), Field(s.ProductionLevel, 2), Blanks(7),
        s.ProductionCode.Str()})
    line += part;
  return line;
}

// The sums are kept wide so that they never wrap; a sum wider than its
// field is printed in full.
struct Totals {
  uint32_t fleets = 0, weapons = 0, bases = 0, resources = 0, levels = 0;
  void Add(const Sector& s) {
    fleets += s.BattleFleets;
    weapons += s.WeaponsPlatforms;
    bases += s.DefenseBases;
    resources += s.ResourceLevel;
    levels += s.ProductionLevel;
  }
};

std::string TotalsLine(const Totals& t, int planets) {
  // Ten characters of label match the ten before the fleets in a sector line. The last two sums
  // take three places after six blanks, where a sector has two after seven, so both end in the
  // same column.
  return "TOTALS:   " + Field(t.fleets, 5) + Blanks(4) + Field(t.weapons, 5) + Blanks(4) +
         Field(t.bases, 5) + Blanks(6) + Field(t.resources, 3) + Blanks(6) + Field(t.levels, 3) +
         "    PLANETS: " + Field(planets, 2);
}

std::string ShipLine(const Mothership& m, int slot) {
  // Slot 1 gets two blanks and slot 3 none. The slot must not exceed 3, as a negative difference
  // would become a huge count.
  return m.Name.Str() + Blanks(static_cast<size_t>(3 - slot)) +
         "   ORIG: " + SectorDigits(m.Origin) + "  DEST: " + SectorDigits(m.Destination) +
         "  ETA: " + Field(m.ArrivalTurn, 4) + "   WARP: " + Field(m.WarpTurn, 2) +
         "   BF: " + Field(m.BattleFleets, 5) + "   WP: " + Field(m.WeaponsPlatforms, 5);
}

Lines PlayerReport() {
  const int player = Game.CurrentPlayer;
  const char own = OwnerCode(player);
  std::string empire(EmpireName(player));
  // Pads a short name and cuts a long one, so the turn stays in the same place.
  empire.resize(17, ' ');
  Lines out = {Dashes(66),
               "ZENOSPHERE!  PLAYER REPORT:  " + empire + "        TURN:  " + TurnText(3),
               Dashes(66), "SECTOR       BF       WP       PD       RL       PL       CP"};
  Totals totals;
  for (int r = 1; r <= kRows; ++r) {
    // The rule is printed even for a row where the player owns nothing.
    out.push_back(Dashes(66));
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) {
        const Sector& s = Game.Sectors[r][c][l];
        if (s.Owner != own) continue;
        out.push_back(PlayerSectorLine(s));
        totals.Add(s);
      }
  }
  out.push_back(Dashes(66));
  // The planet count is the one the game keeps, not a count of the sectors listed above.
  out.push_back(TotalsLine(totals, Game.PlanetCount[player]));

  // A first pass looks for a ship in flight, so that without one the report ends at the totals
  // with no stray rule.
  bool anyInFlight = false;
  for (int slot = 1; slot <= kShipsWithBoxes; ++slot)
    anyInFlight |= Game.Ships[player][slot].WarpTurn > 0;
  if (anyInFlight) {
    out.push_back(Dashes(79));
    for (int slot = 1; slot <= kShipsWithBoxes; ++slot) {
      const Mothership& m = Game.Ships[player][slot];
      if (m.WarpTurn == 0) continue;  // docked ships are not listed, whatever they hold
      out.push_back(ShipLine(m, slot));
      out.push_back(Dashes(79));
    }
  }
  return out;
}

// Line by line, as a printer takes them; the first failure stops the report
// and is shown until a key is pressed. Only the line ends are control codes.
bool Print(const Lines& lines) {
  for (const std::string& line : lines) {
    int error = 0;
    // The line end is added after PrintableText has handled the text, so its control codes reach
    // the printer as they are.
    if (!PrinterWrite(PrintableText(line) + "\r\n", error)) {
      ShowMessage("PRINTER ERROR: " + ErrorWords(error));
      WaitForKey();
      return false;
    }
  }
  return true;
}

}  // namespace

bool PrintSectorReport() {
  return Print(SectorReport());
}
bool PrintPlayerReport() {
  return Print(PlayerReport());
}

}  // namespace zeno
