#pragma once

#include "model/Effect.h"
#include "profile/HeroClass.h"

#include <map>
#include <string>
#include <vector>

namespace game
{

class Hero;

// The haunted spire's rules: seven floors climbed by stairs, each dealt fresh from tiered
// monsters and the hero's card pools, the Ghost King on the last. The reaper's marks pile up on
// the board, stay from floor to floor, cost the hero maximum health while they lie there and are
// worth points when the hero climbs on. A board full of marks ends the run in defeat.
class ReapersCurseEffect final : public Effect
{
public:
    static constexpr int PointsPerMark = 10;
    static constexpr int LAST_LEVEL = 6;
    // The marks never take the hero's bonus maximum below this.
    static constexpr int LOWEST_BONUS_MAX = -9;

    ReapersCurseEffect();
    ~ReapersCurseEffect() override;

    void Describe(engine::ObjectMapper& mapper);

    void OnDungeonStarted() override;
    void OnOtherTileAcquired(game::Tile* tile) override;
    void OnMonsterDeath(Monster* monster) override;
    void OnBeforeDeckEmptied(Provider* context) override;
    void OnTileSpawned(game::Tile* tile) override;
    void OnTileDiscarded(game::Tile* tile) override;
    void OnOtherTileRemovedFromBoard(Provider* provider, game::Tile* otherTile) override;
    void ModifyTileListToReplaceDeadMonsterWith(TileList& possibleTiles) override;
    void OnTileAddedViaReplace(game::Tile* tile) override;

    // The spire's name with the floor number, read again by the dungeon's information.
    void SyncName() const;
    void GoToNextLevel();
    void EnsureStairsExist();

    // The tiers of the monsters each floor deals, by floor index, and the monsters of each tier.
    static const std::map<int, std::vector<int>>& DungeonMonsterComposition();
    static const std::map<int, std::vector<std::string>>& MonsterTiers();
    static float AbilityRatio(HeroClass heroClass);
    // "The Haunted Spire 3F" for the level index 2.
    static std::string FloorName(int level);

    int CurrentLevel = 0;
    int SpecialPoints = 0;
    int BaseMaxHealthPenality = 0;
    // The part of the hero's bonus maximum the marks take away now: the marks move the maximum
    // by their change only, so raises made during the climb are kept.
    int AppliedPenalty = 0;

private:
    static int MarksOnBoard();
    static void EmptyDungeonDeck();
    static void RemoveAllTilesOnBoard();
    void ApplyMarkPenalty(Hero& hero, int marks);
    // Every cell holds a mark or a tile that can be neither taken nor discarded, one mark at
    // least: no move is left.
    static bool IsBoardWalledInByMarks();
    static void EndIfBoardIsFullOfMarks();
};

} // namespace game
