#pragma once

#include "model/Buff.h"

#include <string>

namespace game
{

// Burns a monster each time gravity moves it down a row, by its stacks, one stack fewer each
// time. The hero's perks may give a new burn extra stacks.
class Burn final : public Buff
{
public:
    Burn();
    explicit Burn(int level);

    int LevelBonus() const override;
    std::string GetNumericRepresentation() const override { return NumberRepresentation(); }
    std::string NumberRepresentation() const override { return std::to_string(Level() + 1); }
    void OnMove(Tile* tile) override;
};

} // namespace game
