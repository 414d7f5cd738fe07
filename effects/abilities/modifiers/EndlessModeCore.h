#pragma once

#include "model/Effect.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{

// The endless dungeon's rules: every slain monster brings a new monster and a new hero card,
// the monsters grow stronger with the kills, a gift of a perk comes at fixed kill counts, and
// the score is the slain monsters' printed health and armour. The monsters are chosen by their
// own generator from the run's seed and the number chosen so far, so a run's monsters depend on
// its seed and kills alone.
class EndlessModeCore final : public Effect
{
public:
    static constexpr std::array<int, 8> PERK_THRESHOLDS{2, 5, 10, 15, 25, 30, 35, 40};
    static constexpr int STARTING_MONSTERS = 9;
    static constexpr int STARTING_HERO_CARDS = 9;
    static constexpr int HIGHEST_TIER = 6;

    EndlessModeCore();
    ~EndlessModeCore() override;

    void Describe(engine::ObjectMapper& mapper);

    void OnDungeonStarted() override;
    void OnMonsterDeath(Monster* monster) override;
    // A monster sent off the board alive (pacified, say) is no kill, but the dungeon must never
    // run dry: when it was the last living monster, another is dealt in its place.
    void OnOtherTileRemovedFromBoard(Provider* provider, game::Tile* otherTile) override;

    // The tier the next monster comes from, by the kills so far.
    int CurrentTier() const;
    static int TierAfter(int monstersDefeated);
    static const std::map<int, std::vector<std::string>>& MonsterTiers();
    // A fresh monster of the tier (-1: the current one), the next of the run's seeded choices.
    std::shared_ptr<Monster> ChooseMonsterToAdd(int level);

    int SpawnCount = 0;
    int SpecialPoints = 0;
    int MonstersDefeated() const { return _monstersDefeated; }

private:
    static void EmptyDungeonDeck();
    void BuildStartingDeck();
    static void AddTileToDeck(std::shared_ptr<Tile> tile);

    int _monstersDefeated = 0;
};

} // namespace game
