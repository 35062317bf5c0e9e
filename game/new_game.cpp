#include "game/new_game.h"

#include <string>

#include "core/game_state.h"
#include "core/random.h"
#include "draw/graphics.h"
#include "screen/colours.h"
#include "screen/galaxy_map.h"

namespace zeno {

namespace {

struct HomeStock {
  uint16_t battleFleets;
  uint16_t weaponsPlatforms;
  uint16_t defenseBases;
};

// Starting stock of a home sector by number of players (2, 3, 4).
constexpr HomeStock kHomeStock[3] = {{4990, 500, 100}, {3990, 400, 100}, {2990, 300, 100}};

void SetUpNeutralSector(Sector& s, int r, int c, int l) {
  s.Row = static_cast<uint8_t>(r);
  s.Column = static_cast<uint8_t>(c);
  s.Level = static_cast<uint8_t>(l);
  s.Owner = kNeutral;
  // The draws happen in this order: resource level, fleet factor, base factor, production.
  s.ResourceLevel = static_cast<uint8_t>(Roll(10));
  s.BattleFleets = static_cast<uint16_t>(s.ResourceLevel * Roll(25));
  s.WeaponsPlatforms = 0;
  s.DefenseBases = static_cast<uint16_t>(s.ResourceLevel * Roll(10));
  SetProductionChoice(s, Roll(2) == 1 ? kProduceBattleFleets : kProduceDefenseBases);
  s.ProductionLevel = s.ResourceLevel;
  s.HomeMark = kNeutral;
  s.Name.Assign(std::to_string(r) + std::to_string(c) + std::to_string(l));
}

}  // namespace

void GenerateGalaxy() {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c)
      for (int l = 1; l <= kLevels; ++l) {
        SetUpNeutralSector(Game.Sectors[r][c][l], r, c, l);
        DrawSectorDot(MakeCoord(r, c, l));
      }

  const HomeStock& stock = kHomeStock[Game.PlayerCount - 2];
  for (int p = 1; p <= Game.PlayerCount; ++p) {
    SectorCoord home = HomeSectorOf(Game.PlayerCount, p);
    Sector& s = Game.SectorAt(home);
    s.Owner = OwnerCode(p);
    s.BattleFleets = stock.battleFleets;
    s.WeaponsPlatforms = stock.weaponsPlatforms;
    s.DefenseBases = stock.defenseBases;
    s.ResourceLevel = kHomeLevel;
    s.ProductionLevel = kHomeLevel;
    SetProductionChoice(s, kProduceBattleFleets);
    SetColor(LightRaceColour(p));
    s.HomeMark = OwnerCode(p);
    DrawSectorDot(home);
    DrawHomeRing(home);
  }
}

void CreateMotherships() {
  for (int p = 1; p <= Game.PlayerCount; ++p)
    for (int slot = 1; slot <= kShipSlots; ++slot) {
      Mothership& m = Game.Ships[p][slot];
      m.Name.Assign(NewShipName(p, slot));
      m.Race = OwnerCode(p);
      m.Origin = {};
      m.Destination = {};
      m.BattleFleets = 0;
      m.WeaponsPlatforms = 0;
      m.ArrivalTurn = 0;
      m.WarpTurn = 0;
      m.Status = kShipReady;
    }
}

}  // namespace zeno
