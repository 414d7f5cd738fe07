#pragma once

#include "core/Deck.h"
#include "engine/Event.h"

#include <memory>
#include <vector>

namespace engine
{
class ObjectMapper;
} // namespace engine

namespace game
{

class BattleState;
class Belt;
class Board;
class Effect;
class Hero;
class Tile;
class Tutorial;

// The state of the dungeon being played: its belt, board, hero copy, gold, deck and dungeon-wide
// effects, and the battle while one is on. Everything here disappears with the dungeon.
class DungeonState
{
public:
    DungeonState();
    ~DungeonState();
    DungeonState(const DungeonState&) = delete;
    DungeonState& operator=(const DungeonState&) = delete;

    // Gold never goes below 0; the event carries the new total and the effects hear the change
    // as asked, even when the floor cut it.
    void UpdateGold(int amount);
    // Unsubscribes every gold listener.
    void Cleanup();

    // A dungeon the run is on its way into: made with its empty belt and board, its hero not
    // yet given (the journey map is up). A run saved then continues by going in again.
    bool IsNotYetBegun() const;

    // A dungeon state read back always has its belt and board, and its hero unless it is not
    // yet begun.
    void Describe(engine::ObjectMapper& mapper);

    std::unique_ptr<game::Belt> Belt;
    std::unique_ptr<game::Board> Board;
    std::unique_ptr<game::Hero> Hero;
    std::vector<std::shared_ptr<Effect>> GlobalEffects;
    engine::Event<int> CoinsUpdated;
    int Gold = 0;
    bool AreInitialTasksCompleted = false;
    game::Deck<Tile> DungeonDeck;
    std::vector<std::shared_ptr<Tile>> QueuedTilesToAdd;
    std::unique_ptr<BattleState> Battle;
    std::shared_ptr<Tutorial> CurrentTutorial;
};

} // namespace game
