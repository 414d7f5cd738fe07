#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Puts a card on top of the dungeon deck, to be drawn next: a fresh tile of the id when used,
// or its target, taken off the board, when aimed at one (its cell refills). A slain monster is
// not put back.
class PutTileOnTopOfDeck final : public Effect, public IRequiresTarget
{
public:
    PutTileOnTopOfDeck();
    explicit PutTileOnTopOfDeck(std::string tileName);
    ~PutTileOnTopOfDeck() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    bool Apply(game::Tile* target) override;

private:
    std::string _tileName;
};

} // namespace game
