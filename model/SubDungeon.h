#pragma once

#include "core/Deck.h"
#include "core/assets/loaders/MapAssets.h"
#include "model/Location.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class ObjectMapper;
} // namespace engine

namespace game
{

class Effect;
class Monster;
class Processor;
class Reward;
class Tile;

// One dungeon of a journey. The catalogue builds it by id with its name, tier, monster deck and
// special effects; only its id, completion and rewards are saved, the rest comes back from the
// catalogue when a run is loaded.
class SubDungeon : public Location
{
public:
    // The map pack's icons of a dungeon and of a boss's dungeon.
    static constexpr const char* MAP_ICON_DUNGEON = MapAssets::LocationIconDungeon;
    static constexpr const char* MAP_ICON_BOSS = MapAssets::LocationBoss;

    SubDungeon();
    ~SubDungeon() override;

    // Starts the dungeon's task sequence.
    void Visit() override;
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}
    // Only the id, icon, completion and rewards: the rest comes from the catalogue.
    void Describe(engine::ObjectMapper& mapper);

    // Appends quantity fresh catalogue builds of monsterId to Deck; 0 or less adds nothing.
    void AddMonster(const std::string& monsterId, int quantity);
    bool HasBoss() const { return Boss() != nullptr; }
    // The first boss monster in deck order, or none.
    Monster* Boss() const;

    std::string Name;
    std::string Description;
    // -1 for the tutorial dungeon, 0 to 8 otherwise (8: the final dungeon).
    int Tier = 0;
    game::Deck<Tile> Deck;
    bool IsTutorialDungeon = false;
    std::shared_ptr<Processor> SpecialModifier;
    std::vector<std::shared_ptr<Effect>> SpecialEffects;
    bool IsCompleted = false;
    std::vector<std::unique_ptr<Reward>> Rewards;
};

} // namespace game
