#pragma once

#include "effects/abilities/monsters/OnMoveToBottomRowAction.h"

#include <string>

namespace game
{

// Taken, it raises the hero's maximum and current health by its amount. Each time it reaches
// the bottom row it grows by two and, while the deck holds a card, goes back into the deck.
class Boast final : public OnMoveToBottomRowAction
{
public:
    Boast();
    ~Boast() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnTileAcquired(game::Tile* tile) override;
    std::string Description() const override;
    // Any tile entering the dungeon may have pushed this one down.
    void OnAddedToDungeon(game::Tile* tile) override;
    std::string PrimaryAttributeString() const override;

    int Amount() const { return _amount; }

    static constexpr int BASE_AMOUNT = 4;
    static constexpr int BONUS_AMOUNT = 2;
    static constexpr float PUT_BACK_PAUSE = 0.5f;

private:
    void HandleTileReachedBottom(game::Tile* tile);

    int _amount = BASE_AMOUNT;
};

} // namespace game
