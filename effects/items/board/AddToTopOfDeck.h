#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Puts a fresh tile of the id on top of the dungeon deck, to be drawn next.
class AddToTopOfDeck final : public Effect
{
public:
    AddToTopOfDeck();
    explicit AddToTopOfDeck(std::string tileId);
    ~AddToTopOfDeck() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    std::string TileId;
};

} // namespace game
