#pragma once

#include "model/Effect.h"

namespace game
{

// Sets the armour of a monster that joins the dungeon to a fixed amount.
class Ironbark final : public Effect
{
public:
    Ironbark();
    explicit Ironbark(int armorRemaining);
    ~Ironbark() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnAddedToDungeon(game::Tile* tile) override;

private:
    int _armorRemaining = 0;
};

} // namespace game
